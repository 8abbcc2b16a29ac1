/*
 * Renders tones and filtered noise into a mono float buffer whose length is fixed at construction.
 * AddTone and AddNoise clip a layer to the buffer with LayerRange, then build it sample by sample
 * from a wave or random source, an envelope and, for noise, a filter, adding the result to what is
 * there. Echo, Soften, FadeOut and Normalise rework the whole buffer in place, so they affect the
 * layers added before them and their order matters.
 */
#include "sounds_synth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Exponential glide between two positive values, t in 0..1.
double Glide(double from, double to, double t) {
  // A ratio needs both ends above zero, so other values glide in a straight line. Halfway from 160
  // to 45 gives about 85, not 102.5.
  if (from <= 0.0 || to <= 0.0) return from + (to - from) * t;
  return from * std::pow(to / from, t);
}

// The sample range [first, last) a layer covers inside a buffer of n samples.
void LayerRange(double start, double length, int rate, size_t n, size_t& first, size_t& last) {
  // Clamping comes before the cast because a negative double cannot be converted to size_t. A
  // layer starting before 0 is entered partway through, as the callers still measure t from its
  // real start.
  double a = std::max(0.0, start) * rate;
  double b = std::max(0.0, start + length) * rate;
  first = std::min(n, static_cast<size_t>(a));
  last = std::min(n, static_cast<size_t>(b));
}

}  // namespace

// A xorshift step. A state of zero would stay zero, so the state must never be zero.
uint32_t Rng::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// Keeps the upper 24 bits and divides by 2^24, so 1.0 is never reached.
double Rng::Uniform() { return (Next() >> 8) / 16777216.0; }

double Rng::Signed() { return Uniform() * 2.0 - 1.0; }

double EnvelopeLevel(const Envelope& env, double t, double length) {
  if (t < 0.0 || t >= length) return 0.0;
  double level = 1.0;
  if (env.attack > 0.0 && t < env.attack) {
    level = t / env.attack;
  } else if (env.decay > 0.0) {
    // Counting from the end of the attack makes the two stages meet at 1. With attack 0.002 and
    // decay 0.06, t = 0.062 gives about 0.37.
    level = std::exp(-(t - env.attack) / env.decay);
  }
  double left = length - t;
  if (env.release > 0.0 && left < env.release) level *= left / env.release;
  return level;
}

double WaveSample(Wave wave, double phase, double duty) {
  double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(2.0 * kPi * p);
    case Wave::Triangle: return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
    case Wave::Square: return p < 0.5 ? 1.0 : -1.0;
    case Wave::Saw: return 2.0 * p - 1.0;
    // At duty 0.25 the levels are 1.5 and -0.5, so this wave peaks above 1.
    case Wave::Pulse: return (p < duty ? 1.0 : -1.0) + (1.0 - 2.0 * duty);  // no DC offset
  }
  return 0.0;
}

void StateVariableFilter::Tune(double cutoffHz, double q, int rate) {
  // The tangent runs off to infinity at half the sample rate, so the cutoff stops at 0.45 of it.
  // Tune must run before the first Process call.
  double fc = std::clamp(cutoffHz, 10.0, rate * 0.45);
  double g = std::tan(kPi * fc / rate);
  k_ = 1.0 / std::max(0.05, q);
  a1_ = 1.0 / (1.0 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

double StateVariableFilter::Process(double in, Filter kind) {
  if (kind == Filter::None) return in;
  const double k = k_, a1 = a1_, a2 = a2_, a3 = a3_;
  double v3 = in - ic2_;
  double v1 = a1 * ic1_ + a2 * v3;
  double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  // The state moves on by one sample here, so call this once per sample.
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  switch (kind) {
    case Filter::Lowpass: return v2;
    case Filter::Bandpass: return v1;
    case Filter::Highpass: return in - k * v1 - v2;
    case Filter::None: break;
  }
  return in;
}

MonoBuffer::MonoBuffer(int rate, double seconds)
    : rate_(rate), samples_(static_cast<size_t>(std::max(0.0, seconds) * rate), 0.0f) {}

void MonoBuffer::AddTone(const ToneSpec& spec) {
  size_t first = 0, last = 0;
  LayerRange(spec.start, spec.length, rate_, samples_.size(), first, last);
  double phase = 0.0;
  for (size_t i = first; i < last; ++i) {
    double t = static_cast<double>(i) / rate_ - spec.start;
    double f = spec.freqFrom == spec.freqTo ? spec.freqFrom
                                            : Glide(spec.freqFrom, spec.freqTo, t / spec.length);
    if (spec.vibratoDepth > 0.0)
      f *= 1.0 + spec.vibratoDepth * std::sin(2.0 * kPi * spec.vibratoHz * t);
    double amp = spec.gain * EnvelopeLevel(spec.env, t, spec.length);
    if (spec.tremoloDepth > 0.0)
      amp *= 1.0 - spec.tremoloDepth * 0.5 * (1.0 + std::sin(2.0 * kPi * spec.tremoloHz * t));
    samples_[i] += static_cast<float>(amp * WaveSample(spec.wave, phase, spec.duty));
    // Adding up the phase keeps the wave continuous while glide and vibrato change the frequency.
    phase += f / rate_;
  }
}

void MonoBuffer::AddNoise(const NoiseSpec& spec) {
  size_t first = 0, last = 0;
  LayerRange(spec.start, spec.length, rate_, samples_.size(), first, last);
  Rng rng(spec.seed);
  StateVariableFilter filter;
  double grainLevel = 1.0;
  // Starting at 1 makes the first sample draw a level at once when grain is on.
  double grainPhase = 1.0;
  for (size_t i = first; i < last; ++i) {
    double t = static_cast<double>(i) / rate_ - spec.start;
    // The filter is retuned every 16 samples: a sweep needs no finer steps.
    if ((i - first) % 16 == 0)
      filter.Tune(Glide(spec.cutoffFrom, spec.cutoffTo, t / spec.length), spec.resonance, rate_);
    double x = filter.Process(rng.Signed(), spec.filter);
    if (spec.grain > 0.0) {
      grainPhase += spec.grainHz / rate_;
      if (grainPhase >= 1.0) {
        grainPhase -= 1.0;
        double r = rng.Uniform();
        // Cubing r favours low levels, with occasional loud grains: grain 0.5 and r 0.5 give 0.56.
        grainLevel = 1.0 - spec.grain * (1.0 - r * r * r);
      }
      x *= grainLevel;
    }
    samples_[i] += static_cast<float>(spec.gain * EnvelopeLevel(spec.env, t, spec.length) * x);
  }
}

void MonoBuffer::Echo(double delay, double feedback, int repeats) {
  size_t step = static_cast<size_t>(delay * rate_);
  if (step == 0) return;
  // Repeats read this copy, so each is a plain delayed one at feedback to the power r. Those past
  // the end are dropped.
  std::vector<float> dry = samples_;
  double level = 1.0;
  for (int r = 1; r <= repeats; ++r) {
    level *= feedback;
    size_t offset = step * static_cast<size_t>(r);
    for (size_t i = 0; i + offset < samples_.size(); ++i)
      samples_[i + offset] += static_cast<float>(level * dry[i]);
  }
}

void MonoBuffer::Soften(double cutoffHz) {
  // One-pole low-pass: y moves this share of the way to each sample, about 0.12 for 900 Hz at
  // 44100.
  double a = 1.0 - std::exp(-2.0 * kPi * cutoffHz / rate_);
  double y = 0.0;
  for (float& s : samples_) {
    y += a * (s - y);
    s = static_cast<float>(y);
  }
}

void MonoBuffer::FadeOut(double seconds) {
  size_t n = std::min(samples_.size(), static_cast<size_t>(seconds * rate_));
  // Runs backwards from the last sample, which becomes 0; with n = 4 the final samples are scaled
  // by 0.75, 0.5, 0.25 and 0.
  for (size_t i = 0; i < n; ++i) samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / n;
}

void MonoBuffer::Normalise(double peak) {
  float top = 0.0f;
  for (float s : samples_) top = std::max(top, std::fabs(s));
  // A silent buffer stays as it is, since the gain would divide by zero.
  if (top <= 0.0f) return;
  float k = static_cast<float>(peak / top);
  for (float& s : samples_) s *= k;
}
