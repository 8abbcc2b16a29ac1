/*
 * Draws Shift-JIS strings as textures, one per glyph, cached in each font by character. Draw picks
 * the font, converts the string to UTF-8 in the shared `utf8` buffer, has RasteriseAt match the
 * font to the canvas's pixel scale, and then walks the characters, fetching each from GlyphOf and
 * moving the pen. RasteriseAt has to run before GlyphOf, since cached textures and advances hold
 * for one scale only. The textures belong to the canvas's renderer, so Clear must run while that
 * renderer still exists.
 */
#include "backends/sdl/sdl_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "backends/sdl/font_lookup.h"
#include "backends/sdl/sdl_canvas.h"
#include "frame/kit.h"

namespace {

// "MS ゴシック" in cp932.
const char DEFAULT_FACE[] = "\x4d\x53\x20\x83\x53\x83\x56\x83\x62\x83\x4e";
constexpr int DEFAULT_SIZE = 16;
constexpr int BOLD_FROM_THICKNESS = 7;
constexpr int EDGED_TYPE = 3;

// The kit's font size is the height of a text line (ascent plus descent).
// The game's gothic and mincho faces have lines one em high, like the IPA
// fonts that stand in for them; its "メイリオ" has lines 1.5 em high, so its
// em is two thirds of the size.
int EmSize(const std::string& utf8Face, int size) {
  // For example, size 24 in this face becomes an em of 16. Size 1 would become 0, which OpenFont
  // raises to 1.
  return utf8Face == "メイリオ" ? size * 2 / 3 : size;
}

SDL_Texture* GlyphTexture(SDL_Renderer* renderer, TTF_Font* font, char32_t c, int& w, int& h) {
  // Rendered in white so that one cached texture serves any text colour: Draw passes the colour
  // along with each glyph, and black for the outline.
  SDL_Surface* s = TTF_RenderGlyph32_Blended(font, Uint32(c), SDL_Color{255, 255, 255, 255});
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  w = s->w;
  h = s->h;
  SDL_FreeSurface(s);
  return t;
}

}  // namespace

SdlText::~SdlText() { Clear(); }

std::unique_ptr<SdlText::Font> SdlText::OpenFont(const char* sjisFace, int size, int thickness,
                                                 int type, int edgeSize) {
  auto font = std::make_unique<Font>();
  std::string face = converter.ToUtf8(sjisFace ? sjisFace : "");
  std::string file = FindFontFile(face);
  // The result is never null: a font that cannot be opened comes back with a null `fill`, which
  // Draw checks, and CreateFont still gives it a handle.
  if (file.empty() || size <= 0) return font;
  size = std::max(1, EmSize(face, size));
  font->emSize = size;
  font->fill = TTF_OpenFont(file.c_str(), size);
  if (!font->fill) {
    std::fprintf(stderr, "kit: cannot open font %s: %s\n", file.c_str(), TTF_GetError());
    return font;
  }
  int style = thickness >= BOLD_FROM_THICKNESS ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
  TTF_SetFontStyle(font->fill, style);
  if (type == EDGED_TYPE && edgeSize > 0) {
    font->edge = font->edgePixels = edgeSize;
    // The outline needs a TTF_Font of its own, because the outline width is a setting of the font
    // object and the fill must stay without one. If this second open fails, text is drawn without
    // an edge.
    font->outline = TTF_OpenFont(file.c_str(), size);
    if (font->outline) {
      TTF_SetFontStyle(font->outline, style);
      TTF_SetFontOutline(font->outline, edgeSize);
    }
  }
  return font;
}

int SdlText::CreateFont(const char* sjisFace, int size, int thickness, int type, int edgeSize) {
  fonts.push_back(OpenFont(sjisFace, size, thickness, type, edgeSize));
  return int(fonts.size());
}

const SdlText::Glyph& SdlText::GlyphOf(Font& font, char32_t c) {
  auto found = font.glyphs.find(c);
  // The reference stays valid when more glyphs are added, since unordered_map does not move its
  // elements, but not after RasteriseAt or Clear empties the map.
  if (found != font.glyphs.end()) return found->second;
  Glyph g;
  int minX, maxX, minY, maxY;
  if (TTF_GlyphMetrics32(font.fill, Uint32(c), &minX, &maxX, &minY, &maxY, &g.advance) != 0)
    g.advance = 0;
  g.fill = GlyphTexture(canvas.Renderer(), font.fill, c, g.fillW, g.fillH);
  if (font.outline)
    g.outline = GlyphTexture(canvas.Renderer(), font.outline, c, g.outlineW, g.outlineH);
  // A glyph that could not be rendered is cached too, with null textures, so it is not tried again
  // on each draw.
  return font.glyphs.emplace(c, g).first->second;
}

void SdlText::RasteriseAt(Font& font, float scale) {
  // A new font has scale 1 and was opened at `emSize`, so drawing at scale 1 needs no resizing.
  if (scale == font.scale) return;
  for (auto& [c, g] : font.glyphs) {
    if (g.fill) SDL_DestroyTexture(g.fill);
    if (g.outline) SDL_DestroyTexture(g.outline);
  }
  font.glyphs.clear();
  font.scale = scale;
  // An em of 16 at scale 1.5 is opened up to 24 pixels. The floor of 1 keeps a tiny scale from
  // asking for size 0.
  TTF_SetFontSize(font.fill, std::max(1, int(std::lround(float(font.emSize) * scale))));
  if (font.outline) {
    TTF_SetFontSize(font.outline, std::max(1, int(std::lround(float(font.emSize) * scale))));
    // Computed from the logical `edge`, not from the previous `edgePixels`, so rounding does not
    // build up over repeated scale changes.
    font.edgePixels = std::max(1, int(std::lround(float(font.edge) * scale)));
    TTF_SetFontOutline(font.outline, font.edgePixels);
  }
}

void SdlText::Draw(int x, int y, const char* sjis, uint32_t rgb, int handle) {
  Font* font = nullptr;
  if (handle == KIT_DEFAULT_FONT) {
    // The default font is opened at its first use and kept until Clear.
    if (!defaultFont) defaultFont = OpenFont(DEFAULT_FACE, DEFAULT_SIZE, 0, 1, 0);
    font = defaultFont.get();
  } else if (handle > 0 && size_t(handle) <= fonts.size()) {
    font = fonts[size_t(handle) - 1].get();
  }
  if (!font || !font->fill || !sjis) return;
  // Text that is not valid cp932 draws nothing.
  if (!converter.Convert(sjis, utf8, sizeof utf8)) return;
  uint8_t r = uint8_t(rgb >> 16), g = uint8_t(rgb >> 8), b = uint8_t(rgb);
  // Laid out in the pixels of the picture shown, so each glyph lands on
  // whole pixels at any scale (at scale 1 the logical ones).
  const float scale = canvas.PixelScale();
  RasteriseAt(*font, scale);
  int penX = int(std::lround(float(x) * scale));
  const int penY = int(std::lround(float(y) * scale));
  // The loop ends when NextCodePoint returns 0.
  for (const char* p = utf8; char32_t c = NextCodePoint(p);) {
    if (c < 0x20) continue;  // control characters draw nothing
    const Glyph& glyph = GlyphOf(*font, c);
    // The outline goes first so that the fill covers its middle. Its bitmap is larger by the edge
    // on each side, hence the shift up and left by `edgePixels`.
    if (glyph.outline)
      canvas.DrawAtPixel(glyph.outline, {0, 0, glyph.outlineW, glyph.outlineH},
                         penX - font->edgePixels, penY - font->edgePixels, 0, 0, 0);
    if (glyph.fill)
      canvas.DrawAtPixel(glyph.fill, {0, 0, glyph.fillW, glyph.fillH}, penX, penY, r, g, b);
    // The advance was measured at the scaled font size, so it is already in picture pixels like
    // `penX`.
    penX += glyph.advance;
  }
}

size_t SdlText::GlyphCount() const {
  size_t n = defaultFont ? defaultFont->glyphs.size() : 0;
  for (const auto& f : fonts) n += f->glyphs.size();
  return n;
}

void SdlText::Clear() {
  auto release = [](Font& f) {
    for (auto& [c, g] : f.glyphs) {
      if (g.fill) SDL_DestroyTexture(g.fill);
      if (g.outline) SDL_DestroyTexture(g.outline);
    }
    f.glyphs.clear();
    if (f.fill) TTF_CloseFont(f.fill);
    if (f.outline) TTF_CloseFont(f.outline);
    f.fill = f.outline = nullptr;
  };
  for (auto& f : fonts) release(*f);
  // Handles given out earlier end here; the next CreateFont returns 1 again.
  fonts.clear();
  if (defaultFont) release(*defaultFont);
  defaultFont.reset();
}
