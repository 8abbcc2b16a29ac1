// Fonts and text: the game's Shift-JIS strings converted to UTF-8, drawn
// glyph by glyph from a cache of textures (per font and character), so no
// text is rasterised twice and a warm frame allocates nothing.
//
// Font types: 1 and 2 anti-aliased, 3 anti-aliased with a black outline of
// `edge` pixels. A thickness of 7 or more draws bold.
//
// Glyphs are rasterised at the size the text is shown: the font's size times
// the canvas's pixel scale (a larger window, a high-density page), and the
// cache starts again when that scale changes.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "backends/sdl/sjis_converter.h"

class SdlCanvas;

class SdlText {
 public:
  explicit SdlText(SdlCanvas& target) : canvas(target) {}
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // Handles count 1, 2, 3... whether or not a font file was found (a font
  // without a file draws nothing), as in the headless backend.
  int CreateFont(const char* sjisFace, int size, int thickness, int type, int edgeSize);
  // `font` -1 is the default font: a gothic face at 16 px.
  void Draw(int x, int y, const char* sjis, uint32_t rgb, int font);
  void Clear();

  // Glyphs rasterised so far (all fonts).
  size_t GlyphCount() const;

 private:
  struct Glyph {
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;
    int fillW = 0, fillH = 0, outlineW = 0, outlineH = 0;
    int advance = 0;
  };
  struct Font {
    TTF_Font* fill = nullptr;
    TTF_Font* outline = nullptr;  // the same face with an outline; null without edge
    int edge = 0;                 // logical pixels
    int emSize = 0;               // logical pixels
    float scale = 1.0f;           // the pixel scale the glyphs are rasterised at
    int edgePixels = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
  };
  std::unique_ptr<Font> OpenFont(const char* sjisFace, int size, int thickness, int type,
                                 int edgeSize);
  const Glyph& GlyphOf(Font& font, char32_t c);
  // Sizes the font for `scale`, dropping glyphs rasterised at another.
  void RasteriseAt(Font& font, float scale);

  SdlCanvas& canvas;
  SjisConverter converter;
  std::vector<std::unique_ptr<Font>> fonts{};  // index = handle - 1
  std::unique_ptr<Font> defaultFont;
  char utf8[4096] = {};
};
