/*
 * Turns changes in the game state into lines of text and finds where two such texts part. Observe
 * compares gs with the values kept from its previous call, notes the differences through Note,
 * then stores the new values, so it has to be called once per frame.
 */
#include "harness/checkpoints.h"

#include <sstream>

#include "frame/game_state.h"

const char* SceneName(int32_t scene) {
  switch (scene) {
    case SCENE_TITLE: return "title";
    case SCENE_PLAY: return "play";
    case SCENE_KEY_CONFIG: return "button settings";
    case SCENE_GAME_OVER: return "game over";
    case SCENE_ENDING: return "ending";
    default: return "unknown";
  }
}

void CheckpointLog::Note(int64_t frame, const char* what, const std::string& value) {
  text_ += "frame " + std::to_string(frame) + ": " + what + " " + value + "\n";
}

void CheckpointLog::Observe(int64_t frame) {
  if (first_ || gs.sceneState != scene_) Note(frame, "scene", SceneName(gs.sceneState));
  if (first_ || gs.stageNumber != stage_) Note(frame, "stage", std::to_string(gs.stageNumber));
  // Also true when the id changes while an event runs: going from 4 straight to 7 notes 7. An
  // event already active in the first frame counts, as eventActive_ starts at 0.
  const bool started = gs.eventActive != 0 && (eventActive_ == 0 || gs.eventId != event_);
  if (started) Note(frame, "event", std::to_string(gs.eventId));
  first_ = false;
  scene_ = gs.sceneState;
  stage_ = gs.stageNumber;
  eventActive_ = gs.eventActive;
  event_ = gs.eventId;
}

std::string FirstCheckpointDifference(const std::string& expected, const std::string& actual) {
  std::istringstream a(expected), b(actual);
  std::string x, y;
  for (int line = 1;; ++line) {
    const bool haveX = bool(std::getline(a, x)), haveY = bool(std::getline(b, y));
    if (!haveX && !haveY) return "";
    // Lines are compared without their line break, so a missing final newline is no difference.
    if (haveX && haveY && x == y) continue;
    return "line " + std::to_string(line) + ": expected '" + (haveX ? x : "(none)") + "', now '" +
           (haveY ? y : "(none)") + "'";
  }
}
