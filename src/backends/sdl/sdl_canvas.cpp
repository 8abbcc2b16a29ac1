/*
 * Draws tinted, blended pictures and rectangles given in logical coordinates, either into a back
 * buffer sized to the window or straight to a window whose renderer can subtract. Create comes
 * first; each frame then runs from Clear through the draw calls to ComposeWindow and ShowWindow.
 * Quads pass through DrawQuad, which turns to SubtractOnCpu where the renderer refuses the
 * subtracting blend mode. Blend mode and brightness are shared state that holds for the draws that
 * follow.
 */
#include "backends/sdl/sdl_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frame/kit.h"

namespace {

uint8_t Clamp255(int v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); }

}  // namespace

SdlCanvas::~SdlCanvas() { Destroy(); }

// Can be called again, since it destroys the earlier textures first. The renderer is borrowed, not
// owned. After false, whatever was made stays until Destroy or the next Create.
bool SdlCanvas::Create(SDL_Renderer* r, int w, int h, bool straightToWindow) {
  Destroy();
  renderer = r;
  width = w;
  height = h;
  // dst = dst - src * srcAlpha for colour; the destination alpha is kept.
  subtractMode = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE,
                                            SDL_BLENDOPERATION_REV_SUBTRACT, SDL_BLENDFACTOR_ZERO,
                                            SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_REV_SUBTRACT);
  // Must follow the two assignments above: the probe reads both `renderer` and `subtractMode`.
  gpuSubtract = ProbeGpuSubtract();
  // The CPU subtraction works on a back buffer, so only a renderer that
  // subtracts itself can draw straight to the window.
  if (straightToWindow && gpuSubtract) {
    return SDL_SetRenderTarget(r, nullptr) == 0 && SDL_RenderSetLogicalSize(r, w, h) == 0;
  }
  back = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  backW = w;
  backH = h;
  // The buffer starts at the logical size; FitBackToOutput leaves these scales alone when the
  // window has that same size.
  scaleX = scaleY = 1.0f;
  if (!back || SDL_SetRenderTarget(r, back) != 0) return false;
  if (!gpuSubtract && !CreateCpuSubtract()) return false;
  return FitBackToOutput();
}

// Output pixels per logical unit, measured across. It is never zero or negative, because
// DrawAtPixel divides by it.
float SdlCanvas::PixelScale() const {
  if (back) return scaleX;
  float sx = 1.0f, sy = 1.0f;
  if (renderer) SDL_RenderGetScale(renderer, &sx, &sy);
  return sx > 0.0f ? sx : 1.0f;
}

SDL_Rect SdlCanvas::OutputFit() const {
  int outW = 0, outH = 0;
  // With a texture as the target SDL answers that texture's size.
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  if (target) SDL_SetRenderTarget(renderer, nullptr);
  SDL_GetRendererOutputSize(renderer, &outW, &outH);
  if (target) SDL_SetRenderTarget(renderer, target);  // its scale is set again by TargetBack
  // The largest rectangle of the logical shape that fits, centred.
  SDL_Rect fit{0, 0, outW, outH};
  // Cross-multiplied in 64 bits to compare shapes without rounding. For 640x480 in 1920x1080,
  // 921600 > 691200, so the width becomes 1080 * 640 / 480 = 1440 and the left bar 240.
  if (int64_t(outW) * height > int64_t(outH) * width)
    fit.w = int(int64_t(outH) * width / height);
  else
    fit.h = int(int64_t(outW) * height / width);
  fit.x = (outW - fit.w) / 2;
  fit.y = (outH - fit.h) / 2;
  return fit;
}

// The old contents are not carried over and the new texture is neither cleared nor made the target
// here, so this belongs before a frame's drawing, as in Clear. An empty fit keeps the present
// buffer.
bool SdlCanvas::FitBackToOutput() {
  const SDL_Rect fit = OutputFit();
  if (fit.w <= 0 || fit.h <= 0 || (fit.w == backW && fit.h == backH)) return true;
  SDL_Texture* fitted =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, fit.w, fit.h);
  if (!fitted) return false;  // the old size goes on, scaled to the window
  SDL_DestroyTexture(back);
  back = fitted;
  backW = fit.w;
  backH = fit.h;
  scaleX = float(backW) / float(width);
  scaleY = float(backH) / float(height);
  // Scratch and patch exist only for CPU subtraction, and must match the back buffer because one
  // pixel rectangle addresses all three.
  if (!scratch) return true;
  SDL_DestroyTexture(scratch);
  SDL_DestroyTexture(patch);
  // CreateCpuSubtract returns early while `scratch` is set, so it must be null for the new size to
  // be made.
  scratch = patch = nullptr;
  return CreateCpuSubtract();
}

void SdlCanvas::TargetBack() {
  SDL_SetRenderTarget(renderer, back);  // null: the window itself, at its logical size
  // Set after the target, because SDL starts a texture target at scale 1.
  if (back) SDL_RenderSetScale(renderer, scaleX, scaleY);
}

bool SdlCanvas::ProbeGpuSubtract() {
  // A driver that refuses the mode says so when it is set.
  SDL_Texture* probe =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  // Both settings are tried, since quads blend through the texture's mode and rectangles through
  // the renderer's draw mode.
  const bool ok = probe && SDL_SetTextureBlendMode(probe, subtractMode) == 0 &&
                  SDL_SetRenderDrawBlendMode(renderer, subtractMode) == 0;
  if (probe) SDL_DestroyTexture(probe);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  return ok;
}

bool SdlCanvas::CreateCpuSubtract() {
  if (scratch) return true;
  scratch =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, backW, backH);
  patch = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, backW,
                            backH);
  if (!scratch || !patch) return false;
  SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_NONE);
  SDL_SetTextureBlendMode(patch, SDL_BLENDMODE_NONE);
  // Room for the whole back buffer, so any clipped area fits without allocating during a draw.
  sourcePixels.assign(size_t(backW) * size_t(backH), 0);
  backPixels.assign(size_t(backW) * size_t(backH), 0);
  return true;
}

// Must run while the renderer is alive: SDL frees a renderer's textures along with it, which would
// leave these pointers dangling.
void SdlCanvas::Destroy() {
  for (SDL_Texture** t : {&back, &scratch, &patch}) {
    if (*t) SDL_DestroyTexture(*t);
    *t = nullptr;
  }
  sourcePixels = {};
  backPixels = {};
  renderer = nullptr;
}

void SdlCanvas::SetBlend(int mode, int param) {
  blendMode = mode;
  blendParam = Clamp255(param);
}

void SdlCanvas::SetBrightness(int r, int g, int b) {
  brightR = Clamp255(r);
  brightG = Clamp255(g);
  brightB = Clamp255(b);
}

// The scale mode belongs to the texture, so a change of `bilinear` reaches a texture only when
// this runs on it again.
void SdlCanvas::ApplyFilter(SDL_Texture* texture) const {
  SDL_SetTextureScaleMode(texture, bilinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

// Scales each channel by its brightness, rounding down: 200 at brightness 128 gives 25600 / 255 =
// 100. 255 leaves a colour unchanged.
void SdlCanvas::Tint(uint8_t r, uint8_t g, uint8_t b, uint8_t out[3]) const {
  out[0] = uint8_t(r * brightR / 255);
  out[1] = uint8_t(g * brightG / 255);
  out[2] = uint8_t(b * brightB / 255);
}

// Pictures keep their own transparency in every mode; with no blend mode the
// parameter does not apply. Rectangles without a blend mode are opaque.
SDL_BlendMode SdlCanvas::SdlBlend(bool textured) const {
  // `subtractMode` is returned only where the renderer accepted it; otherwise DrawQuad and
  // DrawRect have already gone to SubtractOnCpu.
  switch (blendMode) {
    case BLEND_ADD: return SDL_BLENDMODE_ADD;
    case BLEND_SUB: return subtractMode;
    case BLEND_ALPHA: return SDL_BLENDMODE_BLEND;
    default: return textured ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  }
}

void SdlCanvas::Clear() {
  // The buffer may be replaced here because the clear below overwrites everything anyway.
  if (back) FitBackToOutput();
  TargetBack();
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
}

// `mode` can differ from `blendMode`: the CPU subtraction passes plain blending while `blendMode`
// is still BLEND_SUB. Colour and alpha stay on the texture between draws, so each draw sets them
// afresh.
void SdlCanvas::RenderQuad(const Quad& q, SDL_BlendMode mode) {
  SDL_SetTextureBlendMode(q.texture, mode);
  SDL_SetTextureColorMod(q.texture, q.r, q.g, q.b);
  SDL_SetTextureAlphaMod(q.texture, uint8_t(blendMode == BLEND_NONE ? 255 : blendParam));
  SDL_RenderCopyExF(renderer, q.texture, &q.src, &q.dst, q.degrees, nullptr,
                    q.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlCanvas::RenderRect(const FilledRect& f, SDL_BlendMode mode) {
  SDL_SetRenderDrawBlendMode(renderer, mode);
  SDL_SetRenderDrawColor(renderer, f.r, f.g, f.b,
                         uint8_t(blendMode == BLEND_NONE ? 255 : blendParam));
  if (f.fill)
    SDL_RenderFillRect(renderer, &f.rect);
  else
    SDL_RenderDrawRect(renderer, &f.rect);
}

// `x`, `y` is the quad's centre in logical units and `angle` is in radians, turned to degrees for
// SDL.
void SdlCanvas::DrawQuad(SDL_Texture* texture, const SDL_Rect& src, float x, float y, double scale,
                         double angle, bool flip, uint8_t r, uint8_t g, uint8_t b) {
  if (!texture || Hidden()) return;
  float w = float(src.w * scale), h = float(src.h * scale);
  // The rotated quad's bounding box, to skip what lies wholly off screen.
  double c = std::fabs(std::cos(angle)), s = std::fabs(std::sin(angle));
  // A 100x20 quad turned a quarter has c = 0 and s = 1, giving halfW = 10 and halfH = 50.
  double halfW = (w * c + h * s) / 2, halfH = (w * s + h * c) / 2;
  if (x + halfW < 0 || x - halfW > width || y + halfH < 0 || y - halfH > height) return;

  Quad q{texture, src, {x - w / 2, y - h / 2, w, h}, angle * 180.0 / std::numbers::pi, flip, 0,
         0,       0};
  uint8_t tint[3];
  Tint(r, g, b, tint);
  q.r = tint[0];
  q.g = tint[1];
  q.b = tint[2];
  if (blendMode == BLEND_SUB && !gpuSubtract) {
    // Widened to cover rounding and edge pixels: a left edge at 10.5 with width 20.2 gives 9 to
    // 33, around the true 10.5 to 30.7.
    SDL_Rect area{int(std::floor(x - halfW)) - 1, int(std::floor(y - halfH)) - 1,
                  int(std::ceil(2 * halfW)) + 3, int(std::ceil(2 * halfH)) + 3};
    SubtractOnCpu(area, [&] { RenderQuad(q, SDL_BLENDMODE_BLEND); });
    return;
  }
  RenderQuad(q, SdlBlend(true));
}

// Takes the top left corner and passes the centre; halves are kept as floats so odd sizes still
// land on whole units.
void SdlCanvas::DrawAt(SDL_Texture* texture, const SDL_Rect& src, int x, int y, uint8_t r,
                       uint8_t g, uint8_t b) {
  DrawQuad(texture, src, float(x) + src.w / 2.0f, float(y) + src.h / 2.0f, 1.0, 0.0, false, r, g,
           b);
}

// Places one texel on one output pixel. At scale 2.25, a 90-texel picture at pixel 45 becomes 40
// units wide at 20, which scales back to 90 pixels at 45.
void SdlCanvas::DrawAtPixel(SDL_Texture* texture, const SDL_Rect& src, int px, int py, uint8_t r,
                            uint8_t g, uint8_t b) {
  const float s = PixelScale();
  const float w = float(src.w) / s, h = float(src.h) / s;
  DrawQuad(texture, src, float(px) / s + w / 2, float(py) / s + h / 2, 1.0 / s, 0.0, false, r, g,
           b);
}

void SdlCanvas::DrawRect(int x1, int y1, int x2, int y2, uint32_t rgb, bool fill) {
  if (Hidden()) return;
  // Corners may come in either order, and the far edge is excluded: 10 to 50 covers 10 to 49.
  FilledRect f{
      {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)}, fill, 0, 0, 0};
  if (f.rect.w == 0 || f.rect.h == 0) return;
  uint8_t tint[3];
  Tint(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), tint);
  f.r = tint[0];
  f.g = tint[1];
  f.b = tint[2];
  if (blendMode == BLEND_SUB && !gpuSubtract) {
    SubtractOnCpu(f.rect, [&] { RenderRect(f, SDL_BLENDMODE_BLEND); });
    return;
  }
  RenderRect(f, SdlBlend(false));
}

// Draws the source alone into `scratch`, reads it and the back buffer into memory, subtracts there
// and copies the result back through `patch`. `draw` must use ordinary blending, which over
// transparent black leaves colour times alpha.
template <class Draw>
void SdlCanvas::SubtractOnCpu(SDL_Rect area, Draw draw) {
  SDL_Rect screen{0, 0, width, height};
  if (!SDL_IntersectRect(&area, &screen, &area) || !CreateCpuSubtract()) return;
  // The same area in the back buffer's pixels.
  const int x0 = int(std::floor(float(area.x) * scaleX)),
            y0 = int(std::floor(float(area.y) * scaleY));
  // Rounded outwards so partly covered pixels are included: at scale 1.5, units 5 to 10 become
  // pixels 7 to 15. The minimum keeps the box inside the buffer.
  SDL_Rect pixels{x0, y0, std::min(backW, int(std::ceil(float(area.x + area.w) * scaleX))) - x0,
                  std::min(backH, int(std::ceil(float(area.y + area.h) * scaleY))) - y0};
  if (pixels.w <= 0 || pixels.h <= 0) return;
  // The source alone, over transparent black: its colour times its alpha.
  SDL_SetRenderTarget(renderer, scratch);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  // Filled before the scale is set, because `pixels` is in buffer pixels while `draw` works in
  // logical units.
  SDL_RenderFillRect(renderer, &pixels);
  SDL_RenderSetScale(renderer, scaleX, scaleY);
  draw();
  // Rows are packed to the area's width, so one index can run through both buffers.
  int pitch = pixels.w * 4;
  bool ok = SDL_RenderReadPixels(renderer, &pixels, SDL_PIXELFORMAT_ARGB8888, sourcePixels.data(),
                                 pitch) == 0;
  SDL_SetRenderTarget(renderer, back);  // pixel coordinates until TargetBack
  ok = ok && SDL_RenderReadPixels(renderer, &pixels, SDL_PIXELFORMAT_ARGB8888, backPixels.data(),
                                  pitch) == 0;
  if (ok) {
    size_t n = size_t(pixels.w) * size_t(pixels.h);
    for (size_t i = 0; i < n; ++i) {
      uint32_t d = backPixels[i], s = sourcePixels[i];
      uint32_t out = d & 0xFF000000u;
      for (int shift = 0; shift < 24; shift += 8) {
        // With 200 behind, a source of 100 at alpha 128 was stored as about 50, leaving 150.
        // Results below zero become 0, so no channel borrows from the next.
        int v = int((d >> shift) & 255) - int((s >> shift) & 255);
        out |= uint32_t(v < 0 ? 0 : v) << shift;
      }
      backPixels[i] = out;
    }
    SDL_UpdateTexture(patch, &pixels, backPixels.data(), pitch);
    SDL_RenderCopy(renderer, patch, &pixels, &pixels);
  }
  // Runs after a failed read too, so later draws find the right target and scale.
  TargetBack();
}

void SdlCanvas::PresentToWindow() {
  ComposeWindow();
  ShowWindow();
}

// Leaves the window as the target, so anything drawn before ShowWindow lies over the frame without
// entering the back buffer.
void SdlCanvas::ComposeWindow() {
  if (!back) return;
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  // Blackens the bars that the fitted picture leaves uncovered.
  SDL_RenderClear(renderer);
  // One texel per pixel, unless the window changed size since the frame
  // began.
  const SDL_Rect fit = OutputFit();
  ApplyFilter(back);
  SDL_SetTextureBlendMode(back, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, back, nullptr, &fit);
}

void SdlCanvas::ShowWindow() {
  SDL_RenderPresent(renderer);
  if (back) TargetBack();
}

// The caller owns the surface and frees it. Its size is the back buffer's, not the logical one;
// null when drawing goes straight to the window or the read fails.
SDL_Surface* SdlCanvas::ReadBack() {
  if (!back) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, backW, backH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  TargetBack();
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}
