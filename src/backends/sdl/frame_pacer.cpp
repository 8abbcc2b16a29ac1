#include "backends/sdl/frame_pacer.h"

void FramePacer::Reset(int64_t now) {
  start = now;
  frame = 0;
}

int64_t FramePacer::Deadline(int64_t n) const {
  // Split n into whole seconds and a remainder so that n * ticks never overflows.
  const int64_t fps = framesPerSecond > 0 ? framesPerSecond : 60;
  return start + (n / fps) * ticksPerSecond + (n % fps) * ticksPerSecond / fps;
}

int64_t FramePacer::NextWait(int64_t now) {
  ++frame;
  int64_t due = Deadline(frame);
  if (now - due >
      int64_t(maxCatchUp) * ticksPerSecond / (framesPerSecond > 0 ? framesPerSecond : 60)) {
    // A stall (a dragged window, a debugger): start a new schedule here
    // rather than racing through the missed frames.
    Reset(now);
    return now;
  }
  return due;
}
