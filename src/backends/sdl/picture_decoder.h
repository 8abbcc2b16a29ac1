// Decoding of picture sheets, away from the renderer: a decoded sheet is its
// pixels and, per cell, the part that is drawn and the part copied to an
// atlas texture, with the places of those parts on the atlas pages. Decoding
// needs no renderer, so a worker thread decodes the sheets the game loads
// while the game goes on; the textures are made later, on the thread that
// draws.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backends/sdl/decode_queue.h"
#include "backends/sdl/shelf_packer.h"

struct SheetGrid {
  int count, columns, cellW, cellH;
  int maxPageW, maxPageH;  // the largest texture the renderer takes
};

// A cell's part: the box of visible pixels with a transparent rim inside the
// cell (bilinear filtering blends the edge into it, and the software
// renderer's turned copies lose a pixel or two at their borders), and the
// box copied to the atlas: one more pixel all round from the sheet, the
// texels the filter samples beside the drawn part, exactly as on the whole
// sheet.
struct SheetPart {
  int cell;
  SDL_Rect drawn, copied;
};

struct DecodedSheet {
  DecodedSheet() = default;
  DecodedSheet(const DecodedSheet&) = delete;
  DecodedSheet& operator=(const DecodedSheet&) = delete;
  ~DecodedSheet() { SDL_FreeSurface(pixels); }

  SDL_Surface* pixels = nullptr;  // null: the file did not decode (see `error`)
  std::vector<SheetPart> parts;   // cells with nothing visible have none
  ShelfPacking packing;           // where each part goes, in the order of `parts`
  std::string error;
};

// Decodes one sheet; safe on any thread. The decoder's own warnings are
// written led by `name` (decoder_messages.h).
std::unique_ptr<DecodedSheet> DecodePictureSheet(const std::vector<uint8_t>& bytes,
                                                 const SheetGrid& grid,
                                                 const std::string& name = "");

// Sheets decoded on one worker thread, in the order submitted (see
// decode_queue.h); the worker holds back while two decoded sheets wait to be
// taken, so decoded pixels never pile up. Without a worker, `DecodeOneHere`
// decodes the next sheet.
struct SheetJob {
  std::vector<uint8_t> bytes;
  SheetGrid grid;
  std::string name;  // the file, for the decoder's warnings
};

class PictureDecoder {
 public:
  PictureDecoder() : PictureDecoder(true) {}
  explicit PictureDecoder(bool onWorker) : queue(Decode, onWorker, MAX_WAITING) {}

  void Submit(int id, std::vector<uint8_t> bytes, const SheetGrid& grid, std::string name = "") {
    queue.Submit(id, SheetJob{std::move(bytes), grid, std::move(name)});
  }
  // The sheet `id`: decoded here at once if the worker has not begun it,
  // else when the worker is done with it. Null for an id never submitted.
  std::unique_ptr<DecodedSheet> Take(int id) { return queue.Take(id); }
  // Moves the sheet `id`, when not begun, ahead of the others.
  void Prefer(int id) { queue.Prefer(id); }
  // A finished sheet, without waiting; false when none is finished.
  bool TakeFinished(int& id, std::unique_ptr<DecodedSheet>& sheet) {
    return queue.TakeFinished(id, sheet);
  }
  // Without a worker: decodes the next sheet submitted, to be taken as
  // finished. false when there is none (or a worker does the decoding).
  bool DecodeOneHere() { return queue.DecodeOneHere(); }
  // Drops the sheets not taken yet and ends the worker.
  void Stop() { queue.Stop(); }

 private:
  static constexpr size_t MAX_WAITING = 2;
  static std::unique_ptr<DecodedSheet> Decode(SheetJob& job) {
    return DecodePictureSheet(job.bytes, job.grid, job.name);
  }
  DecodeQueue<SheetJob, DecodedSheet> queue;
};
