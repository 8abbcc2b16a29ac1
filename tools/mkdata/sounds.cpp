/*
 * Renders the effect recipes one after another, then the battle music, and writes each as a file
 * below the given data folder. The first failure ends the run with false, so later sounds are not
 * made. Encoder errors are printed here with the path, while a failed write is only passed up as
 * false.
 */
#include <cstdio>
#include <string>

#include "mkdata.h"
#include "output_file.h"
#include "sounds_effects.h"
#include "sounds_encode.h"
#include "sounds_music.h"

namespace {

bool WriteEffect(const std::string& folder, const EffectRecipe& recipe) {
  MonoBuffer buffer(kEffectRate, recipe.seconds);
  recipe.make(buffer);
  // The fade comes before the scaling, so the peak is set on the faded samples.
  buffer.FadeOut(0.005);
  buffer.Normalise(recipe.peak);
  std::string path = folder + recipe.name + "." + FormatExtension(recipe.format);
  if (recipe.format != SoundFormat::Mp3)
    return WriteDataFile(path, EncodeWav(buffer.Samples(), kEffectRate, 1));
  std::vector<uint8_t> mp3;
  std::string error;
  if (!EncodeMp3(buffer.Samples(), kEffectRate, 1, 64, mp3, error)) {
    std::fprintf(stderr, "mkdata: %s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  return WriteDataFile(path, mp3);
}

}  // namespace

bool WriteSounds(const std::string& mydat) {
  const std::string effects = mydat + "/sound/se/";
  for (const EffectRecipe& recipe : EffectRecipes())
    if (!WriteEffect(effects, recipe)) return false;
  const std::string music = mydat + "/sound/bgm/BGM_BATTLE1.mp3";
  std::vector<uint8_t> mp3;
  std::string error;
  if (!EncodeMp3(ComposeBattleMusic(), kMusicRate, 2, 128, mp3, error)) {
    std::fprintf(stderr, "mkdata: %s: %s\n", music.c_str(), error.c_str());
    return false;
  }
  return WriteDataFile(music, mp3);
}
