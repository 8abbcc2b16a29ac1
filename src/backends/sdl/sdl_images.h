// Image handles: each sheet file is decoded once into one texture, and each
// handle names one cell of it. Handles count 1, 2, 3... in load order, as in
// the headless backend; a refused load gives -1 per cell and uses no numbers.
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
    int sheet;  // index into `textures`; -1 for a file that would not decode
    SDL_Rect src;
  };
  // Texture index of a path; -1 undecodable (handles still numbered), -2 refused.
  int SheetFor(const char* path);

  SdlCanvas& canvas;
  std::vector<SDL_Texture*> textures;
  std::unordered_map<std::string, int> sheetsByPath;
  std::vector<Cell> cells{Cell{-1, {}}};  // index = handle; 0 unused
};
