#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "backends/sdl/output_limiter.h"
#include "sdl/sdl_test_support.h"
#include "sounds_music.h"

namespace {

// Window mode under the dummy drivers: a real mixer on the dummy device.
class SdlSound : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDummyDrivers();
    folder.Write("se/tone.pkd", ToneWav(2000));
    folder.Write("se/broken.pkd", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'});
  }
  TempFolder folder;
};

TEST_F(SdlSound, PlaysStopsAndOverlapsUpToItsBuffers) {
  SdlKit kit;
  ASSERT_EQ(kit.Startup(), 0);
  int h = kit.LoadSound(folder.Path("se/tone.pkd").c_str(), 3);
  ASSERT_EQ(h, 1);
  EXPECT_EQ(kit.IsSoundPlaying(h), 0);
  kit.SetSoundVolume(128, h);
  for (int i = 0; i < 5; ++i) kit.PlaySound(h, PLAY_BACK, 1);  // three voices, oldest restarted
  EXPECT_EQ(kit.IsSoundPlaying(h), 1);
  EXPECT_EQ(Mix_Playing(-1), 3);
  kit.StopSound(h);
  EXPECT_EQ(kit.IsSoundPlaying(h), 0);
  kit.PlaySound(h, PLAY_LOOP, 1);
  EXPECT_EQ(kit.IsSoundPlaying(h), 1);
  kit.Shutdown();
}

// Sounds decode on a worker while the game goes on (or, without one, as they
// load). A sound asked to play at once after loading, before the worker can
// have reached it, sounds all the same, at the volume set meanwhile; closing
// with sounds still decoding frees them.
TEST_F(SdlSound, PlaysAtOnceAfterLoadingWithTheVolumeSetMeanwhile) {
  for (bool onWorker : {true, false}) {
    SCOPED_TRACE(onWorker ? "decoded on the worker" : "decoded as loaded");
    SdlKitOptions options;
    options.decodeOnWorker = onWorker;
    SdlKit kit(options);
    ASSERT_EQ(kit.Startup(), 0);
    std::vector<int> handles;
    for (int i = 0; i < 30; ++i)
      handles.push_back(kit.LoadSound(folder.Path("se/tone.pkd").c_str(), 3));
    ASSERT_EQ(handles.back(), 30);
    kit.SetSoundVolume(51, handles.back());  // 26 of 128
    kit.PlaySound(handles.back(), PLAY_BACK, 1);
    kit.PlaySound(handles.front(), PLAY_LOOP, 1);
    EXPECT_EQ(kit.IsSoundPlaying(handles.back()), 1);
    EXPECT_EQ(kit.IsSoundPlaying(handles.front()), 1);
    EXPECT_EQ(kit.IsSoundPlaying(handles[15]), 0);
    EXPECT_EQ(Mix_Playing(-1), 2);
    int quieter = 0;
    for (int ch = 0; ch < 64; ++ch)
      if (Mix_Playing(ch) && Mix_GetChunk(ch)->volume == 26) ++quieter;
    EXPECT_EQ(quieter, 1);
    kit.Shutdown();
  }
}

TEST_F(SdlSound, UndecodableAndUnknownHandlesPlayNothing) {
  SdlKit kit;
  ASSERT_EQ(kit.Startup(), 0);
  // Looks like a WAV but holds no sound: numbered like the headless
  // backend would, plays nothing.
  int broken = kit.LoadSound(folder.Path("se/broken.pkd").c_str(), 3);
  EXPECT_EQ(broken, 1);
  EXPECT_EQ(kit.LoadSound(folder.Path("se/none.pkd").c_str(), 3), KIT_INVALID_HANDLE);
  for (int handle : {broken, -1, 0, 50}) {
    kit.PlaySound(handle, PLAY_LOOP, 1);
    kit.SetSoundVolume(10, handle);
    EXPECT_EQ(kit.IsSoundPlaying(handle), 0);
    kit.StopSound(handle);
  }
}

TEST_F(SdlSound, WithoutADeviceItRunsSilentLikeTheHeadlessBackend) {
  auto kit = StartOffscreenKit();
  ASSERT_TRUE(kit);
  int once = kit->LoadSound(folder.Path("se/tone.pkd").c_str(), 3);
  int loop = kit->LoadSound(folder.Path("se/tone.pkd").c_str(), 3);
  EXPECT_EQ(loop, once + 1);
  kit->PlaySound(once, PLAY_BACK, 1);
  kit->PlaySound(loop, PLAY_LOOP, 1);
  EXPECT_EQ(kit->IsSoundPlaying(once), 1);
  kit->Present();
  EXPECT_EQ(kit->IsSoundPlaying(once), 0) << "a one-shot ends with its frame";
  EXPECT_EQ(kit->IsSoundPlaying(loop), 1);
  kit->StopSound(loop);
  EXPECT_EQ(kit->IsSoundPlaying(loop), 0);
}

// A browser's rule: no sound before the user presses something. Until the
// first press the kit runs silent with the sounds kept; at the press they
// decode, the volume set meanwhile applies and the loop playing silently
// starts to sound. A gamepad button is no such press.
TEST_F(SdlSound, SilentUntilTheFirstPressThenSounding) {
  SdlKitOptions options;
  options.soundAtFirstPress = true;
  SdlKit kit(options);
  ASSERT_EQ(kit.Startup(), 0);
  const std::string music = std::string(RUKA_RUN_DIR) + "/mydat/sound/bgm/BGM_BATTLE1.mp3";
  const int bgm = kit.LoadSound(music.c_str(), 3);
  const int loop = kit.LoadSound(folder.Path("se/tone.pkd").c_str(), 3);
  const int once = kit.LoadSound(folder.Path("se/tone.pkd").c_str(), 3);
  ASSERT_EQ(bgm, 1) << "generate the data set first (make data)";
  kit.SetSoundVolume(128, loop);
  kit.SetSoundVolume(51, bgm);
  kit.PlaySound(bgm, PLAY_LOOP, 1);
  kit.PlaySound(loop, PLAY_LOOP, 1);
  kit.PlaySound(once, PLAY_BACK, 1);
  EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "no device before a press";
  EXPECT_EQ(kit.IsSoundPlaying(loop), 1);

  SDL_Event pad{};
  pad.type = SDL_CONTROLLERBUTTONDOWN;
  SDL_PushEvent(&pad);
  EXPECT_EQ(kit.PumpMessages(), 0);
  kit.Present();
  EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "a gamepad button opened the device";
  EXPECT_EQ(kit.IsSoundPlaying(once), 0);

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_Z;
  SDL_PushEvent(&key);
  EXPECT_EQ(kit.PumpMessages(), 0);
  ASSERT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(Mix_Playing(-1), 1) << "the loop sounds, the ended one-shot does not";
  EXPECT_EQ(kit.IsSoundPlaying(loop), 1);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  // 51 of 255 is 26 of 128, of which the mixer plays a HEADROOM-th.
  EXPECT_EQ(Mix_VolumeMusic(-1), (26 + OutputLimiter::HEADROOM / 2) / OutputLimiter::HEADROOM);
  kit.StopSound(loop);
  EXPECT_EQ(kit.IsSoundPlaying(loop), 0);
  kit.PlaySound(once, PLAY_BACK, 1);
  EXPECT_EQ(Mix_Playing(-1), 1);
  kit.Shutdown();
}

// The music of the default data is long: it streams from its file with one
// voice instead of being decoded whole; a short sound still plays from memory
// on channels of its own.
TEST_F(SdlSound, LongMusicStreamsWithOneVoice) {
  SdlKit kit;
  ASSERT_EQ(kit.Startup(), 0);
  const std::string music = std::string(RUKA_RUN_DIR) + "/mydat/sound/bgm/BGM_BATTLE1.mp3";
  const int bgm = kit.LoadSound(music.c_str(), 3);
  const int tone = kit.LoadSound(folder.Path("se/tone.pkd").c_str(), 3);
  ASSERT_EQ(bgm, 1) << "generate the data set first (make data)";
  ASSERT_EQ(tone, 2);
  kit.SetSoundVolume(128, bgm);
  kit.PlaySound(bgm, PLAY_LOOP, 1);
  kit.PlaySound(bgm, PLAY_LOOP, 1);  // from the top again, still one voice
  kit.PlaySound(tone, PLAY_BACK, 1);
  EXPECT_EQ(kit.IsSoundPlaying(bgm), 1);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  // Half volume, of which the mixer plays a HEADROOM-th (the output limiter
  // brings it back).
  EXPECT_EQ(Mix_VolumeMusic(-1), 64 / OutputLimiter::HEADROOM);
  EXPECT_EQ(Mix_Playing(-1), 1) << "only the tone takes a channel";
  kit.StopSound(tone);
  EXPECT_EQ(kit.IsSoundPlaying(bgm), 1);
  kit.StopSound(bgm);
  EXPECT_EQ(kit.IsSoundPlaying(bgm), 0);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  kit.Shutdown();
}

// Looped, the streamed music comes round without a gap: what the device
// receives one piece-length later is the same sound, sample for sample.
// SDL's disk driver writes the device's output to a file as fast as it can.
TEST_F(SdlSound, StreamedMusicLoopsWithoutAGap) {
  const std::string out = folder.Path("device.raw");
  SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
  SDL_setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);
  SdlKit kit;
  ASSERT_EQ(kit.Startup(), 0);
  const std::string music = std::string(RUKA_RUN_DIR) + "/mydat/sound/bgm/BGM_BATTLE1.mp3";
  const int bgm = kit.LoadSound(music.c_str(), 3);
  ASSERT_EQ(bgm, 1);
  kit.PlaySound(bgm, PLAY_LOOP, 1);
  const long piece = long(kMusicFrames) * 4;  // 16-bit stereo
  // The piece and two seconds after it, after the silence the device
  // writes while the music loads (no more than ten seconds at this pace).
  const long wanted = piece + 44100L * 4 * 12;
  long size = 0;
  for (int i = 0; i < 3000 && size < wanted; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::FILE* f = std::fopen(out.c_str(), "rb");
    if (f && std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    if (f) std::fclose(f);
  }
  kit.Shutdown();
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_GE(size, wanted) << "the disk driver wrote too little";

  const std::vector<uint8_t> bytes = FileBytes(out);
  const int16_t* samples = reinterpret_cast<const int16_t*>(bytes.data());
  const size_t count = bytes.size() / 2, pieceSamples = size_t(piece / 2);
  size_t first = 0;  // the device ran a moment before the music started
  while (first < count && samples[first] == 0) ++first;
  ASSERT_LT(first + pieceSamples + 44100 * 2, count) << "the music started soon enough";
  int differing = 0;
  for (size_t i = 0; i < 44100 * 2; ++i)
    differing += samples[first + i] != samples[first + pieceSamples + i];
  EXPECT_EQ(differing, 0);
}

}  // namespace
