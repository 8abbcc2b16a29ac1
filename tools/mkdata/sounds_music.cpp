/*
 * Writes the piece as tables of chords and phrases and renders them into six mono buffers, one per
 * voice. Every buffer is longer than the loop by kTail, so late notes can ring out before being
 * folded onto the start. ComposeBattleMusic then filters, folds, levels and pans the voices into
 * one stereo mix. The bar numbers in LeadBar, RenderLead and RenderDrums follow the layout of
 * kChords, so a change of form must be made in all of them.
 */
#include "sounds_music.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "sounds_parts.h"

namespace {

// A step is 4410 / 44100 = 0.1 s, which makes an eighth 0.2 s, a bar 1.6 s and the 40 bars 64 s.
constexpr double kStep = static_cast<double>(kMusicSamplesPerStep) / kMusicRate;
constexpr double kBar = kStep * kMusicStepsPerBar;
constexpr double kTail = 3.0;  // seconds rendered past the loop end, then folded back

// A chord by its root (semitones above A) and quality.
struct Chord {
  int root;
  bool minor;
};
constexpr Chord Am{0, true}, F{8, false}, G{10, false}, Em{7, true}, E{7, false}, Dm{5, true};

// One chord per bar: intro, A twice, B twice, and a turn back to the top.
const Chord kChords[kMusicBars] = {Am, Am, F,  G,                 //
                                   Am, F,  G,  Em, Am, F,  G, E,  //
                                   Am, F,  G,  Em, Am, F,  G, E,  //
                                   F,  G,  Am, Am, Dm, Em, F, G,  //
                                   F,  G,  Am, Am, Dm, Em, F, G,  //
                                   Am, F,  G,  E};

// Lead phrases in eighths: semitones above A4, "-" holds, "." rests.
const char* const kMelodyA[8] = {"0 . 3 7 12 - 10 7",    "8 - 7 5 3 - 0 .",    "2 - 5 7 10 - 7 5",
                                 "7 - - - 5 . 3 2",      "0 . 3 7 12 - 15 14", "12 - 8 7 8 - 12 .",
                                 "10 - 7 10 14 - 12 10", "11 - 7 - 14 - 11 ."};
const char* const kMelodyB[8] = {"8 - - 7 8 - 12 -",     "10 - - 7 5 - 2 -",  "3 - 7 - 12 - - -",
                                 ". 12 10 12 15 - 12 -", "5 - 8 - 12 - 8 -",  "7 - 10 - 14 - 10 -",
                                 "12 - 15 - 17 - 15 12", "14 - - - 10 - 14 -"};
const char* const kMelodyOutro[4] = {"12 - - - 10 - 7 -", "8 - - - 7 - 5 -", "7 - 5 - 2 - 5 -",
                                     "11 - - - - - . ."};

// A note of the lead: when it starts and how many eighths it lasts.
struct LeadNote {
  double start;
  int eighths;
  int pitch;
};

// Adds the notes of one bar of a phrase starting at `barStart`.
template <typename Sink>
void ParseBar(const char* bar, double barStart, Sink&& sink) {
  // A note waits in `pending` until the next pitch, rest or end of the bar settles its length: in
  // "0 . 3 7 12 - 10 7" the 12 starts at slot 4 and lasts two eighths. Nothing carries over
  // between bars, so a "-" at the head of a bar or after a rest has no effect.
  std::istringstream in(bar);
  std::string token;
  LeadNote pending{0, 0, 0};
  bool open = false;
  for (int slot = 0; in >> token; ++slot) {
    if (token == "-") {
      if (open) ++pending.eighths;
      continue;
    }
    if (open) sink(pending);
    open = token != ".";
    if (open) pending = {barStart + slot * 2 * kStep, 1, std::atoi(token.c_str())};
  }
  if (open) sink(pending);
}

// Bar 13 takes kMelodyA[1], for example. `bar` must stay below kMusicBars, because the outro index
// does not wrap.
const char* LeadBar(int bar) {
  if (bar < 4) return nullptr;
  if (bar < 20) return kMelodyA[(bar - 4) % 8];
  if (bar < 36) return kMelodyB[(bar - 20) % 8];
  return kMelodyOutro[bar - 36];
}

void RenderLead(MonoBuffer& lead, MonoBuffer& low) {
  for (int bar = 0; bar < kMusicBars; ++bar) {
    const char* text = LeadBar(bar);
    if (!text) continue;
    // The second pass of A and of B gets a triangle an octave down, in its own buffer so that it
    // can be filtered and panned apart from the lead.
    bool doubled = (bar >= 12 && bar < 20) || (bar >= 28 && bar < 36);
    ParseBar(text, bar * kBar, [&](const LeadNote& n) {
      ToneSpec t;
      t.wave = Wave::Pulse;
      t.duty = 0.25;
      t.start = n.start;
      t.length = n.eighths * 2 * kStep * 0.95;
      t.freqFrom = t.freqTo = NoteHz(n.pitch);
      t.gain = 0.5;
      t.env.attack = 0.01;
      t.env.release = 0.04;
      t.vibratoHz = 5.5;
      t.vibratoDepth = 0.004;
      lead.AddTone(t);
      if (doubled) {
        t.wave = Wave::Triangle;
        t.freqFrom = t.freqTo = NoteHz(n.pitch - 12);
        t.gain = 0.7;
        low.AddTone(t);
      }
    });
  }
}

void RenderBass(MonoBuffer& bass) {
  static const int kOctave[8] = {0, 0, 12, 0, 0, 0, 12, 0};
  for (int bar = 0; bar < kMusicBars; ++bar) {
    for (int e = 0; e < 8; ++e) {
      // For Am the root is 0, so -36 gives 55 Hz and the raised notes 110 Hz.
      double f = NoteHz(kChords[bar].root - 36 + kOctave[e]);
      Tone(bass, Wave::Saw, bar * kBar + e * 2 * kStep, 2 * kStep * 0.9, f, f, 0.5, 0.12, 0.004);
    }
  }
}

void RenderChords(MonoBuffer& chords) {
  for (int bar = 0; bar < kMusicBars; ++bar) {
    const Chord& c = kChords[bar];
    // For E these are 7, 11 and 14, which the wrap below turns into -5, -1 and -10, leaving the
    // fifth as the lowest note.
    const int tones[3] = {c.root, c.root + (c.minor ? 3 : 4), c.root + 7};
    for (int tone : tones) {
      // Keep the voicing between A3 and G#4.
      double f = NoteHz((tone % 12) - 12);
      Tone(chords, Wave::Triangle, bar * kBar, kBar, f, f, 0.06, 0.0, 0.15);
      if (bar < 2) continue;
      for (int s = 2; s < kMusicStepsPerBar; s += 4)
        Tone(chords, Wave::Square, bar * kBar + s * kStep, 0.09, f, f, 0.12, 0.05);
    }
  }
}

void Kick(MonoBuffer& b, double t) {
  Tone(b, Wave::Sine, t, 0.25, 160, 45, 1.0, 0.07, 0.001);
  Click(b, t, 0.3, 101);
}

void Snare(MonoBuffer& b, double t, double gain) {
  Noise(b, Filter::Bandpass, t, 0.2, 1800, 1800, gain * 2.2, 0.06, 0.8, 102);
  Tone(b, Wave::Sine, t, 0.1, 190, 160, gain * 0.4, 0.04, 0.001);
}

void RenderDrums(MonoBuffer& drums, MonoBuffer& hats) {
  static const int kSections[] = {0, 4, 12, 20, 28, 36};
  for (int bar : kSections)
    Noise(hats, Filter::Highpass, bar * kBar, 1.5, 5000, 5000, 1.2, 0.5, 0.7, 103);
  for (int bar = 0; bar < kMusicBars; ++bar) {
    double t0 = bar * kBar;
    bool full = bar >= 2;
    bool fill = bar == kMusicBars - 1 || bar == 19 || bar == 35;
    for (int s = 0; s < kMusicStepsPerBar; ++s) {
      double t = t0 + s * kStep;
      bool kick = s == 0 || s == 8 || (full && (s == 10 || (bar % 2 == 1 && s == 14)));
      bool snare = full && (s == 4 || s == 12);
      // In a fill the second half of the bar drops the usual pattern for hits on steps 8, 10 and
      // 12 to 15. Steps 13, 14 and 15 then climb through gains of 0.7, 0.8 and 0.9.
      if (fill && s >= 8) snare = s == 8 || s == 10 || s >= 12;
      if (kick) Kick(drums, t);
      if (snare) Snare(drums, t, fill && s > 12 ? 0.6 + 0.1 * (s - 12) : 1.0);
      if (s % 2 == 0) {
        bool open = full && s % 8 == 6;
        // The seed depends on the step alone, so hats differ within a bar but repeat from bar to
        // bar.
        Noise(hats, Filter::Highpass, t, open ? 0.2 : 0.05, 7000, 7000, 0.5, open ? 0.06 : 0.012,
              0.7, 104 + static_cast<uint32_t>(s));
      }
    }
  }
}

// Folds what was rendered past the loop end back onto its start.
void FoldLoop(MonoBuffer& b) {
  // One pass folds the tail once, so it must not be longer than the loop. The 3 s tail lands on
  // the first 132300 samples.
  auto& s = b.Samples();
  for (size_t i = kMusicFrames; i < s.size(); ++i) s[i - kMusicFrames] += s[i];
  s.resize(kMusicFrames);
}

// Echo that wraps around the loop, so the repeats of the last notes sound
// at the top of the next pass.
void LoopEcho(MonoBuffer& b, double delay, double feedback, int repeats) {
  auto& s = b.Samples();
  // Repeats are taken from this copy, so they do not echo one another. For the lead they fall
  // 13230, 26460 and 39690 samples later at 0.3, 0.09 and 0.027. The buffer must already be cut to
  // the loop length, since the index wraps at its size.
  std::vector<float> dry = s;
  size_t d = static_cast<size_t>(delay * kMusicRate);
  double level = 1.0;
  for (int r = 1; r <= repeats; ++r) {
    level *= feedback;
    for (size_t i = 0; i < dry.size(); ++i)
      s[(i + d * static_cast<size_t>(r)) % dry.size()] += static_cast<float>(level * dry[i]);
  }
}

}  // namespace

std::vector<float> ComposeBattleMusic() {
  const double seconds = static_cast<double>(kMusicFrames) / kMusicRate + kTail;
  MonoBuffer bass(kMusicRate, seconds), chords(kMusicRate, seconds), lead(kMusicRate, seconds),
      low(kMusicRate, seconds), drums(kMusicRate, seconds), hats(kMusicRate, seconds);
  RenderBass(bass);
  RenderChords(chords);
  RenderLead(lead, low);
  RenderDrums(drums, hats);
  // Filtering comes before folding: the filter starts from silence at sample 0, which on a folded
  // loop would leave a break at the seam.
  bass.Soften(900);
  chords.Soften(2500);
  lead.Soften(5000);
  low.Soften(2000);
  struct Voice {
    MonoBuffer* buffer;
    double level, left, right;
  };
  const Voice voices[] = {{&bass, 0.35, 1.0, 1.0},  {&chords, 0.2, 0.8, 0.5},
                          {&lead, 0.28, 0.55, 0.8}, {&low, 0.12, 0.7, 0.6},
                          {&drums, 0.45, 1.0, 1.0}, {&hats, 0.12, 0.5, 0.85}};
  for (const Voice& v : voices) {
    // Folding and the echo both add signal and can raise the peak, so the level is set after them.
    FoldLoop(*v.buffer);
    if (v.buffer == &lead) LoopEcho(lead, 3 * kStep, 0.3, 3);
    v.buffer->Normalise(v.level);
  }
  std::vector<float> out(static_cast<size_t>(kMusicFrames) * 2, 0.0f);
  for (const Voice& v : voices) {
    const auto& s = v.buffer->Samples();
    for (size_t i = 0; i < s.size(); ++i) {
      out[2 * i] += static_cast<float>(s[i] * v.left);
      out[2 * i + 1] += static_cast<float>(s[i] * v.right);
    }
  }
  // The summed voices may pass full scale. A single factor for both channels brings the peak to
  // 0.89 and keeps the stereo balance.
  float top = 0.0f;
  for (float x : out) top = std::max(top, std::fabs(x));
  if (top > 0.0f)
    for (float& x : out) x *= 0.89f / top;
  return out;
}
