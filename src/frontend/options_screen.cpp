/*
 * Draws the settings list and applies the player's input to playerSettings straight away.
 * RunOptionsScreen is the per-frame entry: it draws, then hands the frame to Capture while a new
 * key is awaited, or else moves the cursor or lets ActOnRow act on the selected row. Edits mark
 * screen.changed, and the settings file is written by SaveSettingsWhenSettled or by Close,
 * whichever comes first. Volumes live twice, in gs and in playerSettings, so this screen and the
 * pause menu's bars must each copy them across after a step.
 */
#include "frontend/options_screen.h"

#include <cstdio>

#include "frame/game_state.h"
#include "frame/key_names.h"
#include "frame/kit.h"
#include "frame/settings.h"
#include "frame/settings_file.h"
#include "frame/sound_ids.h"
#include "frame/sounds.h"
#include "frontend/key_legend.h"
#include "frontend/menu.h"
#include "frontend/title_menu.h"

namespace {

enum Row {
  ROW_MUSIC,
  ROW_EFFECTS,
  ROW_DISPLAY,
  ROW_SCALING,
  ROW_LANTERN,
  ROW_SHAKE,
  ROW_FLASHES,
  ROW_SPEED,
  ROW_GENTLE_BOSS,
  ROW_SLOW_HEARTS,
  ROW_FIRST_KEY,  // one row per action, in action order
  ROW_BACK = ROW_FIRST_KEY + ACTION_COUNT,
  ROW_COUNT,
};
// The header publishes its row numbers without Row, so this stops the build when a row or action
// is added on one side only. ROW_FIRST_KEY is 10, and seven actions bring ROW_COUNT to 18.
static_assert(ROW_FIRST_KEY == OPTIONS_FIRST_KEY_ROW && ROW_COUNT == OPTIONS_ROWS);

constexpr int PANEL_X1 = 150, PANEL_Y1 = 74, PANEL_X2 = 874, PANEL_Y2 = 716;
constexpr int LABEL_X = 180, VALUE_X = 560, FIRST_ROW_Y = 118, ROW_HEIGHT = 28;
constexpr int SECOND_KEY_X = VALUE_X + 140;

// Indexed by Row, so the order must follow the enum. An entry too few would still compile and
// leave a null label at the end.
const char* const ROW_LABELS[ROW_COUNT] = {
    "\x89\xb9\x8a\x79\x82\xcc\x89\xb9\x97\xca",
    "\x8c\xf8\x89\xca\x89\xb9\x82\xcc\x89\xb9\x97\xca",
    "\x89\xe6\x96\xca",
    "\x8a\x67\x91\xe5\x82\xcc\x82\xb5\x82\xa9\x82\xbd",
    "\x83\x89\x83\x93\x83\x5e\x83\x93\x82\xcc\x93\xb9\x82\xb5\x82\xe9\x82\xd7",
    "\x89\xe6\x96\xca\x82\xcc\x82\xe4\x82\xea",
    "\x83\x74\x83\x89\x83\x62\x83\x56\x83\x85\x82\xf0\x82\xa8\x82\xb3\x82\xa6\x82\xe9",
    "\x83\x51\x81\x5b\x83\x80\x82\xcc\x91\xac\x82\xb3",
    "\x82\xe2\x82\xb3\x82\xb5\x82\xa2",
    // clang-format off
    "\x83\x71\x83\x88\x82\xcc\x83\x6e\x81\x5b\x83\x67\x82\xaa\x82\xe4\x82\xc1\x82\xad\x82\xe8\x8c\xb8\x82\xe9",
    // clang-format on
    "\x83\x4c\x81\x5b\x81\x79\x81\xaa\x81\x7a",
    "\x83\x4c\x81\x5b\x81\x79\x81\xab\x81\x7a",
    "\x83\x4c\x81\x5b\x81\x79\x81\xa9\x81\x7a",
    "\x83\x4c\x81\x5b\x81\x79\x81\xa8\x81\x7a",
    "\x83\x4c\x81\x5b\x81\x79\x8b\x7a\x82\xa2\x8a\xf1\x82\xb9\x81\x7a",
    "\x83\x4c\x81\x5b\x81\x79\x94\xbd\x8e\xcb\x81\x45\x8c\x88\x92\xe8\x81\x7a",
    "\x83\x4c\x81\x5b\x81\x79\x83\x7c\x81\x5b\x83\x59\x81\x7a",
    "\x82\xe0\x82\xc7\x82\xe9",
};
const char* const ON = "\x83\x49\x83\x93";
const char* const OFF = "\x83\x49\x83\x74";
const char* const NONE = "\x82\xc8\x82\xb5";

struct Screen {
  bool open = false;
  int returnRow = 0;
  int row = 0;
  int slot = 0;            // the key of a key row: first or second
  bool capturing = false;  // waiting for the new key
  int heldKey = NO_KEY;    // the key just taken, ignored until let go
  bool changed = false;    // since the file was last written
};
Screen screen;
// Kept outside Screen because the pause menu sets it while this screen is closed, and resetting
// Screen must not lose a pending save.
bool volumesPending = false;

uint32_t Gold() { return MakeColor(240, 210, 120); }
uint32_t Dim() { return MakeColor(150, 150, 150); }

void Toggle(uint8_t& flag) { flag = flag ? 0 : 1; }

// Looks up the present speed and steps around the table's ends. Adding count keeps the remainder
// from going negative: from index 0, direction -1 gives count - 1. A speed that is not in the
// table counts as index 0.
void NextSpeed(int direction) {
  constexpr int count = int(sizeof GAME_SPEEDS / sizeof GAME_SPEEDS[0]);
  int at = 0;
  for (int i = 0; i < count; ++i)
    if (GAME_SPEEDS[i] == playerSettings.gameSpeed) at = i;
  at = (at + direction + count) % count;
  playerSettings.gameSpeed = GAME_SPEEDS[at];
}

void Changed() {
  screen.changed = true;
  PlaySoundEffect(SE_TEXT_PUSH);
}

// The settings' switches, by row.
uint8_t* SwitchOf(int row) {
  // Null marks a row that is not a switch; ActOnRow and Draw rely on it to fall through to the
  // speed and key rows.
  switch (row) {
    case ROW_DISPLAY: return &playerSettings.fullscreen;
    case ROW_SCALING: return &playerSettings.smoothScaling;
    case ROW_LANTERN: return &playerSettings.lanternCue;
    case ROW_SHAKE: return &playerSettings.screenShake;
    case ROW_FLASHES: return &playerSettings.reduceFlashes;
    case ROW_GENTLE_BOSS: return &playerSettings.assists.gentleBoss;
    case ROW_SLOW_HEARTS: return &playerSettings.assists.slowHiyoHearts;
    default: return nullptr;
  }
}

const char* SwitchText(int row, bool on) {
  if (row == ROW_DISPLAY)
    return on ? "\x83\x74\x83\x8b\x83\x58\x83\x4e\x83\x8a\x81\x5b\x83\x93"
              : "\x83\x45\x83\x42\x83\x93\x83\x68\x83\x45";
  if (row == ROW_SCALING)
    return on ? "\x82\xc8\x82\xdf\x82\xe7\x82\xa9" : "\x82\xad\x82\xc1\x82\xab\x82\xe8";
  return on ? ON : OFF;
}

void Close() {
  // The save and the read of returnRow come before the reset, which clears both changed and
  // returnRow.
  if (screen.changed) SaveSettingsFile();
  gs.menuCursor = screen.returnRow;
  screen = Screen{};
}

// The new key `code` for slot `slot` of `action`. A key another action (or
// the other slot) holds changes places with the old one, unless that would
// leave an action with no key; then nothing changes. false when refused.
bool Rebind(int action, int slot, int code) {
  int32_t(&keys)[ACTION_COUNT][KEYS_PER_ACTION] = playerSettings.keys;
  const int old = keys[action][slot];
  for (int a = 0; a < ACTION_COUNT; ++a)
    for (int s = 0; s < KEYS_PER_ACTION; ++s) {
      if (keys[a][s] != code || (a == action && s == slot)) continue;
      const bool lastKey = keys[a][1 - s] == NO_KEY;
      // An empty slot has no old key to hand over. If A has only X and B only Y, putting Y in A's
      // second slot would leave B bare, so it is refused; putting Y in A's first slot gives B the
      // X instead. Within one action the move is allowed, as the key stays with it.
      if (old == NO_KEY && lastKey && a != action) return false;
      keys[a][s] = old;
    }
  keys[action][slot] = code;
  // A lone key is always the first.
  for (auto& pair : keys)
    if (pair[0] == NO_KEY) {
      // This also undoes moving an action's only key to its empty second slot: {X, none} becomes
      // {none, X} and then {X, none} again.
      pair[0] = pair[1];
      pair[1] = NO_KEY;
    }
  return true;
}

// The first key pressed this frame that can be bound, Esc and Backspace
// included; NO_KEY when none.
int PressedKey() {
  // A count of 1 is the frame the key goes down, so keys already held, such as the confirm that
  // started the capture, are passed over. With several new keys the lowest code wins.
  for (int code = 0; code < 256; ++code)
    if (gs.keyHeld[code] == 1 && KeyCodeName(code)) return code;
  return NO_KEY;
}

void Capture(int action) {
  const int code = PressedKey();
  if (code == NO_KEY) return;
  screen.capturing = false;
  // Set for cancelled and refused keys too: RunOptionsScreen ignores input until the release, so
  // the same press cannot also move the cursor or close the screen.
  screen.heldKey = code;
  if (code == KEY_ESCAPE) {  // cancelled
    PlaySoundEffect(SE_CANCEL);
    return;
  }
  // Backspace clears a second key.
  if (code == KEY_BACKSPACE && screen.slot == 1) {
    playerSettings.keys[action][1] = NO_KEY;
    Changed();
    return;
  }
  if (Rebind(action, screen.slot, code))
    Changed();
  else
    PlaySoundEffect(SE_CANCEL);
}

void ActOnRow() {
  const int row = screen.row;
  const int right = gs.actionHeld[ACTION_RIGHT], left = gs.actionHeld[ACTION_LEFT];
  // Only the frame of the press counts, so holding a direction does not flip a switch repeatedly;
  // right wins when both start together.
  const int step = right == 1 ? 1 : left == 1 ? -1 : 0;
  const bool confirm = MenuConfirmed();
  if (row == ROW_MUSIC || row == ROW_EFFECTS) {
    int32_t& volume = row == ROW_MUSIC ? playerSettings.bgmVolume : playerSettings.seVolume;
    if (StepVolume(volume, row == ROW_MUSIC ? 2 : 1)) {
      screen.changed = true;
      gs.bgmVolume = playerSettings.bgmVolume;
      gs.seVolume = playerSettings.seVolume;
    }
  } else if (uint8_t* flag = SwitchOf(row)) {
    if (step != 0 || confirm) {
      Toggle(*flag);
      Changed();
      if (row == ROW_DISPLAY || row == ROW_SCALING) ApplyDisplaySettings();
    }
  } else if (row == ROW_SPEED) {
    if (step != 0 || confirm) {
      NextSpeed(step != 0 ? step : 1);
      Changed();
      ApplyDisplaySettings();
    }
  } else if (row >= ROW_FIRST_KEY && row < ROW_BACK) {
    if (step != 0) {
      screen.slot = 1 - screen.slot;
      PlaySoundEffect(SE_TEXT_PUSH);
    } else if (confirm) {
      screen.capturing = true;
      PlaySoundEffect(SE_TEXT_PUSH);
    }
  } else if (row == ROW_BACK && confirm) {
    PlaySoundEffect(SE_TEXT_PUSH);
    Close();
  }
}

void DrawKeyCell(int x, int y, int code, bool marked) {
  char text[48];
  const char* name = code == NO_KEY ? NONE : KeyDisplayName(code);
  if (marked)
    std::snprintf(text, sizeof text, "\x81\x6d\x25\x73\x81\x6e", name ? name : "?");
  else
    std::snprintf(text, sizeof text, "\x81\x40\x25\x73\x81\x40", name ? name : "?");
  DrawOutlinedText(x, y, marked ? Gold() : MenuWhite(), text);
}

void Draw() {
  DrawMenuPanel(PANEL_X1, PANEL_Y1, PANEL_X2, PANEL_Y2);
  DrawOutlinedText(LABEL_X, PANEL_Y1 + 12, Gold(), OPTIONS_LABEL);
  for (int row = 0; row < ROW_COUNT; ++row) {
    // Gaps of 8 pixels set off the key rows and the last row: row 9 is at 370, row 10 at 406 and
    // the back row, 17, at 610.
    const int y =
        FIRST_ROW_Y + row * ROW_HEIGHT + (row >= ROW_FIRST_KEY ? 8 : 0) + (row == ROW_BACK ? 8 : 0);
    const bool selected = row == screen.row;
    DrawMenuRow(LABEL_X, y, MenuWhite(), ROW_LABELS[row], selected);
    if (row == ROW_MUSIC || row == ROW_EFFECTS) {
      DrawVolumeBar(VALUE_X, y,
                    row == ROW_MUSIC ? playerSettings.bgmVolume : playerSettings.seVolume);
    } else if (const uint8_t* flag = SwitchOf(row)) {
      DrawOutlinedText(VALUE_X, y, MenuWhite(), SwitchText(row, *flag != 0));
    } else if (row == ROW_SPEED) {
      char text[16];
      std::snprintf(text, sizeof text, "%d%%", playerSettings.gameSpeed);
      DrawOutlinedText(VALUE_X, y, MenuWhite(), text);
    } else if (row < ROW_BACK) {
      const int action = row - ROW_FIRST_KEY;
      for (int slot = 0; slot < KEYS_PER_ACTION; ++slot)
        DrawKeyCell(slot == 0 ? VALUE_X - 16 : SECOND_KEY_X - 16, y,
                    playerSettings.keys[action][slot], selected && screen.slot == slot);
    }
  }
  const int helpY = PANEL_Y2 - 40;
  if (screen.capturing)
    DrawOutlinedText(LABEL_X, helpY, Gold(),
                     "\x82\xa0\x82\xbd\x82\xe7\x82\xb5\x82\xa2\x83\x4c\x81\x5b\x82\xf0\x89\x9f\x82"
                     "\xb5\x82\xc4\x82\xad\x82\xbe\x82\xb3\x82\xa2\x81\x69\x45\x73\x63\x81\x46\x82"
                     "\xe2\x82\xdf\x82\xe9\x81\x40\x42\x61\x63\x6b\x73\x70\x61\x63\x65\x81\x46\x82"
                     "\x51\x82\xc2\x96\xda\x82\xf0\x82\xc8\x82\xb5\x82\xc9\x81\x6a");
  else
    DrawOutlinedText(
        LABEL_X, helpY, Dim(),
        "\x81\xaa\x81\xab\x81\x46\x82\xa6\x82\xe7\x82\xd4\x81\x40\x81\xa9\x81\xa8\x81\x46\x82\xa9"
        "\x82\xa6\x82\xe9\x81\x40\x8c\x88\x92\xe8\x81\x46\x83\x4c\x81\x5b\x82\xf0\x90\xdd\x92\xe8"
        "\x81\x40\x83\x7c\x81\x5b\x83\x59\x81\x46\x82\xe0\x82\xc7\x82\xe9");
}

}  // namespace

void OpenOptionsScreen(int returnRow) {
  screen = Screen{};
  screen.open = true;
  screen.returnRow = returnRow;
  // The confirm press that opened the screen is not taken again.
  screen.heldKey = NO_KEY;
  PlaySoundEffect(SE_TEXT_PUSH);
}

bool OptionsScreenOpen() { return screen.open; }

void RunOptionsScreen() {
  if (!screen.open) return;
  // Drawn before the input is read, so a change shows on the next frame, and the screen stays
  // visible while a held key blocks the input.
  Draw();
  if (screen.heldKey != NO_KEY) {
    if (gs.keyHeld[screen.heldKey] > 0) return;
    screen.heldKey = NO_KEY;
  }
  if (screen.capturing) {
    Capture(screen.row - ROW_FIRST_KEY);
    return;
  }
  if (MenuRepeatStep(gs.actionHeld[ACTION_UP])) {
    screen.row = (screen.row + ROW_COUNT - 1) % ROW_COUNT;
    screen.slot = 0;
    PlaySoundEffect(SE_TEXT_PUSH);
  } else if (MenuRepeatStep(gs.actionHeld[ACTION_DOWN])) {
    screen.row = (screen.row + 1) % ROW_COUNT;
    screen.slot = 0;
    PlaySoundEffect(SE_TEXT_PUSH);
  } else if (gs.actionHeld[ACTION_PAUSE] == 1) {
    PlaySoundEffect(SE_TEXT_PUSH);
    Close();
  } else {
    ActOnRow();
  }
}

void VolumesChanged() {
  playerSettings.bgmVolume = gs.bgmVolume;
  playerSettings.seVolume = gs.seVolume;
  volumesPending = true;
}

void SaveSettingsWhenSettled() {
  // Besides the pause menu's bars this covers edits on the open screen, so a switch can be saved
  // while the screen is still up, leaving Close nothing to write. A held left or right delays the
  // write to a later call, with both flags intact.
  if (!volumesPending && !(screen.open && screen.changed)) return;
  if (gs.actionHeld[ACTION_LEFT] != 0 || gs.actionHeld[ACTION_RIGHT] != 0) return;
  SaveSettingsFile();
  volumesPending = false;
  screen.changed = false;
}
