/*
 * Turns callback times into frame counts, measured from a fixed start so that rounding does not
 * build up.
 */
#include "backends/sdl/callback_pacer.h"

#include <cmath>

int CallbackPacer::FramesDue(double nowMs) {
  if (!started || nowMs < startMs) {
    started = true;
    startMs = nowMs;
    frames = 0;
  }
  // Frames 0..due-1 have come (or are within EARLY_MS).
  const int64_t due = int64_t(std::floor((nowMs - startMs + EARLY_MS) * framesPerSecond / 1000.0)) + 1;
  // At 60 fps, 16 ms after the start gives floor(1.2) + 1 = 2 due, hence one after the first.
  const int64_t behind = due - frames;
  if (behind > maxCatchUp) {
    startMs = nowMs;
    frames = 1;
    return 1;
  }
  if (behind <= 0) return 0;
  frames = due;
  return int(behind);
}

void CallbackPacer::SetFramesPerSecond(int fps) {
  const double wanted = fps > 0 ? double(fps) : 60.0;
  if (wanted == framesPerSecond) return;
  framesPerSecond = wanted;
  started = false;
}
