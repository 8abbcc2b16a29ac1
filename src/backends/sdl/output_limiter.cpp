#include "backends/sdl/output_limiter.h"

#include <algorithm>
#include <cmath>
#include <iterator>

OutputLimiter::OutputLimiter(int sampleRate) {
  std::fill(std::begin(need), std::end(need), 1.0f);
  // Down to within 1% of a new peak's gain inside the look-ahead; back up
  // with a time constant of 80 ms, slow enough not to pump audibly.
  attack = 1.0f - std::pow(0.01f, 1.0f / LOOKAHEAD);
  release = 1.0f - std::exp(-1.0f / (0.080f * float(sampleRate > 0 ? sampleRate : 44100)));
}

void OutputLimiter::Process(int16_t* samples, int frames) {
  for (int i = 0; i < frames; ++i) {
    const float l = float(samples[2 * i]) * HEADROOM;
    const float r = float(samples[2 * i + 1]) * HEADROOM;
    const float peak = std::max(std::fabs(l), std::fabs(r));
    // The frame that leaves the delay line now, replaced by the new one.
    const float outL = left[position], outR = right[position], outNeed = need[position];
    left[position] = l;
    right[position] = r;
    need[position] = peak > CEILING ? CEILING / peak : 1.0f;
    position = (position + 1) % LOOKAHEAD;

    float lowest = 1.0f;
    for (float n : need) lowest = std::min(lowest, n);
    gain += (lowest - gain) * (lowest < gain ? attack : release);
    // The smoothing nearly always has the gain down in time; this keeps
    // the rare steep peak under the ceiling too.
    const float g = std::min(gain, outNeed);
    samples[2 * i] = int16_t(std::lrint(outL * g));
    samples[2 * i + 1] = int16_t(std::lrint(outR * g));
  }
}
