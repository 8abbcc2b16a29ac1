// The canvas at a pixel size other than the game's 1024 x 768 (a larger or
// fullscreen window, a page on a high-density screen): the back buffer takes
// the size of the 4:3 part of the output, the game still draws in logical
// coordinates, and text is rasterised at the size shown, not scaled up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "backends/sdl/sdl_canvas.h"
#include "backends/sdl/sdl_text.h"
#include "frame/kit.h"
#include "sdl/sdl_test_support.h"

namespace {

// "MS ゴシック" and "ルカの灯" (cp932).
const char GOTHIC[] = "\x4d\x53\x20\x83\x53\x83\x56\x83\x62\x83\x4e";
const char TITLE_WORDS[] = "\x83\x8b\x83\x4a\x82\xcc\x93\x94";

// A software renderer drawing into an output of w x h pixels, the canvas of
// the game's logical size on it, and text on the canvas.
struct Output {
  Output(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ok = renderer && canvas.Create(renderer, 1024, 768);
  }
  ~Output() {
    text.reset();
    canvas.Destroy();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  SdlCanvas canvas;
  std::unique_ptr<SdlText> text = std::make_unique<SdlText>(canvas);
  bool ok = false;
};

uint32_t At(SDL_Surface* s, int x, int y) {
  return static_cast<const uint32_t*>(s->pixels)[size_t(y) * size_t(s->pitch / 4) + size_t(x)] &
         0xFFFFFF;
}

// Sharpness of a grey picture: the mean of the squared steps between
// horizontal neighbours, per unit of ink (the sum of the values): an edge
// smeared over more pixels has smaller steps.
double Sharpness(SDL_Surface* s, SDL_Rect area) {
  double steps = 0, ink = 0;
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x + 1 < area.x + area.w; ++x) {
      const double a = At(s, x, y) & 255, b = At(s, x + 1, y) & 255;
      steps += (a - b) * (a - b);
      ink += a;
    }
  return ink > 0 ? steps / ink : 0;
}

class SdlCanvasScale : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDummyDrivers();
    kit = StartOffscreenKit();  // SDL, SDL_ttf and the fonts started
    ASSERT_TRUE(kit);
  }
  std::unique_ptr<SdlKit> kit;
};

TEST_F(SdlCanvasScale, TheBackBufferTakesThePixelSizeOfTheOutputsFourThreePart) {
  struct Case {
    int outW, outH, backW, backH;
  } cases[] = {{1024, 768, 1024, 768},    // the window as the game opens it
               {1920, 1080, 1440, 1080},  // fullscreen on a 16:9 screen: bars beside
               {2048, 1536, 2048, 1536},  // a page at device pixel ratio 2
               {800, 1000, 800, 600}};    // a tall window: bars above and below
  for (const Case& c : cases) {
    Output out(c.outW, c.outH);
    ASSERT_TRUE(out.ok) << SDL_GetError();
    out.canvas.Clear();
    SDL_Surface* back = out.canvas.ReadBack();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, c.backW) << c.outW << " x " << c.outH;
    EXPECT_EQ(back->h, c.backH) << c.outW << " x " << c.outH;
    EXPECT_FLOAT_EQ(out.canvas.PixelScale(), float(c.backW) / 1024.0f);
    SDL_FreeSurface(back);
  }
}

TEST_F(SdlCanvasScale, DrawsInLogicalCoordinatesIncludingTheCpuSubtraction) {
  Output out(2048, 1536);
  ASSERT_TRUE(out.ok);
  ASSERT_FALSE(out.canvas.SubtractOnGpu()) << "the software renderer subtracts on the CPU";
  out.canvas.Clear();
  out.canvas.DrawRect(100, 100, 300, 200, 0xFFFFFF, true);
  // Red taken away from the right half of the white rectangle leaves cyan.
  out.canvas.SetBlend(BLEND_SUB, 255);
  out.canvas.DrawRect(200, 100, 300, 200, 0xFF0000, true);
  out.canvas.SetBlend(BLEND_NONE, 255);
  SDL_Surface* back = out.canvas.ReadBack();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(At(back, 2 * 150, 2 * 150), 0xFFFFFFu);  // logical (150, 150)
  EXPECT_EQ(At(back, 2 * 250, 2 * 150), 0x00FFFFu);  // logical (250, 150)
  EXPECT_EQ(At(back, 2 * 299 + 1, 2 * 199 + 1), 0x00FFFFu) << "the last logical pixel, whole";
  EXPECT_EQ(At(back, 2 * 300 + 1, 2 * 150), 0u) << "nothing beyond the far edge";
  SDL_FreeSurface(back);
}

TEST_F(SdlCanvasScale, TextIsRasterisedAtTheSizeShown) {
  // The same words at 1024 x 768, and at device pixel ratio 2, and the
  // former scaled up twice, smoothly, as the window and the page did before.
  Output small(1024, 768), large(2048, 1536);
  ASSERT_TRUE(small.ok && large.ok);
  for (Output* out : {&small, &large}) {
    const int font = out->text->CreateFont(GOTHIC, 24, 0, 1, 0);
    out->canvas.Clear();
    out->text->Draw(100, 100, TITLE_WORDS, 0xFFFFFF, font);
  }
  SDL_Surface* shown = large.canvas.ReadBack();
  SDL_Surface* drawn = small.canvas.ReadBack();
  ASSERT_TRUE(shown && drawn);
  SDL_Surface* scaledUp =
      SDL_CreateRGBSurfaceWithFormat(0, 2048, 1536, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* scaler = SDL_CreateSoftwareRenderer(scaledUp);
  SDL_Texture* picture = SDL_CreateTextureFromSurface(scaler, drawn);
  ASSERT_TRUE(picture);
  SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(scaler, picture, nullptr, nullptr);
  SDL_RenderPresent(scaler);
  SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(scaler);

  // Where the words are: their ink spans twice the logical box.
  const SDL_Rect words{2 * 90, 2 * 90, 2 * 140, 2 * 50};
  int inkTop = -1, inkBottom = -1;
  for (int y = 0; y < 1536; ++y)
    for (int x = words.x; x < words.x + words.w; ++x)
      if (At(shown, x, y) != 0) {
        if (inkTop < 0) inkTop = y;
        inkBottom = y;
      }
  EXPECT_NEAR(inkTop, 2 * 100, 8);
  EXPECT_NEAR(inkBottom - inkTop, 2 * 22, 8) << "glyphs twice as tall as at 1024 x 768";
  // Drawn at the size shown, the edges are sharper than the scaled-up ones.
  const double crisp = Sharpness(shown, words), soft = Sharpness(scaledUp, words);
  EXPECT_GT(crisp, 1.3 * soft) << "sharpness " << crisp << " vs scaled up " << soft;
  SDL_FreeSurface(scaledUp);
  SDL_FreeSurface(shown);
  SDL_FreeSurface(drawn);
}

}  // namespace
