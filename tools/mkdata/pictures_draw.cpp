/*
 * Builds paths on a cairo context and paints them with flat, shaded or glowing fills, plus text
 * and repeatable noise. A caller builds a path first and then calls a fill helper, which uses up
 * the path. The helpers also leave their own colour and line settings on the context, so callers
 * set these again before drawing directly.
 */
#include "pictures_draw.h"

#include <cmath>

Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Lighter(Rgb c, double t) { return Mix(c, {1, 1, 1}, t); }
Rgb Darker(Rgb c, double t) { return Mix(c, kInk, t); }

void SetColour(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A zero scale would put the cairo context into an error state and stop all later drawing, so an
  // empty ellipse adds nothing to the path.
  if (rx <= 0 || ry <= 0) return;
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  // The scale is undone while the path is kept, so a later stroke has an even width all round
  // instead of a stretched one.
  cairo_restore(cr);
  cairo_close_path(cr);
}

void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side so that the corners cannot overlap: a 30 by 16 box
  // with radius 10 gets 8. The arcs run clockwise, and cairo joins them with the straight edges.
  r = std::fmin(r, std::fmin(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
  cairo_close_path(cr);
}

void HeartPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + s * 0.9);
  cairo_curve_to(cr, cx - s * 1.2, cy + s * 0.1, cx - s * 1.0, cy - s * 0.9, cx, cy - s * 0.35);
  cairo_curve_to(cr, cx + s * 1.0, cy - s * 0.9, cx + s * 1.2, cy + s * 0.1, cx, cy + s * 0.9);
  cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    double a = turn - kPi / 2 + i * kPi / points;
    double r = (i % 2 == 0) ? outer : inner;
    cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
  }
  cairo_close_path(cr);
}

void FillInk(cairo_t* cr, Rgb fill, double inkWidth, double alpha) {
  SetColour(cr, fill, alpha);
  if (inkWidth <= 0) {
    cairo_fill(cr);
    return;
  }
  // Keeps the path for the outline. The stroke is centred on the edge, so half of the ink covers
  // the fill and half lies outside.
  cairo_fill_preserve(cr);
  SetColour(cr, kInk, alpha);
  cairo_set_line_width(cr, inkWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void FillShaded(cairo_t* cr, Rgb fill, double cx, double cy, double r, double inkWidth) {
  cairo_pattern_t* p =
      cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r * 1.2);
  Rgb hi = Lighter(fill, 0.35);
  Rgb lo = Darker(fill, 0.25);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, fill.r, fill.g, fill.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  // The context holds its own reference to the pattern, so it may be released after the fill. The
  // gradient's centre must be in the same coordinates as the path.
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  if (inkWidth > 0) {
    SetColour(cr, kInk);
    cairo_set_line_width(cr, inkWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  } else {
    cairo_new_path(cr);
  }
}

void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  if (r <= 0) return;
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.45, c.r, c.g, c.b, alpha * 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  // The circle joins the current path and the fill uses up both.
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void DizzyEye(cairo_t* cr, double x, double y, double r, double lineWidth) {
  cairo_set_line_width(cr, lineWidth);
  SetColour(cr, kInk);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_stroke(cr);
  cairo_arc(cr, x, y, r * 0.42, 0, 2 * kPi);
  cairo_stroke(cr);
}

void CentredText(cairo_t* cr, const char* utf8, const char* face, double size, double cx, double cy,
                 bool bold) {
  cairo_select_font_face(cr, face, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, utf8, &ext);
  // Subtracting the bearings centres the visible ink of the text, not its baseline origin.
  cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
  cairo_show_text(cr, utf8);
}

double Noise(int a, int b, int seed) {
  // Unsigned arithmetic wraps in a defined way, so the same inputs give the same value on each run
  // and the pictures stay repeatable.
  uint32_t h = static_cast<uint32_t>(a) * 0x9E3779B1u ^ static_cast<uint32_t>(b) * 0x85EBCA77u ^
               static_cast<uint32_t>(seed) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // Keeps 24 bits and divides by 2 to the power 24, so the result stays below 1.
  return (h & 0xFFFFFF) / 16777216.0;
}
