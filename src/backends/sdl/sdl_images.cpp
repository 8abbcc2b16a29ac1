#include "backends/sdl/sdl_images.h"

#include <SDL_image.h>

#include <cstdio>

#include "backends/headless/media_check.h"
#include "backends/sdl/sdl_canvas.h"
#include "frame/kit.h"
#include "frame/kit_files.h"

constexpr int SHEET_REFUSED = -2;
constexpr int SHEET_UNDECODABLE = -1;

int SdlImages::SheetFor(const char* path) {
  auto found = sheetsByPath.find(path);
  if (found != sheetsByPath.end()) return found->second;
  std::vector<uint8_t> bytes;
  int sheet = SHEET_REFUSED;
  if (KitLoadFile(path, bytes) && LooksLikePicture(bytes)) {
    sheet = SHEET_UNDECODABLE;
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    SDL_Texture* texture =
        surface ? SDL_CreateTextureFromSurface(canvas.Renderer(), surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (texture) {
      canvas.ApplyFilter(texture);
      textures.push_back(texture);
      sheet = int(textures.size() - 1);
    } else {
      std::fprintf(stderr, "kit: cannot decode picture %s: %s\n", path, SDL_GetError());
    }
  }
  sheetsByPath.emplace(path, sheet);
  return sheet;
}

int SdlImages::LoadSheet(const char* path, int count, int columns, int rows, int cellW, int cellH,
                         int* handles) {
  if (!handles || count <= 0) return -1;
  int sheet = ValidSheetGrid(count, columns, rows, cellW, cellH) && path ? SheetFor(path)
                                                                         : SHEET_REFUSED;
  if (sheet == SHEET_REFUSED) {
    for (int i = 0; i < count; ++i) handles[i] = KIT_INVALID_HANDLE;
    return -1;
  }
  // Cells are cut row by row, left to right.
  for (int i = 0; i < count; ++i) {
    cells.push_back(Cell{sheet, {i % columns * cellW, i / columns * cellH, cellW, cellH}});
    handles[i] = int(cells.size() - 1);
  }
  return 0;
}

void SdlImages::Draw(float x, float y, double scale, double angle, int handle, bool flip) {
  if (handle <= 0 || size_t(handle) >= cells.size()) return;
  const Cell& c = cells[size_t(handle)];
  if (c.sheet < 0) return;
  canvas.DrawQuad(textures[size_t(c.sheet)], c.src, x, y, scale, angle, flip);
}

void SdlImages::ApplyFilter() {
  for (SDL_Texture* t : textures) canvas.ApplyFilter(t);
}

void SdlImages::Clear() {
  for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
  textures.clear();
  sheetsByPath.clear();
  cells.assign(1, Cell{-1, {}});
}
