// The snow hare, seen from the side and facing left: sitting, crouched to
// hop, stretched out in the air, and landing.
#include <cmath>

#include "pictures_draw.h"
#include "pictures_enemies.h"

namespace {

const Rgb kFur = RgbHex(0xf4f6fb);
const Rgb kEarInside = RgbHex(0xf2b8c6);
const Rgb kEye = RgbHex(0xd0304a);

struct HarePose {
  double stretch;  // body length: 1 sitting, up to 1.4 in the air
  double crouch;   // how low the body sits, 0..1
  double lean;     // tilt of the body, radians (negative: nose up)
  double earBack;  // ears laid back, 0..1
};

void DrawHare(cairo_t* cr, double cx, double cy, const HarePose& p) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy + p.crouch * 6);
  cairo_rotate(cr, p.lean);
  // Hind foot and tail behind the body.
  EllipsePath(cr, 14 * p.stretch, 14 - p.crouch * 2, 12 * p.stretch, 5);
  FillInk(cr, Darker(kFur, 0.08));
  EllipsePath(cr, 24 * p.stretch, -2, 6, 6);
  FillInk(cr, kFur);
  // Body.
  EllipsePath(cr, 4, 2, 20 * p.stretch, 15 - p.crouch * 3);
  FillShaded(cr, kFur, 0, -4, 20);
  // Fore paw.
  EllipsePath(cr, -14 * p.stretch, 14 - p.crouch * 2, 5, 4);
  FillInk(cr, kFur);
  // Head.
  const double hx = -18 * p.stretch, hy = -10 + p.crouch * 4;
  // Ears, swept back as it leaps.
  for (int i = 0; i < 2; ++i) {
    cairo_save(cr);
    cairo_translate(cr, hx + 4 + i * 5, hy - 8);
    cairo_rotate(cr, -0.2 + p.earBack * 1.1 + i * 0.15);
    EllipsePath(cr, 0, -13, 4.5, 13);
    FillInk(cr, kFur);
    EllipsePath(cr, 0, -13, 2, 9);
    SetColour(cr, kEarInside);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  EllipsePath(cr, hx, hy, 11, 10);
  FillShaded(cr, kFur, hx - 2, hy - 3, 11);
  EllipsePath(cr, hx - 4, hy - 2, 2.2, 2.6);
  SetColour(cr, kEye);
  cairo_fill(cr);
  EllipsePath(cr, hx - 10, hy + 2, 1.6, 1.3);
  SetColour(cr, kEarInside);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

void PaintSnowHareCell(cairo_t* cr, int cell, double w, double h) {
  static const HarePose poses[4] = {
      {1.0, 0.0, 0.0, 0.0},    // sitting
      {0.95, 1.0, 0.1, 0.3},   // crouched
      {1.4, 0.0, -0.25, 1.0},  // in the air
      {1.15, 0.6, 0.2, 0.6},   // landing
  };
  DrawHare(cr, w / 2, h / 2 + 8, poses[cell % 4]);
}
