// Pacing for a host that calls the frame loop back at the display's rate (a
// browser's animation frames, at 50, 60, 120, 144 Hz...): at each callback,
// how many game frames are due, so that the game runs 60 updates a second
// whatever the refresh. Frame n is due at start + n / 60 s, the same absolute
// schedule as FramePacer.
//
// A frame counts as due up to EARLY_MS before its time, so that callbacks
// at 60 Hz that wobble about the schedule run exactly one frame each. A host
// that falls behind runs up to `maxCatchUp` frames in one callback; further
// behind (a hidden tab, a debugger) the schedule starts again from now
// rather than racing through the missed frames.
#pragma once

#include <cstdint>

class CallbackPacer {
 public:
  static constexpr double EARLY_MS = 4.0;

  // Frames to run at a callback at `nowMs` (a monotonic clock in ms).
  int FramesDue(double nowMs);
  int maxCatchUp = 5;
  // Fewer than 60: the game runs slower (its game speed setting). A change
  // starts the schedule again at the next callback.
  void SetFramesPerSecond(int fps);

 private:
  bool started = false;
  double startMs = 0.0;
  int64_t frames = 0;  // frames run since start
  double framesPerSecond = 60.0;
};
