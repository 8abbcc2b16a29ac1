// Image handles: each sheet file is decoded once per grid, and each handle
// names one cell of it. Only the drawn part of a cell is kept: its box of
// non-transparent pixels, with a transparent border, gathered with the other
// cells' boxes on a few atlas textures. Drawing places that box where it lies
// in the whole cell, so a picture shows exactly as its full cell would; the
// large, mostly empty character and effect sheets cost about half the memory.
// Handles count 1, 2, 3... in load order, as in the headless backend; a
// refused load gives -1 per cell and uses no numbers.
//
// The files are read when loaded, decoded on a worker thread (or, without
// one, a sheet after each frame shown), and made into textures after a frame
// is shown, or at once when a cell of theirs is drawn first: the title shows
// while the rest of the pictures decode.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/sdl/picture_decoder.h"

class SdlCanvas;

class SdlImages {
 public:
  // `decodeOnWorker` false: no worker thread; `DecodeOneQueued` decodes.
  explicit SdlImages(SdlCanvas& target, bool decodeOnWorker = true)
      : canvas(target), decoder(decodeOnWorker) {}
  ~SdlImages() { Clear(); }
  SdlImages(const SdlImages&) = delete;
  SdlImages& operator=(const SdlImages&) = delete;

  int LoadSheet(const char* path, int cells, int columns, int rows, int cellW, int cellH,
                int* handles);
  void Draw(float x, float y, double scale, double angle, int handle, bool flip);
  // Moves the sheet of `handle`, when not decoded yet, ahead of the others.
  void DecodeFirst(int handle);
  // After a change of the filter: re-applies it to every texture.
  void ApplyFilter();
  // Makes textures of the sheets decoded so far (after a frame is shown).
  void UploadDecoded();
  // Makes textures of every sheet: those the worker has not begun are
  // decoded here meanwhile.
  void FinishLoading();
  // Sheets loaded but not yet made into textures.
  int PendingSheets() const;
  // Without a worker: decodes the next sheet waiting (after a frame is shown).
  void DecodeOneQueued() { decoder.DecodeOneHere(); }
  void Clear();

 private:
  struct Cell {
    int texture = -1;            // index into `textures`; -1 draws nothing (empty or undecodable)
    SDL_Rect src{};              // the drawn box on its atlas texture
    float dx = 0.0f, dy = 0.0f;  // the box's centre less the cell's centre, unmirrored
  };
  struct Sheet {
    std::string path;
    int columns, cellW, cellH;
    bool pending = true;  // decoding; no textures yet
    std::vector<Cell> cells;
  };
  struct Handle {
    int sheet = -1, cell = 0;
  };
  // The sheet of a file cut by a grid, read and sent to be decoded on first
  // use; -1 when the file is refused (missing or not a picture).
  int SheetFor(const char* path, int count, int columns, int rows, int cellW, int cellH);
  // Makes the textures of a decoded sheet and fills in its cells.
  void Upload(int sheet, std::unique_ptr<DecodedSheet> decoded);

  SdlCanvas& canvas;
  PictureDecoder decoder;
  std::vector<SDL_Texture*> textures;
  std::vector<Sheet> sheets;
  std::unordered_map<std::string, int> sheetsByKey;      // by path and grid
  std::vector<Handle> handles = std::vector<Handle>(1);  // index = handle; 0 unused
};
