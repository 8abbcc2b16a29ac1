// Sheets of the default pictures: one picture file cut into a grid of equal
// cells, each cell painted by a function of its own family, and the file
// writers (PNG for .png and .pkd, 32-bit BMP with alpha for .bmp).
#pragma once

#include <cairo.h>

#include <string>

// Paints one cell. The context is translated to the cell's top-left corner
// and clipped to it; `w` and `h` are the cell size in pixels.
using CellPainter = void (*)(cairo_t* cr, int cell, double w, double h);

struct SheetFile {
  const char* path;  // below mydat, '/' separated
  int columns;
  int rows;
  int cellW;
  int cellH;
  CellPainter paint;
};

// Renders every cell of `sheet` and writes the file under `mydat`.
// Returns false after a one-line message on failure.
bool WriteSheet(const std::string& mydat, const SheetFile& sheet);

// Writes a 32-bit BMP (BITMAPV4 header with an alpha mask), straight
// (not premultiplied) alpha, rows bottom-up.
bool SaveBmp(cairo_surface_t* surface, const std::string& path);
