#include "pictures_placeholder.h"

#include <algorithm>
#include <cstdio>

void PaintPlaceholder(cairo_t* cr, int cell, double w, double h) {
  // Steps the hue by 47 degrees per cell, so neighbours differ clearly. Cell 2 gives 94 / 60 =
  // 1.57, which selects row 1 with f = 0.57.
  const double hue = (cell * 47 % 360) / 60.0;
  const double f = hue - static_cast<int>(hue);
  double rgb[6][3] = {{1, f, 0}, {1 - f, 1, 0}, {0, 1, f}, {0, 1 - f, 1}, {f, 0, 1}, {1, 0, 1 - f}};
  const double* c = rgb[static_cast<int>(hue) % 6];
  const double m = std::min(w, h) * 0.1;
  const double r = std::min(w, h) * 0.2;
  cairo_new_sub_path(cr);
  cairo_arc(cr, w - m - r, m + r, r, -1.5708, 0);
  cairo_arc(cr, w - m - r, h - m - r, r, 0, 1.5708);
  cairo_arc(cr, m + r, h - m - r, r, 1.5708, 3.14159);
  cairo_arc(cr, m + r, m + r, r, 3.14159, 4.71239);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.3 + 0.5 * c[0], 0.3 + 0.5 * c[1], 0.3 + 0.5 * c[2], 0.85);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
  cairo_set_line_width(cr, std::max(1.0, m * 0.25));
  cairo_stroke(cr);

  char label[16];
  std::snprintf(label, sizeof label, "%d", cell);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, std::min(w, h) * 0.35);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, label, &ext);
  // The bearings are subtracted because text is placed by its origin, not by the corner of its ink
  // box.
  cairo_move_to(cr, (w - ext.width) / 2 - ext.x_bearing, (h - ext.height) / 2 - ext.y_bearing);
  cairo_show_text(cr, label);
}
