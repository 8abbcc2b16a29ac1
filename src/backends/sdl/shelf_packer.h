// Places rectangles on pages of a bounded size: rows ("shelves") filled left
// to right, the tallest rectangles first. Used to gather the drawn parts of a
// sheet's cells into few, small textures.
#pragma once

#include <vector>

struct PackSize {
  int w, h;
};

struct PackPlace {
  int page, x, y;
};

struct ShelfPacking {
  std::vector<PackPlace> places;  // one per size, in the order given
  std::vector<PackSize> pages;    // the size each page needs
};

// Packs `sizes` (each at least 1 x 1) on pages of at most maxW x maxH.
// False when one of them cannot fit a page at all.
bool PackShelves(const std::vector<PackSize>& sizes, int maxW, int maxH, ShelfPacking& out);
