#include "frontend/game_over.h"

#include <algorithm>

#include "field/map_file.h"
#include "frame/assets.h"
#include "frame/fade.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/sound_ids.h"
#include "frame/sounds.h"
#include "frontend/confirm_menu.h"
#include "frontend/menu.h"
#include "frontend/stage_setup.h"
#include "objects/boss_assist.h"

namespace {

constexpr int GAME_OVER_DIM_LEVEL = 200;

// Restarts the current stage with full companion health and an unhurt player.
void RestartStage() {
  if (gs.playerIndex >= 0 && gs.playerIndex < OBJECT_CAPACITY)
    gs.carriedTrance = gs.objects[gs.playerIndex].trance;
  ResetGame();
  SetUpStage();
  gs.frozenFlag = 0;
  gs.bgmEnabled = 1;
  gs.eventStep = 0;
  gs.eventId = -1;
  gs.eventActive = 0;
  LoadStageMap();
  gs.fadeDirection = FADE_IN;
  gs.carriedCompanionHp = 10;
  gs.carriedPlayerDamage = 0;
  gs.sceneState = SCENE_PLAY;
}

// Ruka and Hiyo in the dark: the picture comes up as the scene darkens to
// the menu's level and goes with the fade-out that leaves the screen.
void DrawGameOverPicture() {
  const int level = gs.fadeLevel;
  // While darkening, level 100 gives 100 * 255 / 200 = 127 and level 200 gives 255. In the
  // fade-out the alpha falls from 255 at level 200 to 0 at FADE_BLACK. The clamp catches levels
  // beyond either range.
  int alpha = gs.fadeDirection != FADE_OUT
                  ? level * 255 / GAME_OVER_DIM_LEVEL
                  : (FADE_BLACK - level) * 255 / (FADE_BLACK - GAME_OVER_DIM_LEVEL);
  alpha = std::clamp(alpha, 0, 255);
  if (alpha == 0) return;
  SetDrawBrightness(255, 255, 255);
  SetBlendMode(BLEND_ALPHA, alpha);
  DrawImageRotated(512, 384, 1.0, 0.0, gs.imageSheets[SHEET_GAME_OVER][0], 1, 0);
  SetBlendMode(BLEND_NONE, 255);
}

// Lost at the boss without the gentle assist: a third row offers it.
bool OfferGentleBoss() { return BossFightOn() && !GentleBoss(); }

}  // namespace

void GameOverScreen() {
  DrawGameOverPicture();
  if (gs.fadeLevel < GAME_OVER_DIM_LEVEL) {
    gs.menuCursor = 0;
    gs.fadeLevel += 5;
    return;
  }
  RunMenu(MENU_CONTINUE, OfferGentleBoss() ? 3 : 2);
}

void RunContinueMenu() {
  if (gs.confirmState == 1) {
    if (ConfirmReturnToTitle() == 0) gs.confirmState = 0;
    return;
  }
  const int row = gs.menuCursor;
  const bool gentleRow = OfferGentleBoss() || row == 2;
  DrawMenuPanel(480, 106, 700, gentleRow ? 206 : 176);
  DrawMenuRow(500, 120, MenuWhite(), "\x83\x52\x83\x93\x83\x65\x83\x42\x83\x6a\x83\x85\x81\x5b",
              row == 0);  // コンティニュー
  DrawMenuRow(500, 150, MenuWhite(), "\x83\x5e\x83\x43\x83\x67\x83\x8b\x82\xd6\x96\xdf\x82\xe9",
              row == 1);  // タイトルへ戻る
  if (gentleRow)
    DrawMenuRow(500, 180, MenuWhite(),
                "\x82\xe2\x82\xb3\x82\xb5\x82\xa2\x82\xc5\x20\x82\xe0\x82\xa4\x82\xa2"
                "\x82\xbf\x82\xc7",
                row == 2);  // やさしいで もういちど
  if (row == 0 || row == 2) {
    if (MenuConfirmed()) {
      PlaySoundEffectUnlessPlaying(SE_TITLE_PUSH);
      // Kept in the player's settings, so the next try and the next
      // start have it too.
      if (row == 2) playerSettings.assists.gentleBoss = 1;
      StartFadeOut();
    }
    if (FadeOutFinished()) RestartStage();
  } else if (row == 1 && MenuConfirmed()) {
    gs.confirmState = 1;
    gs.menuCursor = 0;
  }
}
