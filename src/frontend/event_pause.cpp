/*
 * Pauses scripted events and skips those listed in a small table to the stage that follows them.
 * Confirming the skip row only sets gs.confirmState; later calls of the menu wait for the
 * fade-out, then drop the event and build the next stage.
 */
#include "frontend/event_pause.h"

#include "field/map_file.h"
#include "frame/fade.h"
#include "frame/game_state.h"
#include "frame/sound_ids.h"
#include "frame/sounds.h"
#include "frontend/menu.h"
#include "frontend/stage_setup.h"

namespace {

struct SkipTarget {
  int eventId;
  int nextStage;
};
// Skipping event 1, for example, leads to stage 3. An event missing here can be neither paused nor
// skipped.
constexpr SkipTarget SKIPPABLE_EVENTS[] = {{0, 1}, {1, 3}, {3, 5}};

const SkipTarget* SkipTargetOf(int eventId) {
  for (const SkipTarget& t : SKIPPABLE_EVENTS)
    if (t.eventId == eventId) return &t;
  return nullptr;
}

bool PlayerExists() { return gs.playerIndex >= 0 && gs.playerIndex < OBJECT_CAPACITY; }

}  // namespace

void SkipEventIntoFadeIn() {
  SkipEvent();
  // Set after the stage is rebuilt, so nothing done there can overwrite the fade.
  gs.fadeDirection = FADE_IN;
  gs.fadeLevel = 254;
}

bool IsSkippableEvent(int eventId) { return SkipTargetOf(eventId) != nullptr; }

void EventPauseControl() {
  const bool pressed = gs.actionHeld[ACTION_PAUSE] == 1;
  if (!IsSkippableEvent(gs.eventId)) {
    if (pressed) PlaySoundEffect(SE_CANCEL);
    return;
  }
  if (pressed) {
    TogglePauseMenu(MENU_EVENT_PAUSE, 2);
  } else if (gs.paused == 1) {
    RunMenu(MENU_EVENT_PAUSE, 2);
  }
}

void RunEventPauseMenu() {
  // From the confirmation on, the rows are no longer drawn or read, so the choice cannot be
  // changed during the fade.
  if (gs.confirmState == 1) {
    if (!FadeOutFinished()) {
      gs.fadeDirection = FADE_OUT;
      gs.inputEnabled = 0;
      gs.actionEnabled[ACTION_PAUSE] = 1;
      return;
    }
    SkipEventIntoFadeIn();
    gs.paused = 0;
    gs.actionEnabled[ACTION_PAUSE] = 1;
    gs.confirmState = 0;
    return;
  }
  const int row = gs.menuCursor;
  DrawMenuRow(500, 120, MenuWhite(), "\x83\x51\x81\x5b\x83\x80\x8d\xc4\x8a\x4a",
              row == 0);              // ゲーム再開
  DrawMenuRow(500, 150, MenuWhite(),  // イベントをスキップする
              "\x83\x43\x83\x78\x83\x93\x83\x67\x82\xf0\x83\x58\x83\x4c\x83\x62\x83\x76\x82\xb7"
              "\x82\xe9",
              row == 1);
  if (!MenuConfirmed()) return;
  if (row == 0 && gs.paused != 0) {
    gs.paused = 0;
    gs.fadeLevel = 0;
  } else if (row == 1) {
    gs.actionEnabled[ACTION_PAUSE] = 0;
    gs.confirmState = 1;
    gs.menuCursor = 0;
  }
}

void SkipEvent() {
  // Copied out of the player's record before the reset and the rebuilding of the stage.
  if (PlayerExists()) gs.carriedTrance = gs.objects[gs.playerIndex].trance;
  for (int i = 0; i <= gs.objectHighIndex && i < OBJECT_CAPACITY; ++i)
    gs.objects[i].scriptedWalk = 0;
  // Looked up ahead of ResetGame, while gs.eventId still names the running event. With no entry,
  // the stage number stays as the reset leaves it.
  const SkipTarget* target = SkipTargetOf(gs.eventId);
  ResetGame();
  if (target) gs.stageNumber = target->nextStage;
  SetUpStage();
  LoadStageMap();
  // Comes after the stage and map are built, so the camera gets the new stage's player index.
  if (PlayerExists()) gs.cameraFollowIndex = gs.playerIndex;
  gs.bgmEnabled = 1;
  gs.eventStep = 0;
  gs.eventId = -1;
  gs.eventActive = 0;
}
