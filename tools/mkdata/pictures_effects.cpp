#include "pictures_effects.h"

#include <cmath>

#include "pictures_draw.h"

// A small shoe print, white so the game can tint it; toes toward the top.
// Drawn as an outline over a faint sole, so that tinted red on stone it
// reads as a trail mark, not as a stain.
void PaintFootprintCell(cairo_t* cr, int, double w, double h) {
  EllipsePath(cr, w / 2, h * 0.34, w * 0.2, h * 0.24);  // the sole
  EllipsePath(cr, w / 2, h * 0.8, w * 0.15, h * 0.13);  // the heel
  SetColour(cr, {1, 1, 1}, 0.3);
  cairo_fill_preserve(cr);
  SetColour(cr, {1, 1, 1}, 0.95);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

// Energy particles: four small glowing shapes.
void PaintEnergyCell(cairo_t* cr, int cell, double w, double h) {
  Glow(cr, w / 2, h / 2, w / 2, {1, 1, 1}, 0.9);
  SetColour(cr, {1, 1, 1});
  if (cell % 2 == 0) {
    StarPath(cr, w / 2, h / 2, w * 0.4, w * 0.12, 4, cell * kPi / 8);
  } else {
    EllipsePath(cr, w / 2, h / 2, w * 0.2, w * 0.2);
  }
  cairo_fill(cr);
}

// Sparkles: a four-pointed twinkle in three sizes.
void PaintSparkleCell(cairo_t* cr, int cell, double w, double h) {
  const double r = w * (0.28 + cell * 0.08);
  Glow(cr, w / 2, h / 2, r, {1, 1, 1}, 0.6);
  StarPath(cr, w / 2, h / 2, r, r * 0.22, 4);
  SetColour(cr, {1, 1, 1});
  cairo_fill(cr);
}

// Shadows, black (the game draws them translucent): 0..8 round shadows of
// growing size, 9..17 the footprints of block props.
void PaintShadowCell(cairo_t* cr, int cell, double w, double h) {
  SetColour(cr, {0, 0, 0});
  if (cell < 9) {
    const double s = 0.3 + cell * 0.07;
    EllipsePath(cr, w / 2, h / 2, w * 0.5 * s, h * 0.22 * s);
    cairo_fill(cr);
    return;
  }
  const double s = 0.5 + (cell - 9) * 0.06;
  RoundRectPath(cr, w / 2 - w * 0.45 * s, h / 2 - h * 0.2 * s, w * 0.9 * s, h * 0.4 * s, 10);
  cairo_fill(cr);
}

// A soft puff of smoke or gas, white so that tints colour it.
void PaintSmokeCell(cairo_t* cr, int, double w, double h) {
  const double lobes[5][3] = {
      {0.5, 0.55, 0.3}, {0.32, 0.6, 0.2}, {0.68, 0.6, 0.2}, {0.42, 0.38, 0.2}, {0.6, 0.4, 0.18}};
  for (const auto& l : lobes) Glow(cr, w * l[0], h * l[1], w * l[2] * 1.5, {1, 1, 1}, 0.8);
  for (const auto& l : lobes) EllipsePath(cr, w * l[0], h * l[1], w * l[2], w * l[2]);
  SetColour(cr, {0.96, 0.96, 0.98}, 0.85);
  cairo_fill(cr);
}

// Three frames of a small burst.
void PaintMiniExplosionCell(cairo_t* cr, int cell, double w, double h) {
  const double r = w * (0.25 + cell * 0.1);
  Glow(cr, w / 2, h / 2, r * 1.3, {1, 1, 1}, 0.9 - cell * 0.2);
  StarPath(cr, w / 2, h / 2, r, r * 0.5, 8, cell * 0.3);
  SetColour(cr, {1, 1, 1}, 1 - cell * 0.25);
  cairo_fill(cr);
}

// A small bird in four wing beats, seen from above.
void PaintBirdCell(cairo_t* cr, int cell, double w, double h) {
  const double beat = std::sin(cell * kPi / 2);
  EllipsePath(cr, w / 2, h / 2, 5, 7);
  FillInk(cr, RgbHex(0xf4f0ff), 1.2);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, w / 2 + side * 3, h / 2);
    cairo_curve_to(cr, w / 2 + side * 9, h / 2 - 6 - beat * 5, w / 2 + side * 13, h / 2 - beat * 8,
                   w / 2 + side * 15, h / 2 + 2 - beat * 8);
    cairo_line_to(cr, w / 2 + side * 4, h / 2 + 4);
    cairo_close_path(cr);
    FillInk(cr, RgbHex(0xe0e6ff), 1.2);
  }
  EllipsePath(cr, w / 2, h / 2 - 7, 2, 2);
  FillInk(cr, RgbHex(0xffb040), 0.8);
}

// Sparks: 1..3 a deflect flash opening, 4..6 a hit spark, 7 a trail ring.
void PaintSparkCell(cairo_t* cr, int cell, double w, double h) {
  const double cx = w / 2, cy = h / 2;
  if (cell >= 1 && cell <= 3) {
    const double r = w * (0.15 + cell * 0.1);
    Glow(cr, cx, cy, r * 1.4, {1, 1, 1}, 0.8);
    cairo_set_line_width(cr, 6 - cell);
    SetColour(cr, {1, 1, 1});
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_stroke(cr);
    return;
  }
  if (cell >= 4 && cell <= 6) {
    const double r = w * (0.2 + (cell - 4) * 0.12);
    Glow(cr, cx, cy, r, RgbHex(0xfff0a0), 0.9);
    StarPath(cr, cx, cy, r, r * 0.25, 6, cell * 0.4);
    FillInk(cr, RgbHex(0xffe070), 2, 1 - (cell - 4) * 0.25);
    return;
  }
  if (cell == 7) {
    cairo_set_line_width(cr, 8);
    SetColour(cr, {1, 1, 1}, 0.9);
    cairo_arc(cr, cx, cy, w * 0.4, 0, 2 * kPi);
    cairo_stroke(cr);
    return;
  }
  Glow(cr, cx, cy, w * 0.3, {1, 1, 1}, 0.7);
}

// Heal: 0 a glint, 1 and 2 the flash.
void PaintHealCell(cairo_t* cr, int cell, double w, double h) {
  if (cell == 0) {
    HeartPath(cr, w / 2, h / 2, w * 0.22);
    Glow(cr, w / 2, h / 2, w * 0.45, RgbHex(0xffb0c8), 0.8);
    HeartPath(cr, w / 2, h / 2, w * 0.22);
    FillInk(cr, RgbHex(0xffe0ec), 1.6);
    return;
  }
  Glow(cr, w / 2, h / 2, w * (cell == 1 ? 0.35 : 0.5), {1, 1, 1}, 0.9);
}

// The aim mark of a captured ball: a chevron pointing left (the heading
// at rotation 0).
void PaintBallRangeCell(cairo_t* cr, int, double w, double h) {
  cairo_move_to(cr, w * 0.2, h / 2);
  cairo_line_to(cr, w * 0.7, h * 0.15);
  cairo_line_to(cr, w * 0.6, h / 2);
  cairo_line_to(cr, w * 0.7, h * 0.85);
  cairo_close_path(cr);
  FillInk(cr, {1, 1, 1}, 1.6);
}

// The light: a flash that swells and fades over five cells.
void PaintLightCell(cairo_t* cr, int cell, double w, double h) {
  const double k = (cell + 1) / 5.0;
  Glow(cr, w / 2, h / 2, w * 0.5 * k + 3, RgbHex(0xfff4c0), 1.0 - cell * 0.15);
}

// The explosion of a defeated enemy: 0 a white flash, then a fireball that
// swells, darkens into smoke and thins away over cells 1..9.
void PaintExplosionCell(cairo_t* cr, int cell, double w, double h) {
  const double cx = w / 2, cy = h / 2;
  if (cell == 0) {
    Glow(cr, cx, cy, w * 0.45, {1, 1, 1}, 1.0);
    return;
  }
  const double t = (cell - 1) / 8.0;
  const double r = w * (0.18 + 0.22 * std::sqrt(t));
  const double fade = 1 - t * 0.85;
  for (int i = 0; i < 7; ++i) {
    const double a = i * 2 * kPi / 7 + cell;
    const double d = r * (0.4 + 0.3 * Noise(i, cell, 3));
    const double lr = r * (0.45 + 0.2 * Noise(i, cell, 5));
    const Rgb fire = Mix(RgbHex(0xffe070), RgbHex(0xff6a2a), std::fmin(1, t * 2));
    const Rgb smoke = RgbHex(0x6a6070);
    cairo_arc(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, lr, 0, 2 * kPi);
    SetColour(cr, Mix(fire, smoke, std::fmax(0, t * 1.6 - 0.4)), fade);
    cairo_fill(cr);
  }
  if (t < 0.5) Glow(cr, cx, cy, r, RgbHex(0xfff8d0), 1 - t * 2);
}

// The attract tornado, 256 x 320: a funnel whose narrow end is at the bottom
// (at Ruka's lantern) and wide end at the top, turning over twelve cells.
void PaintTornadoCell(cairo_t* cr, int cell, double w, double h) {
  const double spin = cell * 2 * kPi / 12;
  for (int band = 0; band < 14; ++band) {
    const double t = band / 13.0;  // 0 at the bottom, 1 at the top
    const double y = h * (0.92 - 0.8 * t);
    const double rx = w * (0.06 + 0.36 * t * t + 0.05 * t);
    const double ry = rx * 0.28;
    const double start = spin + band * 0.7;
    cairo_set_line_width(cr, 3 + 4 * t);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int arc = 0; arc < 2; ++arc) {
      cairo_save(cr);
      cairo_translate(cr, w / 2 + std::sin(spin + t * 3) * 6, y);
      cairo_scale(cr, rx, ry);
      cairo_arc(cr, 0, 0, 1, start + arc * kPi, start + arc * kPi + 2.0);
      cairo_restore(cr);
      SetColour(cr, Mix(RgbHex(0xd8fff0), {1, 1, 1}, t), 0.5 + 0.4 * (1 - t));
      cairo_stroke(cr);
    }
  }
  for (int i = 0; i < 10; ++i) {
    const double t = Noise(i, 1, 11);
    const double a = spin * 2 + Noise(i, 2, 11) * 2 * kPi;
    const double rx = w * (0.06 + 0.36 * t * t);
    SetColour(cr, {1, 1, 1}, 0.8);
    EllipsePath(cr, w / 2 + std::cos(a) * rx, h * (0.92 - 0.8 * t) + std::sin(a) * rx * 0.28, 3, 2);
    cairo_fill(cr);
  }
}

// The reflect field: 0 the field, 1..3 its burst forming, 4 the wide flash,
// 5 a faint ring.
void PaintReflectFieldCell(cairo_t* cr, int cell, double w, double h) {
  const double cx = w / 2, cy = h / 2;
  const double r = cell == 0 ? w * 0.4 : (cell <= 3 ? w * (0.2 + 0.08 * cell) : w * 0.46);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r * 0.4, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.85, 0.95, 1, 0.05);
  cairo_pattern_add_color_stop_rgba(p, 0.8, 0.75, 0.9, 1, 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.95);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, cell == 5 ? 2 : 4);
  SetColour(cr, {1, 1, 1}, 0.95);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_stroke(cr);
  if (cell >= 1 && cell <= 4) {
    for (int i = 0; i < 6; ++i) {
      const double a = i * kPi / 3 + cell * 0.3;
      StarPath(cr, cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8, 8, 2.5, 4);
      SetColour(cr, {1, 1, 1});
      cairo_fill(cr);
    }
  }
}
