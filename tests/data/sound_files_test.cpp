// The sound files of the default data set: every effect of the manifest and
// the music exist in their named formats, decode through SDL_mixer, sound
// (neither silent nor clipped), and the music loops without a seam.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "data/generated_data.h"
#include "frame/frame_state.h"
#include "sounds_effects.h"
#include "sounds_music.h"

namespace {

constexpr int kDeviceRate = 44100;

// Samples of a decoded chunk, as the mixer would play them (stereo S16).
struct Decoded {
  std::vector<int16_t> samples;
  size_t Frames() const { return samples.size() / 2; }
};

class SoundFilesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    opened_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
              Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, 2, 1024) == 0;
    Mix_Init(MIX_INIT_MP3);
  }
  static void TearDownTestSuite() {
    if (opened_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  void SetUp() override { ASSERT_TRUE(opened_) << "audio did not open: " << SDL_GetError(); }

  static bool Decode(const std::string& path, Decoded& out) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    if (!chunk) return false;
    const int16_t* s = reinterpret_cast<const int16_t*>(chunk->abuf);
    out.samples.assign(s, s + chunk->alen / 2);
    Mix_FreeChunk(chunk);
    return true;
  }

  static bool opened_;
};

bool SoundFilesTest::opened_ = false;

std::string EffectPath(const EffectRecipe& r) {
  return GeneratedMydat() + "/sound/se/" + r.name + "." + FormatExtension(r.format);
}

TEST(SoundManifestTest, IndicesCoverTheHandleTable) {
  std::set<int> indices;
  std::set<std::string> names;
  for (const EffectRecipe& r : EffectRecipes()) {
    EXPECT_TRUE(indices.insert(r.index).second) << "index " << r.index << " twice";
    EXPECT_TRUE(names.insert(r.name).second) << r.name << " twice";
    EXPECT_EQ(std::string(r.name).rfind("SE_", 0), 0u) << r.name;
  }
  std::set<int> expected;
  for (int i = 0; i < SE_COUNT; ++i) expected.insert(i);
  EXPECT_EQ(indices, expected);
}

TEST_F(SoundFilesTest, EveryEffectHasItsFormatDecodesAndIsAudible) {
  for (const EffectRecipe& r : EffectRecipes()) {
    SCOPED_TRACE(r.name);
    std::vector<uint8_t> bytes = ReadAll(EffectPath(r));
    ASSERT_GT(bytes.size(), 64u);
    if (r.format == SoundFormat::Mp3) {
      EXPECT_EQ(bytes[0], 0xFF);  // an MPEG frame, no ID3 in front
      EXPECT_EQ(bytes[1] & 0xE0, 0xE0);
    } else {
      EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
      EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "WAVE");
    }
    Decoded d;
    ASSERT_TRUE(Decode(EffectPath(r), d)) << Mix_GetError();
    double seconds = static_cast<double>(d.Frames()) / kDeviceRate;
    EXPECT_NEAR(seconds, r.seconds, 0.01);
    int peak = 0;
    double energy = 0.0;
    for (int16_t s : d.samples) {
      peak = std::max(peak, std::abs(static_cast<int>(s)));
      energy += static_cast<double>(s) * s;
    }
    double rms = std::sqrt(energy / static_cast<double>(d.samples.size())) / 32768.0;
    EXPECT_LT(peak, 32000) << "clipped";
    EXPECT_GT(peak, 8000) << "too quiet";
    EXPECT_GT(rms, 0.02) << "nearly silent";
  }
}

// The game loops the music as one sound: the decoder must give back exactly
// the composed loop (no encoder delay or padding left in), so the last frame
// runs straight into the first.
TEST_F(SoundFilesTest, MusicDecodesToTheExactLoopAndJoinsWithoutAGap) {
  Decoded d;
  ASSERT_TRUE(Decode(GeneratedMydat() + "/sound/bgm/BGM_BATTLE1.mp3", d)) << Mix_GetError();
  ASSERT_EQ(d.Frames(), static_cast<size_t>(kMusicFrames));
  EXPECT_GE(d.Frames(), static_cast<size_t>(60 * kDeviceRate));

  const std::vector<float> composed = ComposeBattleMusic();
  // Compare the first and the last tenth of a second with what was composed:
  // a shifted or padded decode differs by about as much as the signal.
  auto relativeError = [&](size_t firstFrame, size_t frames) {
    double diff = 0.0, signal = 0.0;
    for (size_t i = 2 * firstFrame; i < 2 * (firstFrame + frames); ++i) {
      double want = composed[i] * 32767.0;
      diff += (d.samples[i] - want) * (d.samples[i] - want);
      signal += want * want;
    }
    return std::sqrt(diff / signal);
  };
  const size_t window = kDeviceRate / 10;
  EXPECT_LT(relativeError(0, window), 0.2);
  EXPECT_LT(relativeError(d.Frames() - window, window), 0.2);

  // Across the seam the wave moves no more than it does between its own
  // neighbouring frames near the seam.
  int largestStep = 0;
  for (size_t f = d.Frames() - window; f + 1 < d.Frames(); ++f)
    for (int c = 0; c < 2; ++c)
      largestStep =
          std::max(largestStep, std::abs(d.samples[2 * f + 2 + c] - d.samples[2 * f + c]));
  for (int c = 0; c < 2; ++c)
    EXPECT_LE(std::abs(d.samples[c] - d.samples[2 * (d.Frames() - 1) + c]), largestStep);
}

// A fight repeats two effects without a pause: Hiyo's alarm, looped all
// through her panic, and the tick of shots glancing off walls, several a
// frame. Each sits well below the music over its whole length (what it adds
// when it repeats), so that a fight stays near the level of exploring; and
// nothing reaches full scale.
TEST_F(SoundFilesTest, EffectsAFightRepeatsSitWellBelowTheMusic) {
  Decoded music;
  ASSERT_TRUE(Decode(GeneratedMydat() + "/sound/bgm/BGM_BATTLE1.mp3", music)) << Mix_GetError();
  auto levelOf = [](const Decoded& d) {
    double energy = 0.0;
    int peak = 0;
    for (int16_t s : d.samples) {
      energy += double(s) * s;
      peak = std::max(peak, std::abs(int(s)));
    }
    EXPECT_LT(peak, 32767) << "full scale";
    return 10.0 * std::log10(energy / double(d.samples.size()) + 1e-9);
  };
  const double musicDb = levelOf(music);
  for (const char* name : {"SE_KEIKOKU", "SE_TEXT_VES_K"}) {
    SCOPED_TRACE(name);
    const EffectRecipe* recipe = nullptr;
    for (const EffectRecipe& r : EffectRecipes())
      if (std::string(r.name) == name) recipe = &r;
    ASSERT_NE(recipe, nullptr);
    Decoded d;
    ASSERT_TRUE(Decode(EffectPath(*recipe), d)) << Mix_GetError();
    EXPECT_LT(levelOf(d) - musicDb, -6.0);
  }
}

}  // namespace
