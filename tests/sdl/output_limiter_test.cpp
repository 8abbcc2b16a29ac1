// The limiter at the end of the sound output: loud sums come out scaled
// down smoothly (never at full scale, never flattened), quiet ones at the
// level they had, and the worst crowd of voices the sound handles allow,
// played through the real mixer, writes no sample at full scale.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "backends/sdl/output_limiter.h"
#include "backends/sdl/sdl_sound.h"
#include "data/generated_data.h"
#include "sdl/sdl_test_support.h"

namespace {

constexpr double kPi = 3.14159265358979;

// Stereo frames of a sine of `amplitude` at `hz`, as the mixer hands them
// over (at 1 / HEADROOM of the level meant).
std::vector<int16_t> Sine(double amplitude, double hz, int frames) {
  std::vector<int16_t> out(size_t(frames) * 2);
  for (int i = 0; i < frames; ++i)
    out[2 * i] = out[2 * i + 1] = int16_t(
        std::lrint(amplitude / OutputLimiter::HEADROOM * std::sin(2 * kPi * hz * i / 44100.0)));
  return out;
}

double Rms(const std::vector<int16_t>& s, size_t from) {
  double sum = 0;
  for (size_t i = from; i < s.size(); ++i) sum += double(s[i]) * s[i];
  return std::sqrt(sum / double(s.size() - from));
}

TEST(OutputLimiter, AQuietPassageKeepsItsLevel) {
  for (double amplitude : {300.0, 3000.0, 20000.0}) {
    SCOPED_TRACE(amplitude);
    OutputLimiter limiter;
    std::vector<int16_t> s = Sine(amplitude, 440, 44100);
    const std::vector<int16_t> in = s;
    limiter.Process(s.data(), 44100);
    // The level meant, against what came out (after the look-ahead).
    const double meant = Rms(in, 0) * OutputLimiter::HEADROOM;
    EXPECT_NEAR(20 * std::log10(Rms(s, 2 * OutputLimiter::LOOKAHEAD) / meant), 0.0, 0.05);
    EXPECT_EQ(limiter.Gain(), 1.0f);
  }
}

TEST(OutputLimiter, ALoudPassageIsScaledDownSmoothlyNotClipped) {
  OutputLimiter limiter;
  // Silence, then a sine four times as loud as full scale, then silence.
  std::vector<int16_t> s(2 * 4410, 0);
  const std::vector<int16_t> loud = Sine(4 * 32767.0, 220, 44100);
  s.insert(s.end(), loud.begin(), loud.end());
  s.resize(s.size() + 2 * 44100, 0);
  const std::vector<int16_t> in = s;
  limiter.Process(s.data(), int(s.size() / 2));
  int peak = 0;
  for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
  EXPECT_LE(peak, int(OutputLimiter::CEILING) + 1);
  EXPECT_GT(peak, int(OutputLimiter::CEILING * 0.95f));
  // Half a second in, the output is the input's shape at one gain: a
  // flattened top would stand out from the scaled sine.
  const size_t d = 2 * OutputLimiter::LOOKAHEAD, from = 2 * (4410 + 22050), to = from + 2 * 4410;
  size_t top = from;
  for (size_t i = from; i < to; i += 2)
    if (std::abs(in[i]) > std::abs(in[top])) top = i;
  const double gain = double(s[top + d]) / in[top];
  for (size_t i = from; i < to; i += 2)
    EXPECT_NEAR(s[i + d], gain * in[i], 0.01 * OutputLimiter::CEILING) << i;
  // And the gain comes back up after the loud part.
  EXPECT_GT(limiter.Gain(), 0.99f);
}

// Every sound of the data set on all its voices at once over the music,
// at full volume, through SDL_mixer into SDL's disk audio driver.
TEST(OutputLimiter, TheWorstCrowdOfVoicesWritesNoSampleAtFullScale) {
  TempFolder folder;
  const std::string out = folder.Path("out.raw");
  UseDummyDrivers();
  SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
  SDL_setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  const std::filesystem::path sound = std::filesystem::path(GeneratedMydat()) / "sound";
  int handles = 0;
  {
    SdlSound mixer;
    ASSERT_TRUE(mixer.Open());
    std::vector<int> effects;
    for (const auto& f : std::filesystem::directory_iterator(sound / "se")) {
      int h = mixer.Load(f.path().c_str(), 3);
      if (h > 0) effects.push_back(h);
    }
    int music = mixer.Load((sound / "bgm" / "BGM_BATTLE1.mp3").c_str(), 3);
    ASSERT_GT(music, 0);
    mixer.SetVolume(255, music);
    mixer.Play(music, PLAY_LOOP);
    for (int h : effects) {
      mixer.SetVolume(255, h);
      for (int voice = 0; voice < 3; ++voice) mixer.Play(h, PLAY_BACK);
    }
    handles = int(effects.size());
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    mixer.Close();
  }
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_GE(handles, 80);
  const std::vector<uint8_t> bytes = FileBytes(out);
  ASSERT_GT(bytes.size(), 44100u * 4 / 2);
  int peak = 0, full = 0;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    int v = int16_t(uint16_t(bytes[i] | bytes[i + 1] << 8));
    peak = std::max(peak, std::abs(v));
    full += v >= 32767 || v <= -32767;
  }
  EXPECT_EQ(full, 0);
  // The crowd was loud enough to need the limiter.
  EXPECT_GT(peak, int(OutputLimiter::CEILING * 0.9f));
}

}  // namespace
