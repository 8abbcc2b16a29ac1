/*
 * Picks the frame's work from gs.sceneState; a scene hands over by writing that field, and the new
 * one first runs on the next call.
 */
#include "loop/scenes.h"

#include "field/scene.h"
#include "frame/fade.h"
#include "frame/game_state.h"
#include "frontend/ending.h"
#include "frontend/game_over.h"
#include "frontend/key_config.h"
#include "frontend/title_menu.h"
#include "loop/play_scene.h"

void RunScene() {
  switch (gs.sceneState) {
    case SCENE_TITLE: RunTitleScene(); break;
    case SCENE_PLAY: RunPlayScene(); break;
    case SCENE_KEY_CONFIG:
      KeyConfigScreen();
      DrawFadeOverlay();
      break;
    case SCENE_GAME_OVER:
      DrawScene();
      DrawFadeOverlay();
      // Drawn after the fade overlay, so the fade does not cover it.
      GameOverScreen();
      break;
    case SCENE_ENDING: RunEndingScene(); break;
    default: break;
  }
}
