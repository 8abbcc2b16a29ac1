/*
 * Decodes the picture in memory, brings it to 32-bit pixels, then walks the grid and keeps for
 * each cell the box that holds visible pixels. The kept boxes are packed onto pages last, since
 * the packer takes the whole list of sizes. The pixels stay in the decoded surface; the result
 * holds rectangles into it and places on the pages.
 */
#include "backends/sdl/picture_decoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

#include "backends/sdl/decoder_messages.h"

namespace {

// A surface whose pixels can be read as 32-bit words with an alpha mask (or
// none: opaque); null when it cannot be converted.
SDL_Surface* Readable(SDL_Surface* decoded) {
  if (decoded->format->BytesPerPixel == 4 && !SDL_ISPIXELFORMAT_INDEXED(decoded->format->format))
    return decoded;
  // Takes over `decoded`: it is freed here whether or not the conversion worked, so the caller
  // holds only the returned surface.
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(decoded);
  return converted;
}

uint32_t PixelOf(const SDL_Surface* s, int x, int y) {
  return static_cast<const uint32_t*>(s->pixels)[size_t(y) * size_t(s->pitch / 4) + size_t(x)];
}

// The box of pixels with some alpha inside `cell` (already inside the
// surface); an empty box when all are transparent.
SDL_Rect DrawnBox(const SDL_Surface* s, const SDL_Rect& cell) {
  const uint32_t alpha = s->format->Amask;
  if (alpha == 0) return cell;
  // Starts inside out, so a cell without a visible pixel still has x1 < x0 at the end.
  int x0 = cell.x + cell.w, y0 = cell.y + cell.h, x1 = cell.x - 1, y1 = cell.y - 1;
  for (int y = cell.y; y < cell.y + cell.h; ++y)
    for (int x = cell.x; x < cell.x + cell.w; ++x)
      if (PixelOf(s, x, y) & alpha) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  return x1 < x0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

SDL_Rect Grown(const SDL_Rect& r, int by, const SDL_Rect& within) {
  SDL_Rect grown{r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}, out{};
  SDL_IntersectRect(&grown, &within, &out);
  return out;
}

SDL_Surface* Decode(const std::vector<uint8_t>& bytes, const std::string& name) {
  const DecoderMessages messages(name);
  return IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
}

}  // namespace

std::unique_ptr<DecodedSheet> DecodePictureSheet(const std::vector<uint8_t>& bytes,
                                                 const SheetGrid& grid, const std::string& name) {
  auto out = std::make_unique<DecodedSheet>();
  SDL_Surface* decoded = Decode(bytes, name);
  SDL_Surface* sheet = decoded ? Readable(decoded) : nullptr;
  if (!sheet) {
    // Copied at once, because SDL keeps its error text per thread and the sheet may be used on
    // another one.
    out->error = SDL_GetError();
    return out;
  }
  const SDL_Rect whole{0, 0, sheet->w, sheet->h};
  std::vector<PackSize> sizes;
  for (int i = 0; i < grid.count; ++i) {
    const int64_t x = int64_t(i % grid.columns) * grid.cellW;
    const int64_t y = int64_t(i / grid.columns) * grid.cellH;
    if (x >= sheet->w || y >= sheet->h) continue;  // a cell off the picture shows nothing
    const SDL_Rect cellRect{int(x), int(y), grid.cellW, grid.cellH};
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&cellRect, &whole, &inside)) continue;
    const SDL_Rect box = DrawnBox(sheet, inside);
    if (box.w == 0) continue;
    // A cell spanning x 100 to 199 with visible pixels at 110 to 119 gives drawn x 107, width 16,
    // and copied x 106, width 18. The first is clipped to the cell, the second only to the sheet,
    // so it may hold a neighbour's pixels.
    const SDL_Rect drawn = Grown(box, 3, inside);
    const SDL_Rect copied = Grown(drawn, 1, whole);
    out->parts.push_back(SheetPart{i, drawn, copied});
    sizes.push_back(PackSize{copied.w, copied.h});
  }
  if (!PackShelves(sizes, grid.maxPageW, grid.maxPageH, out->packing)) {
    SDL_FreeSurface(sheet);
    out->parts.clear();
    out->error = "a cell is larger than the largest texture";
    return out;
  }
  // From here the result owns the surface; the failure above had to free it itself.
  out->pixels = sheet;
  return out;
}
