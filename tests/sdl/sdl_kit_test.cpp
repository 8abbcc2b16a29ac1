#include <gtest/gtest.h>

#include <csignal>

#include "frame/kit.h"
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

// Asked to end while it loads (its window closed, SIGTERM, Ctrl+C, the quit
// row), the game reads no more files: start-up runs through at once and the
// first frame ends it, instead of after all the loading.
TEST(SdlKit, LoadingStopsOnceTheGameIsAskedToEnd) {
  UseDummyDrivers();
  TempFolder folder;
  folder.Write("sheet.png", GridPng(2, 1, 16, 16));
  folder.Write("tone.wav", ToneWav(100));
  struct Case {
    const char* name;
    void (*ask)(SdlKit& kit);
  } cases[] = {
      {"the window closed",
       [](SdlKit&) {
         SDL_Event quit{};
         quit.type = SDL_QUIT;
         SDL_PushEvent(&quit);
       }},
      {"SIGTERM", [](SdlKit&) { raise(SIGTERM); }},
      {"Ctrl+C", [](SdlKit&) { raise(SIGINT); }},
      {"the quit row", [](SdlKit& kit) { kit.RequestQuit(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SdlKit kit;
    ASSERT_EQ(kit.Startup(), 0);
    int before[2], after[2] = {1, 1};
    EXPECT_EQ(kit.LoadImageSheet(folder.Path("sheet.png").c_str(), 2, 2, 1, 16, 16, before), 0);
    EXPECT_NE(kit.LoadSound(folder.Path("tone.wav").c_str(), 3), KIT_INVALID_HANDLE);
    c.ask(kit);
    EXPECT_EQ(kit.LoadImageSheet(folder.Path("sheet.png").c_str(), 2, 2, 1, 16, 16, after), -1);
    EXPECT_EQ(after[0], KIT_INVALID_HANDLE);
    EXPECT_EQ(after[1], KIT_INVALID_HANDLE);
    EXPECT_EQ(kit.LoadSound(folder.Path("tone.wav").c_str(), 3), KIT_INVALID_HANDLE);
    EXPECT_NE(kit.PumpMessages(), 0) << "the first frame ends the game";
  }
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

// A host that fell behind runs frames it does not show: whatever they draw
// (clear, rectangle, picture, text) leaves the last shown frame as it was,
// while the frames still count on the kit's clock; shown again, they draw.
TEST(SdlKit, FramesNotShownDrawNothing) {
  UseDummyDrivers();
  TempFolder folder;
  folder.Write("sheet.png", SolidPng(64, 64, 0xFF00FF00));
  auto kit = StartOffscreenKit();
  ASSERT_TRUE(kit);
  KitUseBackend(kit.get());
  int sheet[1];
  ASSERT_EQ(kit->LoadImageSheet(folder.Path("sheet.png").c_str(), 1, 1, 1, 64, 64, sheet), 0);
  kit->FinishLoading();
  const int font = kit->CreateFont("\x83\x81\x83\x43\x83\x8a\x83\x49", 30, 20, 3, 1);
  KitClearScreen();
  DrawRect(0, 0, 200, 200, MakeColor(255, 0, 0), 1);
  KitPresent();
  ASSERT_EQ(PixelAt(*kit, 100, 100), 0xFF0000u);
  const int lit = LitPixels(*kit);
  struct Case {
    const char* name;
    void (*draw)(int sheetHandle, int font);
  } cases[] = {
      {"a clear alone", [](int, int) {}},
      {"a rectangle", [](int, int) { DrawRect(0, 0, 1024, 768, MakeColor(0, 0, 255), 1); }},
      {"a picture", [](int h, int) { DrawImageRotated(100, 100, 4.0, 0.0, h, 1, 0); }},
      {"a text", [](int, int f) { DrawStringWithFont(300, 300, "\x83\x8b\x83\x4a", 0xFFFFFF, f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int64_t before = KitNowMs();
    kit->ShowFrames(false);
    KitClearScreen();
    c.draw(sheet[0], font);
    KitPresent();
    EXPECT_EQ(PixelAt(*kit, 100, 100), 0xFF0000u);
    EXPECT_EQ(LitPixels(*kit), lit);
    EXPECT_GT(KitNowMs(), before) << "the frame counts";
    kit->ShowFrames(true);
  }
  KitClearScreen();
  DrawImageRotated(100, 100, 1.0, 0.0, sheet[0], 1, 0);
  KitPresent();
  EXPECT_EQ(PixelAt(*kit, 100, 100), 0x00FF00u) << "shown again";
  EXPECT_EQ(PixelAt(*kit, 300, 300), 0u);
  KitUseBackend(nullptr);
}

// A stage's first frame must not wait for decoding: after FinishLoading
// every picture draws and every sound plays without more work, with or
// without the worker, and a sound that cannot be decoded does not hold it up.
TEST(SdlKit, FinishLoadingLeavesEveryPictureAndSoundReady) {
  UseDummyDrivers();
  TempFolder folder;
  for (char c : {'0', '1', '2'})
    folder.Write(std::string("sheet") + c + ".png", GridPng(2, 2, 16, 16));
  folder.Write("tone.wav", ToneWav(300));
  folder.Write("broken.wav", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'});
  for (bool onWorker : {true, false}) {
    SCOPED_TRACE(onWorker ? "decoded on the worker" : "decoded between frames");
    SdlKitOptions options;
    options.decodeOnWorker = onWorker;
    SdlKit kit(options);
    ASSERT_EQ(kit.Startup(), 0);
    // Files and grids: each pair is a sheet decoded apart, as the game's are.
    std::vector<int> lastCells;
    for (int cells = 1; cells <= 4; ++cells)
      for (char c : {'0', '1', '2'}) {
        int h[4];
        const std::string path = folder.Path(std::string("sheet") + c + ".png");
        ASSERT_EQ(kit.LoadImageSheet(path.c_str(), cells, 2, 2, 16, 16, h), 0);
        lastCells.push_back(h[cells - 1]);
      }
    std::vector<int> tones;
    for (int i = 0; i < 8; ++i) tones.push_back(kit.LoadSound(folder.Path("tone.wav").c_str(), 1));
    testing::internal::CaptureStderr();
    const int broken = kit.LoadSound(folder.Path("broken.wav").c_str(), 1);
    ASSERT_GT(broken, 0);
    ASSERT_GT(kit.LoadsPending(), 0);

    kit.FinishLoading();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(kit.LoadsPending(), 0);
    for (size_t i = 0; i < lastCells.size(); ++i) {
      kit.ClearScreen();
      kit.DrawImageRotated(100, 100, 1.0, 0.0, lastCells[i], 1, 0);
      const int cell = int(i / 3);  // the last cell of a sheet of i / 3 + 1 cells
      EXPECT_EQ(PixelAt(kit, 100, 100), CellColour(cell)) << "sheet " << i;
    }
    for (int tone : tones) {
      kit.PlaySound(tone, PLAY_BACK, 1);
      EXPECT_EQ(kit.IsSoundPlaying(tone), 1);
    }
    kit.PlaySound(broken, PLAY_BACK, 1);
    EXPECT_EQ(kit.IsSoundPlaying(broken), 0);
    kit.Shutdown();
  }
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
