/*
 * Paints a picture sheet cell by cell onto one cairo surface and saves it under the data folder.
 * WriteSheet makes the folder, calls the sheet's painter for each cell and picks the format by
 * file extension; SaveBmp writes the BMP form itself, with an alpha channel, and PNG is left to
 * cairo.
 */
#include "pictures_canvas.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

// Shifting puts the low byte first whatever the byte order of the machine: 0x73524742 in four
// bytes becomes 42 47 52 73.
void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

bool EndsWith(const std::string& s, const char* tail) {
  std::string t(tail);
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

}  // namespace

bool SaveBmp(cairo_surface_t* surface, const std::string& path) {
  // Cairo requires a flush before the pixels are read directly, so that pending drawing reaches
  // memory.
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const uint8_t* data = cairo_image_surface_get_data(surface);
  // File header and info header; with no palette between, this is also the offset of the first
  // pixel.
  const uint32_t headerSize = 14 + 108;
  const uint32_t imageSize = static_cast<uint32_t>(w) * static_cast<uint32_t>(h) * 4;

  std::vector<uint8_t> out;
  out.reserve(headerSize + imageSize);
  out.push_back('B');
  out.push_back('M');
  PutLe(out, headerSize + imageSize, 4);
  PutLe(out, 0, 4);
  PutLe(out, headerSize, 4);
  PutLe(out, 108, 4);  // BITMAPV4HEADER
  PutLe(out, static_cast<uint32_t>(w), 4);
  PutLe(out, static_cast<uint32_t>(h), 4);  // positive: bottom-up
  PutLe(out, 1, 2);                         // planes
  PutLe(out, 32, 2);                        // bits per pixel
  PutLe(out, 3, 4);                         // BI_BITFIELDS
  PutLe(out, imageSize, 4);
  PutLe(out, 2835, 4);  // 72 dpi
  PutLe(out, 2835, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0x00FF0000u, 4);                     // red mask
  PutLe(out, 0x0000FF00u, 4);                     // green mask
  PutLe(out, 0x000000FFu, 4);                     // blue mask
  PutLe(out, 0xFF000000u, 4);                     // alpha mask
  PutLe(out, 0x73524742u, 4);                     // 'sRGB'
  for (int i = 0; i < 12; ++i) PutLe(out, 0, 4);  // endpoints and gamma

  for (int y = h - 1; y >= 0; --y) {
    // Steps by stride, as cairo may pad its rows. The cast relies on a surface with 32-bit pixels.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];
      uint32_t a = p >> 24;
      uint32_t rgb[3] = {(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF};
      if (a != 0 && a != 255) {
        // Cairo stores colours multiplied by alpha and the file takes them plain, so this divides
        // it out, with a / 2 for rounding: alpha 128 and colour 64 give 16384 / 128 = 128. Alpha 0
        // is left out to avoid dividing by zero, and 255 needs no change.
        for (uint32_t& c : rgb) c = (c * 255 + a / 2) / a;
      }
      out.push_back(static_cast<uint8_t>(rgb[2]));
      out.push_back(static_cast<uint8_t>(rgb[1]));
      out.push_back(static_cast<uint8_t>(rgb[0]));
      out.push_back(static_cast<uint8_t>(a));
    }
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  // fclose comes first in the test so that the file is closed even after a short write, and a
  // failure while flushing counts too.
  return std::fclose(f) == 0 && ok;
}

bool WriteSheet(const std::string& mydat, const SheetFile& sheet) {
  const std::string path = mydat + "/" + sheet.path;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (ec) {
    std::fprintf(stderr, "mkdata: cannot create the folder of %s: %s\n", path.c_str(),
                 ec.message().c_str());
    return false;
  }
  cairo_surface_t* surface = cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, sheet.columns * sheet.cellW, sheet.rows * sheet.cellH);
  cairo_t* cr = cairo_create(surface);
  for (int row = 0; row < sheet.rows; ++row) {
    for (int col = 0; col < sheet.columns; ++col) {
      // A clip can only shrink, so without the save and restore the second cell would have no area
      // left to paint. The restore also undoes the painter's colours, line widths and transforms.
      cairo_save(cr);
      cairo_translate(cr, col * sheet.cellW, row * sheet.cellH);
      cairo_rectangle(cr, 0, 0, sheet.cellW, sheet.cellH);
      cairo_clip(cr);
      // Cells are numbered row by row from the top left: with 4 columns, row 1 and column 2 is
      // cell 6. The painter sees its own corner as (0, 0).
      sheet.paint(cr, row * sheet.columns + col, sheet.cellW, sheet.cellH);
      cairo_restore(cr);
    }
  }
  cairo_destroy(cr);
  // Only .bmp in lower case selects BMP.
  bool ok = EndsWith(path, ".bmp")
                ? SaveBmp(surface, path)
                : cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!ok) std::fprintf(stderr, "mkdata: cannot write %s\n", path.c_str());
  return ok;
}
