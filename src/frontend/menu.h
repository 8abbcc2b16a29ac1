// The one menu operation shared by every menu, and its cursor gs.menuCursor.
#pragma once

#include <cstdint>

enum MenuKind : int {
  MENU_TITLE = 0,
  MENU_PAUSE = 1,
  MENU_EVENT_PAUSE = 2,
  MENU_CONTINUE = 3,
  MENU_YES_NO = 4,
};

// One frame of menu `kind` with `rows` rows: moves the cursor on up/down
// (wrapping), draws the menu and acts on the confirm button.
// MENU_YES_NO: 1 = first row confirmed, 2 = second row, -1 otherwise.
// Other kinds: -1.
int RunMenu(int kind, int rows);

// The pause button pressed with a pause menu allowed: closes the open menu
// (undimming at once) or opens menu `kind` dimmed, cursor on the first row.
void TogglePauseMenu(int kind, int rows);

// --- Helpers for the menus' own files ----------------------------------

// true when the confirm button (the reflect action) was pressed this frame.
bool MenuConfirmed();
// A menu row: "＞" before the text when selected, a full-width space otherwise.
void DrawMenuRow(int x, int y, uint32_t colour, const char* sjisText, bool selected);
// A text with a dark one-pixel rim (menu rows, the key legend).
void DrawOutlinedText(int x, int y, uint32_t colour, const char* sjisText);
// A dark, nearly opaque panel with a thin gold border, under a menu's rows.
void DrawMenuPanel(int x1, int y1, int x2, int y2);
// Menu colours.
uint32_t MenuWhite();
uint32_t MenuRed();

// A volume bar: its outline's top left at (x, y), filled by 80 pixels at 255.
void DrawVolumeBar(int x, int y, int volume);
// Right/left step a volume (0..255) by 1 on a press; held past 20 frames by
// 1 + heldExtra every frame, with a click. true when it changed.
bool StepVolume(int32_t& volume, int heldExtra);

// Rows of the title and pause menus; the options screen's row in each.
constexpr int TITLE_MENU_ROWS = 5;
constexpr int TITLE_OPTIONS_ROW = 3;
constexpr int TITLE_QUIT_ROW = 4;
constexpr int PAUSE_MENU_ROWS = 5;
constexpr int PAUSE_OPTIONS_ROW = 3;
constexpr int PAUSE_RETURN_ROW = 4;
// オプション
inline constexpr const char* OPTIONS_LABEL = "\x83\x49\x83\x76\x83\x56\x83\x87\x83\x93";

// The per-kind bodies RunMenu dispatches to.
void RunTitleMenu();
void RunPauseMenu();
void RunEventPauseMenu();
void RunContinueMenu();
int RunYesNoMenu();
