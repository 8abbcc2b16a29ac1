// A small additive synthesiser for the sound effects and the music: mono
// float buffers filled with enveloped tones and filtered noise. Everything is
// deterministic (noise comes from a seeded generator).
#pragma once

#include <cstdint>
#include <vector>

enum class Wave { Sine, Triangle, Square, Saw, Pulse };
enum class Filter { None, Lowpass, Highpass, Bandpass };

// Amplitude shape of one layer: a linear attack, then either a hold at full
// level (decay 0) or an exponential fall with the given time constant, and a
// short linear release at the very end so no layer ends in a click.
struct Envelope {
  double attack = 0.002;
  double decay = 0.0;
  double release = 0.01;
};

struct ToneSpec {
  Wave wave = Wave::Sine;
  double start = 0.0;   // seconds into the buffer
  double length = 0.1;  // seconds
  double freqFrom = 440.0;
  double freqTo = 440.0;  // glides exponentially from freqFrom
  double gain = 0.5;
  Envelope env;
  double duty = 0.25;         // pulse wave only
  double vibratoHz = 0.0;     // frequency wobble
  double vibratoDepth = 0.0;  // as a fraction of the frequency
  double tremoloHz = 0.0;     // amplitude wobble (0..1 depth below)
  double tremoloDepth = 0.0;
};

struct NoiseSpec {
  double start = 0.0;
  double length = 0.1;
  double gain = 0.5;
  Envelope env;
  Filter filter = Filter::Lowpass;
  double cutoffFrom = 4000.0;
  double cutoffTo = 4000.0;  // glides exponentially from cutoffFrom
  double resonance = 0.7;    // filter Q
  double grain = 0.0;        // 0 smooth .. 1 crackly (random amplitude jumps)
  double grainHz = 200.0;    // how often the grain level changes
  uint32_t seed = 1;
};

// xorshift32: the only randomness of the generator.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  uint32_t Next();
  double Uniform();  // [0, 1)
  double Signed();   // [-1, 1)

 private:
  uint32_t state_;
};

class MonoBuffer {
 public:
  MonoBuffer(int rate, double seconds);

  int Rate() const { return rate_; }
  std::vector<float>& Samples() { return samples_; }
  const std::vector<float>& Samples() const { return samples_; }

  void AddTone(const ToneSpec& spec);
  void AddNoise(const NoiseSpec& spec);
  // Feedback echo: each repeat `delay` seconds later, `feedback` times louder.
  void Echo(double delay, double feedback, int repeats);
  // One-pole low-pass over the whole buffer (softens harsh layers).
  void Soften(double cutoffHz);
  // Fades the last `seconds` to silence, so a layer cut by the buffer's end
  // does not click.
  void FadeOut(double seconds);
  // Scales so the largest magnitude becomes `peak` (a silent buffer stays).
  void Normalise(double peak);

 private:
  int rate_;
  std::vector<float> samples_;
};

// Level of an envelope at time t of a layer of the given length.
double EnvelopeLevel(const Envelope& env, double t, double length);
// One sample of a periodic wave at phase p (in cycles, any value).
double WaveSample(Wave wave, double phase, double duty);

// Topology-preserving state-variable filter, stable for any cutoff below
// half the sample rate.
class StateVariableFilter {
 public:
  void Tune(double cutoffHz, double q, int rate);
  double Process(double in, Filter kind);

 private:
  double k_ = 1.0, a1_ = 1.0, a2_ = 0.0, a3_ = 0.0;
  double ic1_ = 0.0;
  double ic2_ = 0.0;
};
