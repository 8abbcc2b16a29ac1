/*
 * Draws the title scene and runs its menu one frame at a time, with all lasting state in gs.
 * RunTitleMenu draws the five rows, then calls the handler of the row under gs.menuCursor. Rows
 * that leave the scene work in two steps: confirming starts a fade-out, and a later frame in which
 * FadeOutFinished() holds makes the change. The handler therefore has to keep running every frame
 * while the screen darkens.
 */
#include "frontend/title_menu.h"

#include <cstdio>

#include "field/map_file.h"
#include "frame/assets.h"
#include "frame/fade.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/sound_ids.h"
#include "frame/sounds.h"
#include "frontend/continue_rows.h"
#include "frontend/key_legend.h"
#include "frontend/menu.h"
#include "frontend/options_screen.h"
#include "frontend/stage_setup.h"
#include "story/route.h"

namespace {

// ルカの灯～ミヤビ特別仕様～
const char* const TITLE_TEXT =
    "\x83\x8b\x83\x4a\x82\xcc\x93\x94\x81\x60\x83\x7e\x83\x84\x83\x72\x93\xc1\x95\xca\x8e\x64"
    "\x97\x6c\x81\x60";

void NewGameRow() {
  if (MenuConfirmed()) {
    PlaySoundEffectUnlessPlaying(SE_TITLE_PUSH);
    StartFadeOut();
  }
  // Tested apart from the confirmation, because the fade ends many frames after the press.
  if (FadeOutFinished()) StartGameAt(NEW_GAME_STAGE);
}

void ContinueRow() {
  // 　＊＊左右を押してステージセレクト＊＊　
  DrawText(550, 700, MakeColor(250, 250, 0), "%s",
           "\x81\x40\x81\x96\x81\x96\x8d\xb6\x89\x45\x82\xf0\x89\x9f\x82\xb5\x82\xc4\x83\x58\x83"
           "\x65\x81\x5b\x83\x57\x83\x5a\x83\x8c\x83\x4e\x83\x67\x81\x96\x81\x96\x81\x40");
  if (MenuRepeatStep(gs.actionHeld[ACTION_RIGHT])) {
    // The row is clamped at both ends and does not wrap: right stops at the last open row, left at
    // 0.
    if (gs.stageSelect < LastOpenContinueRow(gs.unlockedStage)) {
      ++gs.stageSelect;
      PlaySoundEffect(SE_TEXT_PUSH);
    }
  } else if (MenuRepeatStep(gs.actionHeld[ACTION_LEFT]) && gs.stageSelect > 0) {
    --gs.stageSelect;
    PlaySoundEffect(SE_TEXT_PUSH);
  }
  if (MenuConfirmed()) {
    PlaySoundEffectUnlessPlaying(SE_TITLE_PUSH);
    StartFadeOut();
  }
  if (FadeOutFinished()) StartGameAt(ContinueRowStage(gs.stageSelect));
}

void ButtonSettingsRow() {
  // Only the confirmation depends on a joypad. The fade test below stands outside this branch, so
  // a fade already begun still leads to the key settings if the joypad is unplugged meanwhile.
  if (CountJoypads() >= 1) {
    if (MenuConfirmed()) {
      PlaySoundEffectUnlessPlaying(SE_TITLE_PUSH);
      StartFadeOut();
    }
  } else {
    const uint32_t red = MenuRed();
    // ▼ x 18, 　ゲームパッドが接続されていません　, ▲ x 18
    DrawText(550, 685, red, "%s",
             "\x81\xa5\x81\xa5\x81\xa5\x81\xa5\x81\xa5\x81\xa5\x81\xa5\x81\xa5\x81\xa5\x81\xa5"
             "\x81\xa5\x81\xa5\x81\xa5\x81\xa5\x81\xa5\x81\xa5\x81\xa5\x81\xa5");
    DrawText(550, 700, MenuWhite(), "%s",
             "\x81\x40\x83\x51\x81\x5b\x83\x80\x83\x70\x83\x62\x83\x68\x82\xaa\x90\xda\x91\xb1"
             "\x82\xb3\x82\xea\x82\xc4\x82\xa2\x82\xdc\x82\xb9\x82\xf1\x81\x40");
    DrawText(550, 715, red, "%s",
             "\x81\xa3\x81\xa3\x81\xa3\x81\xa3\x81\xa3\x81\xa3\x81\xa3\x81\xa3\x81\xa3\x81\xa3"
             "\x81\xa3\x81\xa3\x81\xa3\x81\xa3\x81\xa3\x81\xa3\x81\xa3\x81\xa3");
  }
  if (FadeOutFinished()) {
    gs.fadeDirection = FADE_IN;
    gs.sceneState = SCENE_KEY_CONFIG;
    gs.menuCursor = 0;
  }
}

// The kit is asked to end the loop at the next message pump; this frame
// still draws and presents normally.
void QuitRow() {
  if (MenuConfirmed()) KitRequestQuit();
}

}  // namespace

// A held direction steps at counts 1, 25, 30, 35 and so on; 20 itself does not step, since the
// count must be above 20.
bool MenuRepeatStep(int counter) { return counter == 1 || (counter > 20 && counter % 5 == 0); }

void StartGameAt(int stage) {
  gs.sceneState = SCENE_PLAY;
  // Set before the two calls below: they take no argument, so the stage has to be in gs by then.
  gs.stageNumber = stage;
  gs.carriedSlots[0] = 2;
  gs.carriedSlots[1] = 0;
  gs.carriedSlots[2] = 1;
  LoadStageMap();
  SetUpStage();
  // Written after SetUpStage(), so these starting values stand whatever the setup did to them.
  gs.carriedCompanionHp = 10;
  gs.carriedPlayerDamage = 0;
  gs.fadeDirection = FADE_IN;
}

void RunTitleMenu() {
  // While the options are open they take the whole frame: no title row is drawn or handled.
  if (OptionsScreenOpen()) {
    RunOptionsScreen();
    return;
  }
  const uint32_t white = MenuWhite();
  const int row = gs.menuCursor;
  DrawMenuRow(670, 120, white, "\x82\xcd\x82\xb6\x82\xdf\x82\xa9\x82\xe7", row == 0);  // はじめから
  if (row == 1) {  // ＞つづきから【ステージ 1-%d】
    char text[64];
    std::snprintf(text, sizeof text,
                  "\x81\x84\x82\xc2\x82\xc3\x82\xab\x82\xa9\x82\xe7\x81\x79\x83\x58\x83\x65\x81\x5b"
                  "\x83\x57\x20\x31\x2d%d\x81\x7a",
                  gs.stageSelect + 1);
    // stageSelect counts from 0 and the label from 1, so a stageSelect of 3 reads 1-4.
    DrawOutlinedText(670, 150, white, text);
  } else {
    DrawMenuRow(670, 150, white, "\x82\xc2\x82\xc3\x82\xab\x82\xa9\x82\xe7", false);  // つづきから
  }
  DrawMenuRow(670, 180, white, "\x83\x7b\x83\x5e\x83\x93\x90\xdd\x92\xe8", row == 2);  // ボタン設定
  DrawMenuRow(670, 210, white, OPTIONS_LABEL, row == TITLE_OPTIONS_ROW);
  DrawMenuRow(670, 240, white, "\x83\x51\x81\x5b\x83\x80\x8f\x49\x97\xb9",
              row == TITLE_QUIT_ROW);  // ゲーム終了
  switch (row) {
    case 0: NewGameRow(); break;
    case 1: ContinueRow(); break;
    case 2: ButtonSettingsRow(); break;
    case TITLE_OPTIONS_ROW:
      if (MenuConfirmed()) OpenOptionsScreen(TITLE_OPTIONS_ROW);
      break;
    case TITLE_QUIT_ROW: QuitRow(); break;
    default: break;
  }
}

void RunTitleScene() {
  // Input stays off until the fade level is down to 0.
  gs.inputEnabled = gs.fadeLevel <= 0 ? 1 : 0;
  DrawImageRotated(512, 384, 1.0, 0.0, gs.imageSheets[SHEET_TITLE][0], 1, 0);
  DrawTextWithFont(120, 10, MakeColor(250, 250, 250), gs.titleFont, "%s", TITLE_TEXT);
  RunMenu(MENU_TITLE, TITLE_MENU_ROWS);
  if (!OptionsScreenOpen()) DrawKeyLegend(40, 676);
  // Drawn last so that the fade darkens everything above, the legend included.
  DrawFadeOverlay();
}
