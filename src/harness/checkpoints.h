// The milestones of a run, one line each as they happen: a scene shown
// (title, play, game over, ending...), a stage entered, an event started.
// Kept beside a golden replay, they show in words where a re-recorded run
// went otherwise ("frame 5120: stage 3" moved to frame 5188).
#pragma once

#include <cstdint>
#include <string>

class CheckpointLog {
 public:
  // Notes what changed in the game state since the last frame observed;
  // the first frame notes the scene and stage the run starts in.
  void Observe(int64_t frame);
  const std::string& Text() const { return text_; }

 private:
  void Note(int64_t frame, const char* what, const std::string& value);

  bool first_ = true;
  int32_t scene_ = 0, stage_ = 0, eventActive_ = 0, event_ = -1;
  std::string text_;
};

// The name of a scene state as the checkpoints write it.
const char* SceneName(int32_t scene);

// The first line where `expected` and `actual` differ, as "line N: expected
// '...', now '...'" (a missing line reads "(none)"); empty when they agree.
std::string FirstCheckpointDifference(const std::string& expected, const std::string& actual);
