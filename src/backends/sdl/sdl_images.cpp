#include "backends/sdl/sdl_images.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "backends/headless/media_check.h"
#include "backends/sdl/sdl_canvas.h"
#include "backends/sdl/shelf_packer.h"
#include "frame/kit.h"
#include "frame/kit_files.h"

namespace {

// A surface whose pixels can be read as 32-bit words with an alpha mask (or
// none: opaque); null when it cannot be converted.
SDL_Surface* Readable(SDL_Surface* decoded) {
  if (decoded->format->BytesPerPixel == 4 && !SDL_ISPIXELFORMAT_INDEXED(decoded->format->format))
    return decoded;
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

}  // namespace

bool SdlImages::DecodeSheet(const std::vector<uint8_t>& bytes, int count, int columns, int cellW,
                            int cellH, std::vector<Cell>& out) {
  SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
  SDL_Surface* sheet = decoded ? Readable(decoded) : nullptr;
  if (!sheet) return false;
  const SDL_Rect whole{0, 0, sheet->w, sheet->h};
  // Per cell: the part drawn (the box of visible pixels and a transparent
  // rim inside the cell: bilinear filtering blends the edge into it, and the
  // software renderer's turned copies lose a pixel or two at their borders)
  // and the part copied (one more pixel all round from the sheet: the texels
  // the filter samples beside the drawn part, exactly as on the whole sheet).
  struct Part {
    int cell;
    SDL_Rect drawn, copied;
  };
  std::vector<Part> parts;
  std::vector<PackSize> sizes;
  for (int i = 0; i < count; ++i) {
    const int64_t x = int64_t(i % columns) * cellW, y = int64_t(i / columns) * cellH;
    if (x >= sheet->w || y >= sheet->h) continue;  // a cell off the picture shows nothing
    const SDL_Rect cellRect{int(x), int(y), cellW, cellH};
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&cellRect, &whole, &inside)) continue;
    const SDL_Rect box = DrawnBox(sheet, inside);
    if (box.w == 0) continue;
    const SDL_Rect drawn = Grown(box, 3, inside);
    const SDL_Rect copied = Grown(drawn, 1, whole);
    parts.push_back(Part{i, drawn, copied});
    sizes.push_back(PackSize{copied.w, copied.h});
  }

  SDL_RendererInfo info{};
  SDL_GetRendererInfo(canvas.Renderer(), &info);
  const int maxW = info.max_texture_width > 0 ? std::min(info.max_texture_width, 4096) : 4096;
  const int maxH = info.max_texture_height > 0 ? std::min(info.max_texture_height, 4096) : 4096;
  ShelfPacking packing;
  bool ok = PackShelves(sizes, maxW, maxH, packing);
  const int firstTexture = int(textures.size());
  // Each page is a texture the parts are copied into straight from the
  // decoded sheet; what no part covers is never sampled.
  for (size_t p = 0; ok && p < packing.pages.size(); ++p) {
    SDL_Texture* texture =
        SDL_CreateTexture(canvas.Renderer(), sheet->format->format, SDL_TEXTUREACCESS_STATIC,
                          packing.pages[p].w, packing.pages[p].h);
    ok = texture != nullptr;
    if (ok) {
      canvas.ApplyFilter(texture);
      textures.push_back(texture);
    }
    for (size_t k = 0; ok && k < parts.size(); ++k) {
      if (packing.places[k].page != int(p)) continue;
      const SDL_Rect& from = parts[k].copied;
      const SDL_Rect at{packing.places[k].x, packing.places[k].y, from.w, from.h};
      const uint8_t* pixels = static_cast<const uint8_t*>(sheet->pixels) +
                              size_t(from.y) * size_t(sheet->pitch) + size_t(from.x) * 4;
      ok = SDL_UpdateTexture(texture, &at, pixels, sheet->pitch) == 0;
    }
  }
  SDL_FreeSurface(sheet);
  if (!ok) {
    for (size_t t = size_t(firstTexture); t < textures.size(); ++t) SDL_DestroyTexture(textures[t]);
    textures.resize(size_t(firstTexture));
    return false;
  }
  for (size_t k = 0; k < parts.size(); ++k) {
    const Part& part = parts[k];
    const PackPlace& at = packing.places[k];
    Cell& c = out[size_t(part.cell)];
    c.texture = firstTexture + at.page;
    c.src = SDL_Rect{at.x + part.drawn.x - part.copied.x, at.y + part.drawn.y - part.copied.y,
                     part.drawn.w, part.drawn.h};
    const int cellX = part.cell % columns * cellW, cellY = part.cell / columns * cellH;
    c.dx = float(part.drawn.x - cellX) + float(part.drawn.w) / 2 - float(cellW) / 2;
    c.dy = float(part.drawn.y - cellY) + float(part.drawn.h) / 2 - float(cellH) / 2;
  }
  return true;
}

const std::vector<SdlImages::Cell>* SdlImages::SheetCells(const char* path, int count,
                                                          int columns, int rows, int cellW,
                                                          int cellH) {
  const std::string key = std::string(path) + '\n' + std::to_string(count) + ' ' +
                          std::to_string(columns) + ' ' + std::to_string(rows) + ' ' +
                          std::to_string(cellW) + ' ' + std::to_string(cellH);
  auto found = sheets.find(key);
  if (found != sheets.end()) return &found->second;
  std::vector<uint8_t> bytes;
  if (!KitLoadFile(path, bytes) || !LooksLikePicture(bytes)) return nullptr;
  std::vector<Cell> sheetCells(static_cast<size_t>(count));
  if (!DecodeSheet(bytes, count, columns, cellW, cellH, sheetCells))
    std::fprintf(stderr, "kit: cannot decode picture %s: %s\n", path, SDL_GetError());
  return &sheets.emplace(key, std::move(sheetCells)).first->second;
}

int SdlImages::LoadSheet(const char* path, int count, int columns, int rows, int cellW, int cellH,
                         int* handles) {
  if (!handles || count <= 0) return -1;
  const std::vector<Cell>* sheet =
      ValidSheetGrid(count, columns, rows, cellW, cellH) && path
          ? SheetCells(path, count, columns, rows, cellW, cellH)
          : nullptr;
  if (!sheet) {
    for (int i = 0; i < count; ++i) handles[i] = KIT_INVALID_HANDLE;
    return -1;
  }
  for (int i = 0; i < count; ++i) {
    cells.push_back((*sheet)[size_t(i)]);
    handles[i] = int(cells.size() - 1);
  }
  return 0;
}

void SdlImages::Draw(float x, float y, double scale, double angle, int handle, bool flip) {
  if (handle <= 0 || size_t(handle) >= cells.size()) return;
  const Cell& c = cells[size_t(handle)];
  if (c.texture < 0) return;
  // The box's centre turns and scales with the cell about the cell's centre
  // (the mirror goes first, as for the whole cell).
  const double dx = (flip ? -c.dx : c.dx) * scale, dy = c.dy * scale;
  const double cosA = std::cos(angle), sinA = std::sin(angle);
  canvas.DrawQuad(textures[size_t(c.texture)], c.src, float(x + dx * cosA - dy * sinA),
                  float(y + dx * sinA + dy * cosA), scale, angle, flip);
}

void SdlImages::ApplyFilter() {
  for (SDL_Texture* t : textures) canvas.ApplyFilter(t);
}

void SdlImages::Clear() {
  for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
  textures.clear();
  sheets.clear();
  cells.assign(1, Cell{});
}
