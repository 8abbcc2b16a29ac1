// The last stage of the game's sound output: the mixer adds every voice at
// a fraction of its volume (`HEADROOM`), so that many loud sounds at once
// stay inside 16 bits, and this stage brings the sum back to its level and
// turns peaks down smoothly instead of letting them clip. It looks a short
// way ahead (a fixed delay line), so the gain is already down when a peak
// arrives, and lets it back up slowly. It works in place on interleaved
// 16-bit stereo, allocates nothing and costs a few operations a sample.
#pragma once

#include <cstdint>

class OutputLimiter {
 public:
  // The mixer plays every voice and the music at 1 / HEADROOM of their
  // volume; the limiter multiplies by HEADROOM again.
  static constexpr int HEADROOM = 4;
  // The loudest sample the limiter lets out (about -1 dB below full scale).
  static constexpr float CEILING = 29000.0f;

  explicit OutputLimiter(int sampleRate = 44100);
  // `frames` stereo frames of `samples`, replaced by the limited output
  // (delayed by LOOKAHEAD frames).
  void Process(int16_t* samples, int frames);
  // The current gain reduction: 1 when nothing is being limited.
  float Gain() const { return gain; }

  static constexpr int LOOKAHEAD = 64;  // 1.5 ms at 44.1 kHz

 private:
  float left[LOOKAHEAD] = {};
  float right[LOOKAHEAD] = {};
  float need[LOOKAHEAD];  // the gain each delayed frame needs to stay under the ceiling
  int position = 0;
  float gain = 1.0f;
  float attack;   // share of the distance to a lower gain closed each frame
  float release;  // share of the distance to a higher gain closed each frame
};
