#include <gtest/gtest.h>

#include "sdl/sdl_test_support.h"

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

}  // namespace
