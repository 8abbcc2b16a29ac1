/*
 * Turns short argument lists into layers that MonoBuffer adds to whatever it already holds. Tone
 * and Noise fill in the specs, and most of the larger gestures are stacks of those two; Whoosh
 * builds its own spec because it needs a slow swell. Noise seeds are fixed or passed in, so the
 * same calls give the same sound.
 */
#include "sounds_parts.h"

#include <algorithm>
#include <cmath>

double NoteHz(double semitones) { return 440.0 * std::pow(2.0, semitones / 12.0); }

void Tone(MonoBuffer& b, Wave w, double start, double len, double f0, double f1, double gain,
          double decay, double attack) {
  // The release is capped at 0.3 of the length so that very short sounds keep a body: a length of
  // 0.012 s gets 0.0036 s, not 0.01.
  const Envelope env{.attack = attack, .decay = decay, .release = std::min(0.01, len * 0.3)};
  b.AddTone({.wave = w,
             .start = start,
             .length = len,
             .freqFrom = f0,
             .freqTo = f1,
             .gain = gain,
             .env = env});
}

void Noise(MonoBuffer& b, Filter f, double start, double len, double c0, double c1, double gain,
           double decay, double q, uint32_t seed, double grain) {
  const Envelope env{.attack = 0.002, .decay = decay, .release = std::min(0.01, len * 0.3)};
  b.AddNoise({.start = start,
              .length = len,
              .gain = gain,
              .env = env,
              .filter = f,
              .cutoffFrom = c0,
              .cutoffTo = c1,
              .resonance = q,
              .grain = grain,
              .grainHz = 120.0,
              .seed = seed});
}

void Thud(MonoBuffer& b, double start, double gain, double pitch) {
  Tone(b, Wave::Sine, start, 0.22, pitch, pitch * 0.35, gain, 0.06);
  Noise(b, Filter::Lowpass, start, 0.06, 1800, 300, gain * 0.5, 0.02, 0.7, 77);
}

void Click(MonoBuffer& b, double start, double gain, uint32_t seed) {
  Noise(b, Filter::Highpass, start, 0.012, 3000, 3000, gain, 0.003, 0.7, seed);
}

void Clang(MonoBuffer& b, double start, double base, double ring, double gain) {
  static const double kRatios[] = {1.0, 2.76, 5.40, 8.93};
  static const double kLevels[] = {1.0, 0.6, 0.4, 0.25};
  // Higher partials die sooner: with `ring` at 1 the decays are 1, 0.63, 0.45 and 0.36 s. By the
  // end of the tone, at three times `ring`, the lowest has fallen to about 5%.
  for (int i = 0; i < 4; ++i) {
    double f = base * kRatios[i];
    Tone(b, Wave::Sine, start, ring * 3.0, f, f * 0.998, gain * kLevels[i], ring / (1.0 + i * 0.6),
         0.001);
  }
  Noise(b, Filter::Highpass, start, 0.02, 4000, 4000, gain * 0.6, 0.005, 0.7, 31);
}

void Knock(MonoBuffer& b, double start, double gain) {
  Tone(b, Wave::Sine, start, 0.12, 190, 150, gain, 0.03, 0.001);
  Noise(b, Filter::Bandpass, start, 0.08, 850, 700, gain * 1.6, 0.018, 5.0, 13);
}

void Whoosh(MonoBuffer& b, double start, double len, double c0, double c1, double gain,
            uint32_t seed) {
  // Swells in over a third of its length and fades out slowly.
  const Envelope env{.attack = len * 0.35, .decay = len * 0.3, .release = len * 0.2};
  // The release begins at 0.8 of the length, when the decay has already brought the level down to
  // about 0.22.
  b.AddNoise({.start = start,
              .length = len,
              .gain = gain,
              .env = env,
              .filter = Filter::Bandpass,
              .cutoffFrom = c0,
              .cutoffTo = c1,
              .resonance = 1.6,
              .seed = seed});
}

void Explosion(MonoBuffer& b, double start, double len, double gain, uint32_t seed) {
  Tone(b, Wave::Sine, start, len * 0.6, 90, 28, gain, len * 0.18, 0.003);
  Noise(b, Filter::Lowpass, start, len, 3500, 120, gain * 1.4, len * 0.22, 0.9, seed, 0.5);
  // The next seed keeps the rumble from repeating the body's noise. It ends 0.05 s after `len`,
  // and whatever passes the buffer's end is cut.
  Noise(b, Filter::Lowpass, start + 0.05, len, 400, 80, gain * 0.8, len * 0.35, 0.7, seed + 1);
}

void Debris(MonoBuffer& b, double start, double len, int count, double lowHz, double highHz,
            double gain, uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    // The product of two draws crowds the pieces towards the start; the average delay is a quarter
    // of `len`.
    double t = start + len * rng.Uniform() * rng.Uniform();
    // Spreads evenly by ratio, not by Hz: between 500 and 2000 a draw of 0.5 gives 1000. Both
    // limits must be above zero.
    double f = lowHz * std::pow(highHz / lowHz, rng.Uniform());
    double g = gain * (0.4 + 0.6 * rng.Uniform());
    Noise(b, Filter::Bandpass, t, 0.05, f, f, g * 3.0, 0.012, 6.0, seed * 31 + i);
  }
}

void Arpeggio(MonoBuffer& b, Wave w, double start, double step, std::initializer_list<double> notes,
              double gain, double decay) {
  double t = start;
  for (double n : notes) {
    double f = NoteHz(n);
    // The extra three decays let a note ring on under the ones that follow.
    Tone(b, w, t, step + decay * 3.0, f, f, gain, decay, 0.003);
    t += step;
  }
}
