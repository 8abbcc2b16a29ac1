#include "frontend/ending.h"

#include "frame/game_state.h"
#include "frame/kit.h"
#include "frontend/stage_setup.h"

void RunEndingScene() {
  for (int i = 0; i < SE_COUNT; ++i) StopSound(gs.seHandles[i]);
  DrawText(380, 280, MakeColor(255, 255, 255), "%s",
           "\x82\xa8\x82\xed\x82\xe8\x81\x5b");  // おわりー
  // スタートボタン（スペースキー）でタイトルへ
  DrawText(380, 580, MakeColor(255, 255, 0), "%s",
           "\x83\x58\x83\x5e\x81\x5b\x83\x67\x83\x7b\x83\x5e\x83\x93\x81\x69\x83\x58\x83\x79\x81"
           "\x5b\x83\x58\x83\x4c\x81\x5b\x81\x6a\x82\xc5\x83\x5e\x83\x43\x83\x67\x83\x8b\x82\xd6");
  if (gs.actionHeld[ACTION_PAUSE] >= 1) {
    ResetGame();
    gs.sceneState = SCENE_TITLE;
  }
}
