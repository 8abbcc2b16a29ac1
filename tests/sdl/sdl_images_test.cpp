#include <gtest/gtest.h>

#include <cstring>

#include "backends/headless/headless_kit.h"
#include "backends/headless/media_check.h"
#include "frame/kit.h"
#include "sdl/sdl_test_support.h"

namespace {

class SdlImages : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDummyDrivers();
    kit = StartOffscreenKit();
    ASSERT_TRUE(kit);
  }
  void TearDown() override { kit.reset(); }
  TempFolder folder;
  std::unique_ptr<SdlKit> kit;
};

TEST_F(SdlImages, SheetCellsAreCutRowByRow) {
  // 3 x 2 grid of 20 px cells; only the first 4 cells are taken.
  folder.Write("pict/grid.pkd", GridPng(3, 2, 20, 20));
  int handles[6] = {0, 0, 0, 0, 0, 0};
  ASSERT_EQ(kit->LoadImageSheet(folder.Path("pict/grid.pkd").c_str(), 4, 3, 2, 20, 20, handles), 0);
  EXPECT_EQ(handles[4], 0) << "cells beyond the count are not written";
  for (int n = 0; n < 4; ++n) kit->DrawImageRotated(50.0f + 40 * n, 50, 1.0, 0.0, handles[n], 1, 0);
  for (int n = 0; n < 4; ++n) EXPECT_EQ(PixelAt(*kit, 50 + 40 * n, 50), CellColour(n)) << "cell " << n;
}

TEST_F(SdlImages, DrawsCentredScaledRotatedAndMirrored) {
  // Two cells side by side make the left/right halves distinguishable.
  folder.Write("two.png", GridPng(2, 1, 10, 10));
  int h[1];
  ASSERT_EQ(kit->LoadImageSheet(folder.Path("two.png").c_str(), 1, 1, 1, 20, 10, h), 0);
  kit->DrawImageRotated(100, 100, 2.0, 0.0, h[0], 1, 0);  // 40 x 20 around (100, 100)
  EXPECT_EQ(PixelAt(*kit, 85, 100), CellColour(0));
  EXPECT_EQ(PixelAt(*kit, 115, 100), CellColour(1));
  EXPECT_EQ(PixelAt(*kit, 125, 100), 0u);
  kit->DrawImageRotated(300, 100, 1.0, 0.0, h[0], 1, 1);  // mirrored
  EXPECT_EQ(PixelAt(*kit, 295, 100), CellColour(1));
  EXPECT_EQ(PixelAt(*kit, 305, 100), CellColour(0));
  kit->DrawImageRotated(500, 100, 1.0, M_PI / 2, h[0], 1, 0);  // quarter turn clockwise
  EXPECT_EQ(PixelAt(*kit, 500, 94), CellColour(0));
  EXPECT_EQ(PixelAt(*kit, 500, 106), CellColour(1));
}

TEST_F(SdlImages, MissingOrBrokenFilesGiveInvalidHandlesAndDrawNothing) {
  std::vector<uint8_t> png = GridPng(2, 2, 8, 8);
  folder.Write("broken.png", std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2));
  folder.Write("text.png", {'h', 'e', 'l', 'l', 'o'});
  folder.Write("good.png", png);
  for (const char* name : {"missing.png", "broken.png", "text.png"}) {
    int h[4] = {7, 7, 7, 7};
    EXPECT_EQ(kit->LoadImageSheet(folder.Path(name).c_str(), 4, 2, 2, 8, 8, h), -1) << name;
    for (int v : h) EXPECT_EQ(v, KIT_INVALID_HANDLE) << name;
    kit->DrawImageRotated(100, 100, 1.0, 0.0, h[0], 1, 0);
  }
  int bad[1] = {7};
  EXPECT_EQ(kit->LoadImageSheet(folder.Path("good.png").c_str(), 1, 0, 1, 8, 8, bad), -1);
  EXPECT_EQ(bad[0], KIT_INVALID_HANDLE) << "zero columns";
  // Handles the kit never gave draw nothing either.
  for (int handle : {-1, 0, 1, 999}) kit->DrawImageRotated(100, 100, 1.0, 0.0, handle, 1, 0);
  EXPECT_EQ(LitPixels(*kit), 0);
}

// Other tests use these stand-ins with the headless kit; they must be
// real data to the SDL kit too.
TEST_F(SdlImages, StandInFilesLoadInBothBackends) {
  ASSERT_TRUE(WriteStandInPicture(folder.Path("stand-in.png").c_str()));
  ASSERT_TRUE(WriteStandInSound(folder.Path("stand-in.wav").c_str()));
  int h[1] = {0};
  EXPECT_EQ(kit->LoadImageSheet(folder.Path("stand-in.png").c_str(), 1, 1, 1, 1, 1, h), 0);
  EXPECT_EQ(h[0], 1);
  testing::internal::CaptureStderr();
  kit->DrawImageRotated(10, 10, 1.0, 0.0, h[0], 1, 0);
  EXPECT_EQ(kit->LoadSound(folder.Path("stand-in.wav").c_str(), 3), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing failed to decode";
}

TEST_F(SdlImages, HandleNumbersMatchTheHeadlessBackend) {
  folder.Write("a.png", GridPng(3, 2, 8, 8));
  folder.Write("b.bmp", GridBmp(2, 1, 8, 8));
  std::vector<uint8_t> png = GridPng(1, 1, 8, 8);
  folder.Write("cut.png", std::vector<uint8_t>(png.begin(), png.end() - 12));
  folder.Write("se/a.pkd", ToneWav(20));
  folder.Write("se/junk.pkd", {'j', 'u', 'n', 'k'});
  struct Load {
    const char* name;
    int cells, columns, rows;
  } loads[] = {{"a.png", 6, 3, 2}, {"missing.png", 3, 3, 1}, {"cut.png", 1, 1, 1},
               {"a.png", 4, 2, 2}, {"b.bmp", 2, 2, 1}};
  const char* soundLoads[] = {"se/a.pkd", "se/missing.pkd", "se/junk.pkd", "se/a.pkd"};

  HeadlessKit headless;
  for (const Load& l : loads) {
    int fromSdl[8], fromHeadless[8];
    std::string path = folder.Path(l.name);
    EXPECT_EQ(kit->LoadImageSheet(path.c_str(), l.cells, l.columns, l.rows, 8, 8, fromSdl),
              headless.LoadImageSheet(path.c_str(), l.cells, l.columns, l.rows, 8, 8, fromHeadless));
    EXPECT_EQ(std::vector<int>(fromSdl, fromSdl + l.cells),
              std::vector<int>(fromHeadless, fromHeadless + l.cells))
        << l.name;
  }
  for (const char* name : soundLoads)
    EXPECT_EQ(kit->LoadSound(folder.Path(name).c_str(), 3),
              headless.LoadSound(folder.Path(name).c_str(), 3))
        << name;
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(kit->CreateFont("nonexistent face", 20, 4, 2, 0),
              headless.CreateFont("nonexistent face", 20, 4, 2, 0));
}

// Subtraction on the CPU: back = max(0, back - source * alpha).
TEST_F(SdlImages, SubtractiveBlendOnTheCpuIsExact) {
  ASSERT_FALSE(kit->Canvas().SubtractOnGpu()) << "the software renderer refuses custom modes";
  folder.Write("grey.png", SolidPng(20, 20, 0xFF326446));  // (50, 100, 70)
  int h[1];
  ASSERT_EQ(kit->LoadImageSheet(folder.Path("grey.png").c_str(), 1, 1, 1, 20, 20, h), 0);
  struct Case {
    const char* name;
    int param;
    int bright;
    uint32_t expected;  // from (200, 80, 70)
  } cases[] = {
      {"full", 255, 255, 0x960000},  // (150, 0, 0)
      {"zero parameter", 0, 255, 0xC85046},
      {"brightness halves the source", 255, 128, 0xAF1E23},  // (200-25, 80-50, 70-35)
  };
  int x = 30;
  for (const Case& c : cases) {
    kit->SetBlendMode(BLEND_NONE, 255);
    kit->SetDrawBrightness(255, 255, 255);
    kit->DrawRect(x - 20, 10, x + 20, 90, 0xC85046, 1);
    kit->SetBlendMode(BLEND_SUB, c.param);
    kit->SetDrawBrightness(c.bright, c.bright, c.bright);
    kit->DrawImageRotated(float(x), 30, 1.0, 0.0, h[0], 1, 0);
    kit->DrawRect(x - 10, 60, x + 10, 80, 0x326446, 1);
    EXPECT_EQ(PixelAt(*kit, x, 30), c.expected) << c.name << " (picture)";
    EXPECT_EQ(PixelAt(*kit, x, 70), c.expected) << c.name << " (rectangle)";
    EXPECT_EQ(PixelAt(*kit, x, 50), 0xC85046u) << c.name << " (outside)";
    x += 60;
  }
}

TEST_F(SdlImages, AlphaAndAdditiveBlendWithBrightness) {
  folder.Write("white.png", SolidPng(10, 10, 0xFFFFFFFF));
  int h[1];
  ASSERT_EQ(kit->LoadImageSheet(folder.Path("white.png").c_str(), 1, 1, 1, 10, 10, h), 0);
  kit->SetBlendMode(BLEND_NONE, 255);
  kit->DrawRect(0, 0, 200, 20, 0x404040, 1);
  kit->SetBlendMode(BLEND_ADD, 255);
  kit->SetDrawBrightness(0, 128, 255);
  kit->DrawImageRotated(10, 10, 1.0, 0.0, h[0], 1, 0);
  EXPECT_EQ(PixelAt(*kit, 10, 10), 0x40C0FFu);
  // The fade overlay: brightness 0 and alpha: black at that opacity.
  kit->SetDrawBrightness(0, 0, 0);
  kit->SetBlendMode(BLEND_ALPHA, 255);
  kit->DrawImageRotated(50, 10, 1.0, 0.0, h[0], 1, 0);
  EXPECT_EQ(PixelAt(*kit, 50, 10), 0u);
  kit->SetBlendMode(BLEND_ALPHA, 0);
  kit->DrawImageRotated(90, 10, 1.0, 0.0, h[0], 1, 0);
  EXPECT_EQ(PixelAt(*kit, 90, 10), 0x404040u);
}

}  // namespace
