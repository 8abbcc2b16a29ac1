// Image handles: each sheet file is decoded once per grid, and each handle
// names one cell of it. Only the drawn part of a cell is kept: its box of
// non-transparent pixels, with a transparent border, gathered with the other
// cells' boxes on a few atlas textures. Drawing places that box where it lies
// in the whole cell, so a picture shows exactly as its full cell would; the
// large, mostly empty character and effect sheets cost about half the memory.
// Handles count 1, 2, 3... in load order, as in the headless backend; a
// refused load gives -1 per cell and uses no numbers.
#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

class SdlCanvas;

class SdlImages {
 public:
  explicit SdlImages(SdlCanvas& target) : canvas(target) {}
  ~SdlImages() { Clear(); }
  SdlImages(const SdlImages&) = delete;
  SdlImages& operator=(const SdlImages&) = delete;

  int LoadSheet(const char* path, int cells, int columns, int rows, int cellW, int cellH,
                int* handles);
  void Draw(float x, float y, double scale, double angle, int handle, bool flip);
  // After a change of the filter: re-applies it to every texture.
  void ApplyFilter();
  void Clear();

 private:
  struct Cell {
    int texture = -1;  // index into `textures`; -1 draws nothing (empty or undecodable)
    SDL_Rect src{};    // the drawn box on its atlas texture
    float dx = 0.0f, dy = 0.0f;  // the box's centre less the cell's centre, unmirrored
  };
  // The cells of a sheet file cut by a grid (decoded on first use); null when
  // the file is refused (missing or not a picture).
  const std::vector<Cell>* SheetCells(const char* path, int count, int columns, int rows,
                                      int cellW, int cellH);
  // Decodes `bytes` and packs the drawn boxes of its cells; false when it
  // does not decode or pack (every cell then draws nothing).
  bool DecodeSheet(const std::vector<uint8_t>& bytes, int count, int columns, int cellW,
                   int cellH, std::vector<Cell>& out);

  SdlCanvas& canvas;
  std::vector<SDL_Texture*> textures;
  std::unordered_map<std::string, std::vector<Cell>> sheets;  // by path and grid
  std::vector<Cell> cells = std::vector<Cell>(1);             // index = handle; 0 unused
};
