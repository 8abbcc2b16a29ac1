#include "frontend/menu.h"

#include <algorithm>
#include <cstdio>

#include "frame/fade.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/rimmed_text.h"
#include "frame/sound_ids.h"
#include "frame/sounds.h"
#include "frontend/options_screen.h"

namespace {
const char* const MARKER = "\x81\x84";     // ＞
const char* const NO_MARKER = "\x81\x40";  // full-width space
// Nearly opaque: what lies under a panel (the dimmed scene, a speech bubble,
// a picture) leaves the rows alone.
constexpr int MENU_PANEL_ALPHA = 225;
constexpr int VOLUME_MAX = 255;
}  // namespace

bool MenuConfirmed() { return gs.actionHeld[ACTION_REFLECT] == 1; }

void DrawMenuRow(int x, int y, uint32_t colour, const char* sjisText, bool selected) {
  char row[128];
  std::snprintf(row, sizeof row, "%s%s", selected ? MARKER : NO_MARKER, sjisText);
  DrawOutlinedText(x, y, colour, row);
}

// A one-pixel dark rim first, so a row reads in its own colour on whatever
// lies under it: the red rows too, which are dark themselves.
void DrawOutlinedText(int x, int y, uint32_t colour, const char* sjisText) {
  DrawRimmedString(x, y, sjisText, colour, MakeColor(0, 0, 0), KIT_DEFAULT_FONT);
}

void DrawMenuPanel(int x1, int y1, int x2, int y2) {
  SetDrawBrightness(255, 255, 255);
  SetBlendMode(BLEND_ALPHA, MENU_PANEL_ALPHA);
  DrawRect(x1, y1, x2, y2, MakeColor(8, 8, 18), 1);
  SetBlendMode(BLEND_NONE, 255);
  DrawRect(x1, y1, x2, y2, MakeColor(200, 170, 96), 0);
}

void DrawVolumeBar(int x, int y, int volume) {
  const uint32_t white = MakeColor(255, 255, 255);
  DrawRect(x, y, x + 86, y + 16, white, 0);
  DrawRect(x + 3, y + 3, x + 3 + volume * 80 / VOLUME_MAX, y + 13, white, 1);
}

bool StepVolume(int32_t& volume, int heldExtra) {
  const int right = gs.actionHeld[ACTION_RIGHT];
  const int left = gs.actionHeld[ACTION_LEFT];
  const int before = volume;
  if (right == 1 || right > 20) {
    if (volume < VOLUME_MAX)
      volume = std::min(VOLUME_MAX, volume + 1 + (right > 20 ? heldExtra : 0));
  } else if (left == 1 || left > 20) {
    if (volume > 0) volume = std::max(0, volume - 1 - (left > 20 ? heldExtra : 0));
  }
  if (volume == before) return false;
  PlaySoundEffect(SE_TEXT_PUSH);
  return true;
}

uint32_t MenuWhite() { return MakeColor(250, 250, 250); }
uint32_t MenuRed() { return MakeColor(250, 0, 0); }

int RunMenu(int kind, int rows) {
  if (rows < 1) return -1;
  // The pause and continue menus hand their frame to the yes/no question
  // while it runs; the question moves the cursor itself, once.
  // So does the options screen, which keeps its own cursor.
  const bool delegates = ((kind == MENU_PAUSE || kind == MENU_CONTINUE) && gs.confirmState == 1) ||
                         ((kind == MENU_PAUSE || kind == MENU_TITLE) && OptionsScreenOpen());
  if (delegates) {
  } else if (gs.actionHeld[ACTION_UP] == 1) {
    PlaySoundEffect(SE_TEXT_PUSH);
    if (--gs.menuCursor < 0) gs.menuCursor = rows - 1;
  } else if (gs.actionHeld[ACTION_DOWN] == 1) {
    PlaySoundEffect(SE_TEXT_PUSH);
    if (++gs.menuCursor > rows - 1) gs.menuCursor = 0;
  }
  switch (kind) {
    case MENU_TITLE: RunTitleMenu(); break;
    case MENU_PAUSE: RunPauseMenu(); break;
    case MENU_EVENT_PAUSE: RunEventPauseMenu(); break;
    case MENU_CONTINUE: RunContinueMenu(); break;
    case MENU_YES_NO: return RunYesNoMenu();
    default: break;
  }
  return -1;
}

void TogglePauseMenu(int kind, int rows) {
  if (gs.paused == 1) {
    gs.paused = 0;
    gs.fadeLevel = 0;
  } else if (gs.paused == 0) {
    gs.paused = 1;
    gs.fadeLevel = PAUSE_DIM_LEVEL;
    gs.menuCursor = 0;
    RunMenu(kind, rows);
  }
}
