/*
 * Runs the pause menu shown over a scripted event and carries out its skip. EventPauseControl
 * opens, closes or advances the menu; RunMenu in menu.cpp moves the cursor and calls
 * RunEventPauseMenu, which either resumes or sets gs.confirmState. From then on each frame drives
 * a fade-out, and once that finishes SkipEventIntoFadeIn builds the following stage.
 */
#include "frontend/event_pause.h"

#include "field/map_file.h"
#include "frame/fade.h"
#include "frame/game_state.h"
#include "frame/sound_ids.h"
#include "frame/sounds.h"
#include "frontend/key_legend.h"
#include "frontend/menu.h"
#include "frontend/stage_setup.h"
#include "story/route.h"

namespace {

bool PlayerExists() { return gs.playerIndex >= 0 && gs.playerIndex < OBJECT_CAPACITY; }

}  // namespace

void SkipEventIntoFadeIn() {
  SkipEvent();
  gs.fadeDirection = FADE_IN;
  gs.fadeLevel = 254;
}

// The scenes that lead on can be skipped, into the stage their end builds.
bool IsSkippableEvent(int eventId) { return StageAfterScene(eventId) >= 0; }

// On the opening press TogglePauseMenu already runs the menu's first frame, so RunMenu is called
// only on later frames; otherwise one frame would run it twice.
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
  // gs.paused stays 1 through the fade, because EventPauseControl reaches this branch only while
  // the menu counts as open.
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
  DrawMenuPanel(480, 106, 740, 176);
  DrawKeyLegend(496, 202);
  DrawMenuRow(500, 120, MenuWhite(), "\x83\x51\x81\x5b\x83\x80\x8d\xc4\x8a\x4a",
              row == 0);              // ゲーム再開
  DrawMenuRow(500, 150, MenuWhite(),  // イベントをスキップする
              "\x83\x43\x83\x78\x83\x93\x83\x67\x82\xf0\x83\x58\x83\x4c\x83\x62\x83\x76\x82\xb7"
              "\x82\xe9",
              row == 1);
  if (!MenuConfirmed()) return;
  if (row == 0 && gs.paused != 0) {
    // The resuming press is not also a page turn in this frame's windows.
    gs.actionHeld[ACTION_REFLECT] += 1;
    gs.paused = 0;
    gs.fadeLevel = 0;
  } else if (row == 1) {
    gs.actionEnabled[ACTION_PAUSE] = 0;
    gs.confirmState = 1;
    gs.menuCursor = 0;
  }
}

void SkipEvent() {
  // The trance is saved before ResetGame, while the player's record still belongs to the event.
  if (PlayerExists()) gs.carriedTrance = gs.objects[gs.playerIndex].trance;
  for (int i = 0; i <= gs.objectHighIndex && i < OBJECT_CAPACITY; ++i)
    gs.objects[i].scriptedWalk = 0;
  // Looked up while gs.eventId still names the running event; it becomes -1 below.
  const int next = StageAfterScene(gs.eventId);
  ResetGame();
  if (next >= 0) gs.stageNumber = next;
  SetUpStage();
  LoadStageMap();
  if (PlayerExists()) gs.cameraFollowIndex = gs.playerIndex;
  gs.bgmEnabled = 1;
  gs.eventStep = 0;
  gs.eventId = -1;
  gs.eventActive = 0;
}
