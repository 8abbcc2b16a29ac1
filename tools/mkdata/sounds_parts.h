// Building blocks of the sound effects: a few recognisable gestures (thud,
// click, clang, whoosh, explosion, arpeggio...) drawn on a MonoBuffer.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "sounds_synth.h"

// Frequency of a note `semitones` above (or below) A4 = 440 Hz.
double NoteHz(double semitones);

// A plain enveloped tone gliding from f0 to f1; decay 0 holds the level.
void Tone(MonoBuffer& b, Wave w, double start, double len, double f0, double f1, double gain,
          double decay, double attack = 0.002);
// Filtered noise whose cutoff glides from c0 to c1.
void Noise(MonoBuffer& b, Filter f, double start, double len, double c0, double c1, double gain,
           double decay, double q = 0.7, uint32_t seed = 1, double grain = 0.0);

// A low body blow: a falling sine with a little noise on top.
void Thud(MonoBuffer& b, double start, double gain, double pitch = 140.0);
// A dry tick, a few milliseconds of bright noise.
void Click(MonoBuffer& b, double start, double gain, uint32_t seed);
// Struck metal: inharmonic partials above `base`, ringing for `ring` seconds.
void Clang(MonoBuffer& b, double start, double base, double ring, double gain);
// Knuckles on wood: a hollow resonance with a short thump.
void Knock(MonoBuffer& b, double start, double gain);
// Air moving past: band-passed noise sweeping c0 -> c1, swelling and fading.
void Whoosh(MonoBuffer& b, double start, double len, double c0, double c1, double gain,
            uint32_t seed);
// A blast: a low boom, a crackling noise body and a fading rumble.
void Explosion(MonoBuffer& b, double start, double len, double gain, uint32_t seed);
// Broken pieces falling: `count` short clinks or crumbs spread over `len`.
void Debris(MonoBuffer& b, double start, double len, int count, double lowHz, double highHz,
            double gain, uint32_t seed);
// Notes (semitones above A4) one after another, `step` seconds apart.
void Arpeggio(MonoBuffer& b, Wave w, double start, double step, std::initializer_list<double> notes,
              double gain, double decay);
