// The picture the game draws on: a back buffer texture on one SDL renderer,
// the kit's blend and brightness state, the drawing of textured quads and
// rectangles with that state, and the copy of the back buffer to the window
// (4:3 kept, black bars).
//
// The game draws in its own logical size (1024 x 768); the canvas draws at
// the pixel size it is shown at (a larger or fullscreen window, a page on a
// high-density screen), so pictures are scaled once and text can be
// rasterised at the size shown (`PixelScale`). The back buffer takes the
// size of the 4:3 part of the window, made again when that changes.
//
// A window on a renderer that blends everything itself is drawn straight
// into instead, at the back buffer's logical size (the renderer scales and
// letterboxes each draw): without a GPU, the copy of a whole screen costs a
// quarter of a frame. Such a canvas keeps no picture to read back.
//
// Subtractive blending uses a custom blend mode where the renderer accepts
// one. Where it does not (the software renderer), the draw is rendered onto a
// transparent scratch target and subtracted from the back buffer on the CPU:
// back = max(0, back - source * alpha), the back buffer's alpha untouched.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

class SdlCanvas {
 public:
  SdlCanvas() = default;
  ~SdlCanvas();
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  // Creates the back buffer on `renderer` (not owned), or with
  // `straightToWindow` draws into the renderer's window where it can.
  // false with SDL's error.
  bool Create(SDL_Renderer* renderer, int width, int height, bool straightToWindow = false);
  void Destroy();

  SDL_Renderer* Renderer() const { return renderer; }
  int Width() const { return width; }
  int Height() const { return height; }
  // Pixels drawn per logical pixel (1 in a window of the logical size).
  float PixelScale() const;
  bool SubtractOnGpu() const { return gpuSubtract; }
  // Forces the CPU path for subtraction (tests compare both).
  void ForceCpuSubtract() { gpuSubtract = false; }

  // Kit state: blend mode and parameter (0..255), brightness (0..255 each).
  void SetBlend(int mode, int param);
  void SetBrightness(int r, int g, int b);
  // Whether draws with the current blend show nothing (blended at 0).
  bool Hidden() const { return blendMode != 0 && blendParam <= 0; }
  void SetBilinear(bool on) { bilinear = on; }
  bool Bilinear() const { return bilinear; }
  // Applies the current filter to a texture.
  void ApplyFilter(SDL_Texture* texture) const;

  void Clear();
  // Draws `src` of `texture` centred on (x, y), scaled, rotated (radians,
  // clockwise on screen) and mirrored, tinted by `r, g, b` times the
  // brightness, with the current blend. Skips what cannot show.
  void DrawQuad(SDL_Texture* texture, const SDL_Rect& src, float x, float y, double scale,
                double angle, bool flip, uint8_t r = 255, uint8_t g = 255, uint8_t b = 255);
  // Draws `src` unscaled with its top-left corner at (x, y).
  void DrawAt(SDL_Texture* texture, const SDL_Rect& src, int x, int y, uint8_t r, uint8_t g,
              uint8_t b);
  // Draws `src`, rasterised at the pixel scale, with its top-left corner at
  // the pixel (px, py) of the drawn picture: one texel per pixel.
  void DrawAtPixel(SDL_Texture* texture, const SDL_Rect& src, int px, int py, uint8_t r, uint8_t g,
                   uint8_t b);
  // Rectangle from (x1, y1) to (x2, y2), the far edges excluded.
  void DrawRect(int x1, int y1, int x2, int y2, uint32_t rgb, bool fill);

  // Shows the back buffer on the renderer's own output, letterboxed.
  void PresentToWindow();
  // The same in two steps, so the frame can be drawn to the end before its
  // deadline and only handed over at it: the back buffer drawn onto the
  // window's buffer (nothing when drawing straight to the window), then the
  // window's buffer shown.
  void ComposeWindow();
  void ShowWindow();
  // The back buffer as a new ARGB8888 surface (caller frees), at its pixel
  // size; null on failure or when the canvas draws straight to the window.
  SDL_Surface* ReadBack();

 private:
  struct Quad {
    SDL_Texture* texture;
    SDL_Rect src;
    SDL_FRect dst;
    double degrees;
    bool flip;
    uint8_t r, g, b;
  };
  struct FilledRect {
    SDL_Rect rect;
    bool fill;
    uint8_t r, g, b;
  };
  SDL_BlendMode SdlBlend(bool textured) const;
  void Tint(uint8_t r, uint8_t g, uint8_t b, uint8_t out[3]) const;
  void RenderQuad(const Quad& q, SDL_BlendMode mode);
  void RenderRect(const FilledRect& f, SDL_BlendMode mode);
  // The CPU subtraction of whatever `draw` renders inside `area`.
  template <class Draw>
  void SubtractOnCpu(SDL_Rect area, Draw draw);
  // Whether the renderer takes the subtractive blend mode.
  bool ProbeGpuSubtract();
  // The back buffer as the target, drawn in logical coordinates.
  void TargetBack();
  // Makes the back buffer (and the CPU subtraction's textures) the size of
  // the 4:3 part of the renderer's output; false with SDL's error.
  bool FitBackToOutput();
  SDL_Rect OutputFit() const;
  // The scratch target, patch and pixel buffers of the CPU subtraction,
  // made only when a renderer needs them (each is a whole screen).
  bool CreateCpuSubtract();

  SDL_Renderer* renderer = nullptr;
  SDL_Texture* back = nullptr;
  SDL_Texture* scratch = nullptr;  // CPU subtraction: the source alone (made on first need)
  SDL_Texture* patch = nullptr;    // CPU subtraction: the result, copied back
  std::vector<uint32_t> sourcePixels, backPixels;
  int width = 0, height = 0;
  int backW = 0, backH = 0;            // the back buffer in pixels
  float scaleX = 1.0f, scaleY = 1.0f;  // backW / width, backH / height
  SDL_BlendMode subtractMode = SDL_BLENDMODE_INVALID;
  bool gpuSubtract = false;
  bool bilinear = false;
  int blendMode = 0, blendParam = 255;
  int brightR = 255, brightG = 255, brightB = 255;
};
