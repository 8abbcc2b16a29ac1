/*
 * Hands out handles for the cells of picture sheets and draws them, while the sheets decode in the
 * background. A handle leads to a sheet and a cell, and the cell to a texture and a source box
 * once the sheet is uploaded. Textures are made here, when a load collects finished sheets, when a
 * draw needs a pending one, or when loading is finished as a whole.
 */
#include "backends/sdl/sdl_images.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "backends/common/media_check.h"
#include "backends/sdl/sdl_canvas.h"
#include "frame/kit.h"
#include "frame/kit_files.h"

void SdlImages::Upload(int index, std::unique_ptr<DecodedSheet> decoded) {
  Sheet& sheet = sheets[size_t(index)];
  // Cleared before anything can fail, so a sheet that does not decode is reported once and not
  // asked of the decoder again.
  sheet.pending = false;
  if (!decoded || !decoded->pixels) {
    std::fprintf(stderr, "kit: cannot decode picture %s: %s\n", sheet.path.c_str(),
                 decoded ? decoded->error.c_str() : "not decoded");
    return;
  }
  const SDL_Surface* pixels = decoded->pixels;
  const ShelfPacking& packing = decoded->packing;
  // Each page is a texture the parts are copied into straight from the
  // decoded sheet; what no part covers is never sampled.
  const int firstTexture = int(textures.size());
  bool ok = true;
  for (size_t p = 0; ok && p < packing.pages.size(); ++p) {
    // The texture has the surface's own pixel format, so the rows below are copied without
    // conversion.
    SDL_Texture* texture =
        SDL_CreateTexture(canvas.Renderer(), pixels->format->format, SDL_TEXTUREACCESS_STATIC,
                          packing.pages[p].w, packing.pages[p].h);
    ok = texture != nullptr;
    if (ok) {
      canvas.ApplyFilter(texture);
      textures.push_back(texture);
    }
    for (size_t k = 0; ok && k < decoded->parts.size(); ++k) {
      if (packing.places[k].page != int(p)) continue;
      const SDL_Rect& from = decoded->parts[k].copied;
      const SDL_Rect at{packing.places[k].x, packing.places[k].y, from.w, from.h};
      // The first pixel of the part in the whole sheet, at 4 bytes a pixel; the sheet's pitch then
      // leads from row to row.
      const uint8_t* start = static_cast<const uint8_t*>(pixels->pixels) +
                             size_t(from.y) * size_t(pixels->pitch) + size_t(from.x) * 4;
      ok = SDL_UpdateTexture(texture, &at, start, pixels->pitch) == 0;
    }
  }
  if (!ok) {
    std::fprintf(stderr, "kit: cannot decode picture %s: %s\n", sheet.path.c_str(), SDL_GetError());
    // Takes back only this sheet's pages, which are at the end of the list, so indices held by
    // other sheets stay valid. No cell of this sheet points at them yet.
    for (size_t t = size_t(firstTexture); t < textures.size(); ++t) SDL_DestroyTexture(textures[t]);
    textures.resize(size_t(firstTexture));
    return;
  }
  for (size_t k = 0; k < decoded->parts.size(); ++k) {
    const SheetPart& part = decoded->parts[k];
    const PackPlace& at = packing.places[k];
    Cell& c = sheet.cells[size_t(part.cell)];
    c.texture = firstTexture + at.page;
    // Skips the extra border: a part placed at x 10 with drawn x 107 and copied x 106 is sampled
    // from x 11.
    c.src = SDL_Rect{at.x + part.drawn.x - part.copied.x, at.y + part.drawn.y - part.copied.y,
                     part.drawn.w, part.drawn.h};
    const int cellX = part.cell % sheet.columns * sheet.cellW;
    const int cellY = part.cell / sheet.columns * sheet.cellH;
    // From the cell's centre to the box's centre: a box 16 wide that begins 7 pixels into a cell
    // 100 wide gives 7 + 8 - 50 = -35.
    c.dx = float(part.drawn.x - cellX) + float(part.drawn.w) / 2 - float(sheet.cellW) / 2;
    c.dy = float(part.drawn.y - cellY) + float(part.drawn.h) / 2 - float(sheet.cellH) / 2;
  }
}

int SdlImages::SheetFor(const char* path, int count, int columns, int rows, int cellW, int cellH) {
  // The grid is part of the key, so one file cut in two ways makes two sheets. A file that is
  // refused is not entered, and the next call tries it again.
  const std::string key = std::string(path) + '\n' + std::to_string(count) + ' ' +
                          std::to_string(columns) + ' ' + std::to_string(rows) + ' ' +
                          std::to_string(cellW) + ' ' + std::to_string(cellH);
  auto found = sheetsByKey.find(key);
  if (found != sheetsByKey.end()) return found->second;
  std::vector<uint8_t> bytes;
  if (!KitLoadFile(path, bytes) ||
      !AcceptPictureForSheet(path, bytes, count, columns, rows, cellW, cellH))
    return -1;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(canvas.Renderer(), &info);
  const SheetGrid grid{
      count,
      columns,
      cellW,
      cellH,
      info.max_texture_width > 0 ? std::min(info.max_texture_width, 4096) : 4096,
      info.max_texture_height > 0 ? std::min(info.max_texture_height, 4096) : 4096};
  // The position in `sheets` is also the decoder's id for the sheet, which is how a finished one
  // finds its entry.
  const int index = int(sheets.size());
  sheets.push_back(Sheet{path, columns, cellW, cellH, true, std::vector<Cell>(size_t(count))});
  sheetsByKey.emplace(key, index);
  decoder.Submit(index, std::move(bytes), grid, path);
  return index;
}

int SdlImages::LoadSheet(const char* path, int count, int columns, int rows, int cellW, int cellH,
                         int* out) {
  if (!out || count <= 0) return -1;
  // The worker holds back while finished sheets wait, so collecting them at each load keeps it
  // going through a long run of loads.
  UploadDecoded();
  const int sheet = ValidSheetGrid(count, columns, rows, cellW, cellH) && path
                        ? SheetFor(path, count, columns, rows, cellW, cellH)
                        : -1;
  if (sheet < 0) {
    for (int i = 0; i < count; ++i) out[i] = KIT_INVALID_HANDLE;
    return -1;
  }
  for (int i = 0; i < count; ++i) {
    // Each call makes new handles, even when the sheet itself is shared with an earlier call.
    handles.push_back(Handle{sheet, i});
    out[i] = int(handles.size() - 1);
  }
  return 0;
}

void SdlImages::UploadDecoded() {
  int index = -1;
  std::unique_ptr<DecodedSheet> decoded;
  while (decoder.TakeFinished(index, decoded)) Upload(index, std::move(decoded));
}

void SdlImages::FinishLoading() {
  UploadDecoded();
  // Waits for the sheets still pending, in the order they were loaded.
  for (size_t i = 0; i < sheets.size(); ++i)
    if (sheets[i].pending) Upload(int(i), decoder.Take(int(i)));
}

int SdlImages::PendingSheets() const {
  return int(std::count_if(sheets.begin(), sheets.end(), [](const Sheet& s) { return s.pending; }));
}

void SdlImages::Draw(float x, float y, double scale, double angle, int handle, bool flip) {
  // Entry 0 of `handles` is a placeholder, so 0 is refused like a handle out of range.
  if (handle <= 0 || size_t(handle) >= handles.size()) return;
  const Handle& h = handles[size_t(handle)];
  Sheet& sheet = sheets[size_t(h.sheet)];
  // A picture that cannot show needs no pixels yet (the fade overlay at 0 on
  // the first frames): its sheet is left to the worker.
  if (canvas.Hidden()) return;
  // May wait for the worker, or decode here if it has not begun this sheet.
  if (sheet.pending) Upload(h.sheet, decoder.Take(h.sheet));
  const Cell& c = sheet.cells[size_t(h.cell)];
  if (c.texture < 0) return;
  // The box's centre turns and scales with the cell about the cell's centre
  // (the mirror goes first, as for the whole cell).
  const double dx = (flip ? -c.dx : c.dx) * scale, dy = c.dy * scale;
  // With c.dx -35, c.dy 0 and scale 2, the box is centred 70 left of x, or 70 right when mirrored;
  // unmirrored and turned by a quarter it lies 70 above y.
  const double cosA = std::cos(angle), sinA = std::sin(angle);
  canvas.DrawQuad(textures[size_t(c.texture)], c.src, float(x + dx * cosA - dy * sinA),
                  float(y + dx * sinA + dy * cosA), scale, angle, flip);
}

void SdlImages::DecodeFirst(int handle) {
  if (handle <= 0 || size_t(handle) >= handles.size()) return;
  const int sheet = handles[size_t(handle)].sheet;
  // Only changes the order of decoding; the sheet stays pending until it is uploaded.
  if (sheets[size_t(sheet)].pending) decoder.Prefer(sheet);
}

void SdlImages::ApplyFilter() {
  // Reaches the textures already made; later ones get the filter as they are uploaded.
  for (SDL_Texture* t : textures) canvas.ApplyFilter(t);
}

void SdlImages::Clear() {
  // Comes before `sheets` is emptied: a sheet left over in the decoder would carry an id that no
  // longer fits the list.
  decoder.Stop();
  for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
  textures.clear();
  sheets.clear();
  sheetsByKey.clear();
  // Puts the placeholder back, so the next handle given out is 1.
  handles.assign(1, Handle{});
}
