// The journey bot: plays the game from the title to the ending by reading
// the game state each frame and choosing the keys a player would press.
// It only reads the state; everything reaches the game as key presses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field_paths.h"

// The keys held in one frame.
struct BotKeys {
  bool up = false, down = false, left = false, right = false;
  bool attract = false;  // X
  bool reflect = false;  // Z
  bool pause = false;    // Space
};

class JourneyBot {
 public:
  // The keys of the next frame, chosen from the state the last frame left.
  BotKeys Decide();
  // The ending was seen and the title is back.
  bool Finished() const { return finished_; }
  // A line on why the bot stopped trying, empty while it plays on.
  const std::string& GaveUp() const { return gaveUp_; }
  // Stage changes, events and the like, one line each, frame first.
  std::vector<std::string> log;
  // Every this many frames a line on where Ruka is and what she does; 0 none.
  int trace = 0;

 private:
  // Scenes.
  void OnTitle();
  void OnPlay();
  void ReadMessage();
  void Navigate();
  void FightBoss();
  // Parts of the walk.
  bool LookAfterCompanion();
  void WalkTo(FieldPoint goal, float arrive);
  void SteerToward(FieldPoint p);
  void GuardAgainstThreats();
  bool RouteGoal(FieldPoint& goal, bool& exitNeedsParty, int& exitSlot);
  void WaitOnExit(int exitSlot);
  // A key pressed for one frame and released the next.
  void Tap(bool BotKeys::*key);
  void Note(const std::string& line);
  void TrackProgress();

  BotKeys keys_, last_;
  int64_t frame_ = -1;
  bool sawEnding_ = false, finished_ = false;
  int64_t endingSince_ = 0;
  std::string gaveUp_;
  // What the log has seen.
  int lastScene_ = -1, lastStage_ = -1, lastEvent_ = -1;
  int64_t stageSince_ = 0;
  // The current walk.
  std::vector<FieldPoint> walk_;
  size_t walkNext_ = 0;
  FieldPoint walkGoal_{-1.0f, -1.0f};
  int64_t walkPlanned_ = -1000;
  FieldPoint lastPos_{0.0f, 0.0f};
  int64_t stillSince_ = 0;
  std::vector<int> avoid_;
  bool waitingForCompanion_ = false;
  int64_t companionGoneSince_ = -1;
  FieldPoint companionLastPos_{0.0f, 0.0f};
  int64_t companionStillSince_ = 0;
  bool callingOffWall_ = false;
  int64_t onExitSince_ = -1;
  int pageTaps_ = 0, pageEntry_ = -1;
  int gameOvers_ = 0;
  int bossStuns_ = 0, lastBossHp_ = -1;
  int64_t lastStatus_ = 0;
};
