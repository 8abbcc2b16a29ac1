#include "frontend/key_config.h"

#include <cstring>

#include "frame/fade.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/sound_ids.h"
#include "frame/sounds.h"
#include "frontend/stage_setup.h"

namespace {

constexpr int ROW_COUNT = ACTION_COUNT;
// The fade-out has run one step past black when the screen closes.
constexpr int CLOSE_LEVEL = 256;
constexpr int ATTRACT_ROW = 4;
// Characters of a row before its status: marker, label, full-width spaces.
constexpr int STATUS_COLUMN = 14;

const char* const FULL_SPACE = "\x81\x40";               // 　
const char* const MARKER = "\x81\x84";                   // ＞
const char* const NOT_SET = "\x96\xa2\x90\xdd\x92\xe8";  // 未設定
const char* const SET = "\x82\x6e\x82\x6a\x81\x49";      // ＯＫ！

const char* const ROW_LABELS[ROW_COUNT] = {
    "\x81\x79\x81\xaa\x81\x7a",                          // 【↑】
    "\x81\x79\x81\xab\x81\x7a",                          // 【↓】
    "\x81\x79\x81\xa9\x81\x7a",                          // 【←】
    "\x81\x79\x81\xa8\x81\x7a",                          // 【→】
    "\x81\x79\x8b\x7a\x82\xa2\x8a\xf1\x82\xb9\x81\x7a",  // 【吸い寄せ】
    "\x81\x79\x94\xbd\x8e\xcb\x81\x7a",                  // 【反射】
    "\x81\x79\x83\x7c\x81\x5b\x83\x59\x81\x7a",          // 【ポーズ】
};

// 設定したいボタンを押してください
const char* const PROMPT =
    "\x90\xdd\x92\xe8\x82\xb5\x82\xbd\x82\xa2\x83\x7b\x83\x5e\x83\x93\x82\xf0\x89\x9f\x82\xb5"
    "\x82\xc4\x82\xad\x82\xbe\x82\xb3\x82\xa2";
// スペースキー：設定をやり直す
const char* const RESTART_HINT =
    "\x83\x58\x83\x79\x81\x5b\x83\x58\x83\x4c\x81\x5b\x81\x46\x90\xdd\x92\xe8\x82\xf0\x82\xe2"
    "\x82\xe8\x92\xbc\x82\xb7";
// バックスペースキー：中止してタイトル画面に戻る
const char* const CANCEL_HINT =
    "\x83\x6f\x83\x62\x83\x4e\x83\x58\x83\x79\x81\x5b\x83\x58\x83\x4c\x81\x5b\x81\x46\x92\x86"
    "\x8e\x7e\x82\xb5\x82\xc4\x83\x5e\x83\x43\x83\x67\x83\x8b\x89\xe6\x96\xca\x82\xc9\x96\xdf"
    "\x82\xe9";
// Ｅｓｃキー：中止してタイトル画面に戻る
const char* const ESCAPE_HINT =
    "\x82\x64\x82\x93\x82\x83\x83\x4c\x81\x5b\x81\x46\x92\x86\x8e\x7e\x82\xb5\x82\xc4\x83\x5e"
    "\x83\x43\x83\x67\x83\x8b\x89\xe6\x96\xca\x82\xc9\x96\xdf\x82\xe9";

// The lowest set bit of a joypad state as a mask; 0 when it is wider than
// a record of the file can hold.
int32_t LowestBitMask(uint32_t state) {
  const uint32_t bit = state & (~state + 1u);
  return bit > (1u << KEY_CONFIG_HIGHEST_BIT) ? 0 : int32_t(bit);
}

bool ScreenClosing() { return gs.fadeDirection == FADE_OUT; }

void ClearCapture() {
  gs.captureLatch = 0;
  for (int32_t& mask : gs.capturedMask) mask = -1;
}

// A press is captured for the current row (its lowest bit); its release
// moves on to the next row. Nothing is captured while the screen closes:
// what it would capture is never saved.
void Capture() {
  const uint32_t state = ReadJoypad(1);
  if (gs.captureLatch == 0 && gs.menuCursor >= 0 && gs.menuCursor < ROW_COUNT && state != 0 &&
      !ScreenClosing()) {
    const int32_t mask = LowestBitMask(state);
    if (mask == 0) return;  // refused: the file could not hold it
    gs.captureLatch = 1;
    gs.capturedMask[gs.menuCursor] = mask;
  } else if (gs.captureLatch == 1 && state == 0) {
    PlaySoundEffect(SE_TEXT_PUSH);
    ++gs.menuCursor;
    gs.captureLatch = 0;
    // Only a capture that has just completed is saved; a restart or a
    // cancel afterwards clears this again.
    if (gs.menuCursor == ROW_COUNT) gs.configCommit = 1;
  }
}

void DrawRow(int row) {
  char text[64] = {};
  std::strcat(text, row == gs.menuCursor ? MARKER : FULL_SPACE);
  std::strcat(text, ROW_LABELS[row]);
  const int used = 1 + int(std::strlen(ROW_LABELS[row])) / 2;
  for (int column = used; column < STATUS_COLUMN; ++column) {
    const bool last = column == STATUS_COLUMN - 1;
    std::strcat(text, last && row == ATTRACT_ROW && gs.menuCursor == 3 ? "\t" : FULL_SPACE);
  }
  std::strcat(text, row >= gs.menuCursor ? NOT_SET : SET);
  DrawText(200, 120 + 30 * row, MakeColor(250, 250, 250), "%s", text);
}

void BeginClosing() {
  gs.inputEnabled = 0;
  if (gs.fadeLevel < FADE_BLACK) gs.fadeDirection = FADE_OUT;
}

void Close() {
  ResetGame();
  for (int k = 0; k < ROW_COUNT; ++k) {
    if (gs.configCommit == 1) {
      SaveKeyConfigEntry(gs.capturedMask[k], k);
      gs.padMask[k] = gs.capturedMask[k];
    }
    gs.capturedMask[k] = -1;
  }
  gs.sceneState = SCENE_TITLE;
  gs.captureLatch = 0;
  gs.configCommit = 0;
}

}  // namespace

void KeyConfigScreen() {
  gs.inputEnabled = gs.fadeLevel <= 0 ? 1 : 0;
  DrawText(200, 80, MakeColor(150, 250, 100), "%s", PROMPT);
  Capture();
  for (int row = 0; row < ROW_COUNT; ++row) DrawRow(row);

  if (gs.menuCursor == ROW_COUNT) {
    PlaySoundEffectUnlessPlaying(SE_SUCCEED);
    BeginClosing();
  }

  DrawText(200, 400, MakeColor(250, 250, 100), "%s", RESTART_HINT);
  if (gs.keyHeld[KEY_SPACE] == 1) {
    ClearCapture();
    gs.menuCursor = 0;
    gs.configCommit = 0;  // the rows it cleared are not saved as -1
  }

  DrawText(200, 430, MakeColor(250, 250, 100), "%s", CANCEL_HINT);
  // Esc leaves too, as it leaves a screen everywhere else.
  DrawText(200, 460, MakeColor(250, 250, 100), "%s", ESCAPE_HINT);
  if (gs.keyHeld[KEY_BACKSPACE] == 1 || gs.keyHeld[KEY_ESCAPE] == 1) {
    if (LoadKeyConfig() == -1) SetDefaultPadMasks();
    ClearCapture();
    gs.configCommit = 0;  // a cancel saves nothing
    BeginClosing();
  }

  if (gs.fadeLevel >= CLOSE_LEVEL) Close();
}
