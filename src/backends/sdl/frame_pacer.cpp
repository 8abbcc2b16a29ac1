#include "backends/sdl/frame_pacer.h"

void FramePacer::Reset(int64_t now) {
  start = now;
  frame = 0;
}

int64_t FramePacer::Deadline(int64_t n) const {
  // Split n into whole seconds and a remainder so that n * ticks never overflows.
  return start + (n / 60) * ticksPerSecond + (n % 60) * ticksPerSecond / 60;
}

int64_t FramePacer::NextWait(int64_t now) {
  ++frame;
  int64_t due = Deadline(frame);
  if (now - due > int64_t(maxCatchUp) * ticksPerSecond / 60) {
    // A stall (a dragged window, a debugger): start a new schedule here
    // rather than racing through the missed frames.
    Reset(now);
    return now;
  }
  return due;
}
