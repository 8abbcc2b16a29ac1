#include <gtest/gtest.h>

#include "sdl/sdl_test_support.h"

namespace {

TEST(SdlKit, StartupWithoutADisplayFailsWithOneLine) {
  // A driver that does not exist, and SDL's own stand-in that shows nothing
  // (what SDL picks by itself when no window system answers).
  for (bool standIn : {false, true}) {
    SDL_setenv("SDL_VIDEODRIVER", standIn ? "" : "no-such-display", 1);
    if (standIn) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SdlKit kit;
    testing::internal::CaptureStderr();
    EXPECT_EQ(kit.Startup(), -1);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot start the kit"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(kit.PumpMessages(), 0);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
}

TEST(SdlKit, WindowQuitsOnCloseOrRequest) {
  UseDummyDrivers();
  {
    SdlKit kit;
    kit.SetWindowTitle("\x83\x8b\x83\x4a");  // "ルカ"
    ASSERT_EQ(kit.Startup(), 0);
    EXPECT_EQ(kit.ClearScreen(), 0);
    EXPECT_EQ(kit.PumpMessages(), 0);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_NE(kit.PumpMessages(), 0);
  }
  SdlKit kit;
  ASSERT_EQ(kit.Startup(), 0);
  kit.RequestQuit();
  EXPECT_NE(kit.PumpMessages(), 0);
}

// The tester's launcher relies on this: the same run, the same pictures.
TEST(SdlKit, OffscreenRunsRepeatPictureForPicture) {
  UseDummyDrivers();
  TempFolder folder;
  folder.Write("sheet.png", GridPng(4, 2, 32, 32));
  auto run = [&](const std::string& shot) {
    auto kit = StartOffscreenKit();
    if (!kit) return std::vector<uint8_t>();
    KitUseBackend(kit.get());
    int h[8];
    kit->LoadImageSheet(folder.Path("sheet.png").c_str(), 8, 4, 2, 32, 32, h);
    int font = kit->CreateFont("\x83\x81\x83\x43\x83\x8a\x83\x49", 30, 20, 3, 1);
    SetDrawFilter(1);
    for (int frame = 0; frame < 3; ++frame) {
      KitClearScreen();
      for (int i = 0; i < 40; ++i) {
        SetBlendMode(i % 3, 100 + RandomInt(155));
        DrawImageRotated(float(RandomInt(1024)), float(RandomInt(768)), 0.5 + i * 0.1, i * 0.3,
                         h[i % 8], 1, i % 2);
      }
      SetBlendMode(BLEND_NONE, 255);
      DrawStringWithFont(100, 100, "\x83\x8b\x83\x4a\x82\xcc\x93\x94", 0xFFFF00, font);
      KitPresent();
    }
    EXPECT_EQ(KitNowMs(), 50) << "three frames of the virtual clock";
    EXPECT_TRUE(kit->SaveScreenshot(folder.Path(shot).c_str()));
    KitUseBackend(nullptr);
    return FileBytes(folder.Path(shot));
  };
  std::vector<uint8_t> first = run("first.png"), second = run("second.png");
  ASSERT_GT(first.size(), 1000u);
  EXPECT_TRUE(first == second);
}

TEST(SdlKit, OffscreenInputComesFromTheInjectedState) {
  auto kit = StartOffscreenKit();
  ASSERT_TRUE(kit);
  kit->input.keys[KEY_Z] = 1;
  kit->input.pad = 16;
  kit->input.padCount = 1;
  uint8_t keys[256];
  kit->ReadKeyboard(keys);
  EXPECT_EQ(keys[KEY_Z], 1);
  EXPECT_EQ(keys[KEY_X], 0);
  EXPECT_EQ(kit->ReadJoypad(1), 16u);
  EXPECT_EQ(kit->CountJoypads(), 1);
}

}  // namespace
