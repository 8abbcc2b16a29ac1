// The sound-effect manifest of the data set: every effect the game loads,
// with its handle index, file name and the recipe that synthesises it.
#pragma once

#include <span>

#include "sounds_synth.h"

enum class SoundFormat { Packed, Wav, Mp3 };  // .pkd (WAV inside), .wav, .mp3

struct EffectRecipe {
  int index;         // sound-effect handle index
  const char* name;  // file stem, e.g. "SE_TEXT_PUSH"
  SoundFormat format;
  double seconds;  // length of the buffer
  double peak;     // loudest sample after normalising (0..1)
  void (*make)(MonoBuffer&);
};

// Sample rate of every effect (mono).
constexpr int kEffectRate = 22050;

std::span<const EffectRecipe> EffectRecipes();
// "pkd", "wav" or "mp3".
const char* FormatExtension(SoundFormat format);
