#include "frontend/ending.h"

#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "frontend/menu.h"
#include "frontend/stage_setup.h"

void RunEndingScene() {
  for (int i = 0; i < SE_COUNT; ++i) StopSound(gs.seHandles[i]);
  // The two of them by the light, the texts with a dark rim over it.
  SetDrawBrightness(255, 255, 255);
  SetBlendMode(BLEND_NONE, 255);
  DrawImageRotated(512, 384, 1.0, 0.0, gs.imageSheets[SHEET_ENDING][0], 1, 0);
  DrawOutlinedText(380, 280, MakeColor(255, 255, 255),
                   "\x82\xa8\x82\xed\x82\xe8\x81\x5b");  // おわりー
  // スタートボタン（スペースキー）でタイトルへ
  DrawOutlinedText(
      380, 580, MakeColor(255, 255, 0),
      "\x83\x58\x83\x5e\x81\x5b\x83\x67\x83\x7b\x83\x5e\x83\x93\x81\x69\x83\x58\x83\x79\x81"
      "\x5b\x83\x58\x83\x4c\x81\x5b\x81\x6a\x82\xc5\x83\x5e\x83\x43\x83\x67\x83\x8b\x82\xd6");
  // （Ｅｓｃキーでも）: Esc is a pause key too.
  DrawOutlinedText(380, 600, MakeColor(255, 255, 0),
                   "\x81\x69\x82\x64\x82\x93\x82\x83\x83\x4c\x81\x5b\x82\xc5\x82\xe0\x81\x6a");
  if (gs.actionHeld[ACTION_PAUSE] >= 1) {
    ResetGame();
    gs.sceneState = SCENE_TITLE;
  }
}
