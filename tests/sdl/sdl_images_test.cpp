#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstring>

#include "backends/common/media_check.h"
#include "backends/headless/headless_kit.h"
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
  for (int n = 0; n < 4; ++n)
    EXPECT_EQ(PixelAt(*kit, 50 + 40 * n, 50), CellColour(n)) << "cell " << n;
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
  folder.Write("huge.png", PngClaiming(20000, 20000));
  ASSERT_EQ(mkfifo(folder.Path("pipe.png").c_str(), 0600), 0);
  ASSERT_EQ(mkdir(folder.Path("folder.png").c_str(), 0700), 0);
  testing::internal::CaptureStderr();
  for (const char* name :
       {"missing.png", "broken.png", "text.png", "huge.png", "pipe.png", "folder.png"}) {
    int h[4] = {7, 7, 7, 7};
    EXPECT_EQ(kit->LoadImageSheet(folder.Path(name).c_str(), 4, 2, 2, 8, 8, h), -1) << name;
    for (int v : h) EXPECT_EQ(v, KIT_INVALID_HANDLE) << name;
    kit->DrawImageRotated(100, 100, 1.0, 0.0, h[0], 1, 0);
  }
  int bad[1] = {7};
  EXPECT_EQ(kit->LoadImageSheet(folder.Path("good.png").c_str(), 1, 0, 1, 8, 8, bad), -1);
  EXPECT_EQ(bad[0], KIT_INVALID_HANDLE) << "zero columns";
  const std::string said = testing::internal::GetCapturedStderr();
  for (const char* why :
       {"huge.png not loaded: 20000 x 20000 pixels", "pipe.png is a named pipe, not a regular file",
        "folder.png is a folder, not a regular file"})
    EXPECT_NE(said.find(why), std::string::npos) << said;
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
  folder.Write("huge.png", PngClaiming(20000, 20000));
  struct Load {
    const char* name;
    int cells, columns, rows;
  } loads[] = {{"a.png", 6, 3, 2}, {"missing.png", 3, 3, 1}, {"cut.png", 1, 1, 1},
               {"a.png", 4, 2, 2}, {"huge.png", 1, 1, 1},    {"b.bmp", 2, 2, 1}};
  const char* soundLoads[] = {"se/a.pkd", "se/missing.pkd", "se/junk.pkd", "se/a.pkd"};

  HeadlessKit headless;
  for (const Load& l : loads) {
    int fromSdl[8], fromHeadless[8];
    std::string path = folder.Path(l.name);
    EXPECT_EQ(
        kit->LoadImageSheet(path.c_str(), l.cells, l.columns, l.rows, 8, 8, fromSdl),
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

// A 3 x 2 sheet of 24 x 20 cells with little drawn in most of them: a
// blot off the centre with soft pixels round it, a bar against the cell's
// left edge (next to the blot's cell), an empty cell, a full cell, a
// diagonal and one corner pixel.
SDL_Surface* SparseSheet() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 72, 40, 32, SDL_PIXELFORMAT_ARGB8888);
  auto put = [&](int x, int y, uint32_t argb) {
    static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = argb;
  };
  for (int y = 3; y < 9; ++y)
    for (int x = 14; x < 21; ++x) put(x, y, 0xFFE04020);
  put(13, 5, 0x80E04020);
  put(21, 8, 0x40FFFFFF);
  for (int y = 2; y < 18; ++y) put(24, y, 0xFF20C040);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 24; ++x) put(x, 20 + y, 0xFF3050A0 + uint32_t(x * 4));
  for (int i = 0; i < 18; ++i) put(24 + 3 + i, 20 + 1 + i, 0xFFFFD040);
  put(48 + 23, 20 + 19, 0xFF00FFFF);
  return s;
}

// What a drawing left in a square of the back buffer: lit pixels, their
// centre, and the colours themselves.
struct Footprint {
  int lit = 0;
  double cx = 0, cy = 0;
  std::vector<uint32_t> colours;
};
Footprint FootprintOf(const SDL_Surface* shot, int left) {
  Footprint f;
  for (int y = 0; y < 130; ++y)
    for (int x = left; x < left + 130; ++x) {
      const uint32_t rgb = static_cast<const uint32_t*>(shot->pixels)[y * (shot->pitch / 4) + x] &
                           0xFFFFFF;  // the back buffer's own alpha never shows
      f.colours.push_back(rgb);
      if (rgb == 0) continue;
      ++f.lit;
      f.cx += x - left;
      f.cy += y;
    }
  if (f.lit) f.cx /= f.lit, f.cy /= f.lit;
  return f;
}

// Only the drawn part of each cell is kept as a texture; drawn at any place,
// size, turn and mirror, with or without filtering, it shows as the whole
// cell of the whole sheet does: the same colours where the mapping is whole
// pixels, and otherwise the same picture up to the renderer's rounding (a
// misplaced box is off by many pixels).
TEST_F(SdlImages, CellsKeepOnlyTheirDrawnPartAndShowAsTheWholeCell) {
  SDL_Surface* sheet = SparseSheet();
  ASSERT_EQ(IMG_SavePNG(sheet, folder.Path("sparse.png").c_str()), 0);
  int h[6];
  ASSERT_EQ(kit->LoadImageSheet(folder.Path("sparse.png").c_str(), 6, 3, 2, 24, 20, h), 0);
  SdlCanvas& canvas = kit->Canvas();
  SDL_Texture* whole = SDL_CreateTextureFromSurface(canvas.Renderer(), sheet);
  SDL_FreeSurface(sheet);
  ASSERT_NE(whole, nullptr);

  struct Case {
    float x, y;
    double scale, angle;
    bool flip, bilinear, exact;
  } cases[] = {
      {60, 60, 1.0, 0.0, false, false, true},      {61, 59, 1.0, 0.0, true, true, true},
      {60, 60, 2.0, 0.0, false, true, true},       {60, 60, 2.0, 0.0, true, false, true},
      {60.3f, 60.7f, 0.5, 0.0, true, true, false}, {60, 60, 1.5, 0.7, false, true, false},
      {60, 60, 1.0, M_PI / 2, true, false, false}, {60.2f, 59.6f, 1.3, 2.1, true, true, false},
  };
  for (const Case& c : cases) {
    kit->SetDrawFilter(c.bilinear ? 1 : 0);
    SDL_SetTextureScaleMode(whole, c.bilinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    for (int cell = 0; cell < 6; ++cell) {
      SCOPED_TRACE(testing::Message()
                   << "cell " << cell << " scale " << c.scale << " angle " << c.angle << " flip "
                   << c.flip << " bilinear " << c.bilinear);
      kit->ClearScreen();
      const SDL_Rect src{cell % 3 * 24, cell / 3 * 20, 24, 20};
      canvas.DrawQuad(whole, src, c.x, c.y, c.scale, c.angle, c.flip);
      kit->DrawImageRotated(c.x + 200, c.y, c.scale, c.angle, h[cell], 1, c.flip ? 1 : 0);
      SDL_Surface* shot = canvas.ReadBack();
      ASSERT_NE(shot, nullptr);
      const Footprint expected = FootprintOf(shot, 0), drawn = FootprintOf(shot, 200);
      SDL_FreeSurface(shot);
      EXPECT_EQ(expected.lit > 0, cell != 2) << "only the empty cell shows nothing";
      if (c.exact) {
        EXPECT_EQ(drawn.colours, expected.colours);
        continue;
      }
      EXPECT_NEAR(drawn.lit, expected.lit, 3 + expected.lit / 10);
      // The software renderer turns a picture on whole pixels about a centre
      // it rounds: a box of other parity than its cell may land 1 px aside.
      EXPECT_NEAR(drawn.cx, expected.cx, 1.2);
      EXPECT_NEAR(drawn.cy, expected.cy, 1.2);
    }
  }
  SDL_DestroyTexture(whole);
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

// A picture drawn at alpha 0 right after loading (the fade overlay on the
// first frames) is not decoded for it, and shows when next drawn visibly.
TEST_F(SdlImages, APictureFirstDrawnHiddenShowsWhenDrawnVisibly) {
  folder.Write("white.png", SolidPng(10, 10, 0xFFFFFFFF));
  int h[1];
  ASSERT_EQ(kit->LoadImageSheet(folder.Path("white.png").c_str(), 1, 1, 1, 10, 10, h), 0);
  kit->SetBlendMode(BLEND_ALPHA, 0);
  kit->DrawImageRotated(10, 10, 1.0, 0.0, h[0], 1, 0);
  EXPECT_EQ(PixelAt(*kit, 10, 10), 0u);
  kit->SetBlendMode(BLEND_ALPHA, 255);
  kit->DrawImageRotated(10, 10, 1.0, 0.0, h[0], 1, 0);
  EXPECT_EQ(PixelAt(*kit, 10, 10), 0xFFFFFFu);
}

}  // namespace
