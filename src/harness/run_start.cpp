/*
 * Starts a run by resetting the game and building a stage before any event begins.
 */
#include "harness/run_start.h"

#include "field/map_file.h"
#include "frame/game_state.h"
#include "frontend/stage_setup.h"
#include "story/event_dispatch.h"

void LaunchStage(int stage) {
  if (stage < 0 || stage > LAST_STAGE) return;
  ResetGame();
  gs.stageNumber = stage;
  LoadStageMap();
  SetUpStage();
  gs.sceneState = SCENE_PLAY;
  gs.fadeDirection = FADE_IN;
  // Without a valid player index the camera target stays as the setup left it.
  if (gs.playerIndex >= 0 && gs.playerIndex < OBJECT_CAPACITY)
    gs.cameraFollowIndex = gs.playerIndex;
}

void LaunchRun(int stage, int event) {
  if (stage >= 0) LaunchStage(stage);
  if (event < 0) return;
  if (stage < 0) LaunchStage(gs.stageNumber);
  StartEvent(event);
}
