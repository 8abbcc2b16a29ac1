// Frame pacing by absolute deadlines: frame n is due at start + n / fps s, in
// ticks of a high-resolution counter. Deadlines are computed from the start,
// never accumulated, so rounding does not drift. A loop that falls behind
// runs its next frames without waiting to catch up, but at most
// `maxCatchUp` frames; beyond that the schedule restarts from now.
#pragma once

#include <cstdint>

struct FramePacer {
  int64_t ticksPerSecond = 1000;
  int64_t framesPerSecond = 60;  // fewer: the game runs slower
  int64_t start = 0;  // tick of frame 0
  int64_t frame = 0;  // frames since start
  int maxCatchUp = 5;

  void Reset(int64_t now);
  // Tick at which frame n of the current schedule is due.
  int64_t Deadline(int64_t n) const;
  // Called when a frame has been presented at `now`: returns the tick to wait
  // until before the next frame starts (`now` or earlier: no wait).
  int64_t NextWait(int64_t now);
};
