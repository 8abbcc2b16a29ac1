#include "loop/play_scene.h"

#include "characters/footprints.h"
#include "characters/object_types.h"
#include "field/scene.h"
#include "frame/fade.h"
#include "frame/game_state.h"
#include "frame/shake.h"
#include "frontend/event_pause.h"
#include "frontend/menu.h"
#include "frontend/options_screen.h"
#include "objects/effect_pool.h"
#include "story/event_dispatch.h"
#include "story/messages.h"
#include "story/ruka_condition.h"
#include "story/exit_hint.h"
#include "story/way_cue.h"

namespace {

bool ValidObject(int index) { return index >= 0 && index < OBJECT_CAPACITY; }

// Having no hp left is not enough: the switch waits for guard 5 at exactly frame 38.
void GameOverTest() {
  if (!ValidObject(gs.companionIndex)) return;
  const ObjectRecord& c = gs.objects[gs.companionIndex];
  if (c.hp <= 0 && gs.frozenFlag == 0 && c.guard == 5 && c.frame == 38)
    gs.sceneState = SCENE_GAME_OVER;
}

}  // namespace

// Guard 4 blocks the pause only with action 6; with action 7, as BreakPlayerDown sets it, the
// button still works.
bool PlayerMayPause() {
  if (!ValidObject(gs.playerIndex)) return true;
  const ObjectRecord& p = gs.objects[gs.playerIndex];
  return !(p.guard > 4 || (p.guard == 4 && p.action == 6));
}

// The options screen over the pause menu takes the pause button itself (it
// closes the screen, not the menu).
void PauseControl() {
  if (gs.actionHeld[ACTION_PAUSE] == 1 && PlayerMayPause() && !OptionsScreenOpen()) {
    if (gs.paused == 1) gs.menuCursor = 0;
    TogglePauseMenu(MENU_PAUSE, PAUSE_MENU_ROWS);
  } else if (gs.paused == 1) {
    RunMenu(MENU_PAUSE, PAUSE_MENU_ROWS);
  }
}

void RunPlayScene() {
  DrawScene();
  DrawWayCue();
  DrawExitHint();
  DrawRukaCondition();
  DrawMessageWindows();
  DrawFadeOverlay();

  if (gs.eventActive == 0)
    PauseControl();
  else
    EventPauseControl();

  // A hit stop of n holds n + 1 frames. Values below -1 count as off, so a
  // stray negative value cannot freeze the game.
  if (gs.hitStopFrames >= 0) {
    --gs.hitStopFrames;
    return;
  }
  if (gs.paused != 0) return;

  UpdateShake();
  gs.cameraPrevX = gs.cameraX;
  gs.cameraPrevY = gs.cameraY;
  UpdateAllObjects();
  GameOverTest();
  DispatchEvent();
  MoveMessageWindows();
  UpdateEffects();
  UpdateFootprints();
}
