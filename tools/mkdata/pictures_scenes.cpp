// Behind the game-over menu, Ruka sits in the dark with Hiyo in her arms,
// her lantern down to an ember; behind the ending's texts the two of them
// stand on the mountain in the light they brought back. The menus and texts
// of both screens sit on the left and the top right, so the figures keep to
// the middle and the lower right.
#include "pictures_scenes.h"

#include <cmath>
#include <initializer_list>

#include "pictures_chick.h"
#include "pictures_draw.h"
#include "pictures_girl.h"

namespace {

// The girl's feet stand near the bottom of her 128 px cell.
constexpr double kGirlFeet = 124;

void DrawGirlAt(cairo_t* cr, const GirlPose& pose, double cx, double feetY, double scale) {
  cairo_save(cr);
  cairo_translate(cr, cx - 64 * scale, feetY - kGirlFeet * scale);
  cairo_scale(cr, scale, scale);
  DrawGirl(cr, pose);
  cairo_restore(cr);
}

void VerticalGradient(cairo_t* cr, double h, Rgb top, Rgb middle, Rgb bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, middle.r, middle.g, middle.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

// The soft shadow the two cast on the ground, centred on (cx, y).
void GroundShadow(cairo_t* cr, double cx, double y, double rx, double ry, Rgb colour,
                  double alpha) {
  EllipsePath(cr, cx, y, rx, ry);
  SetColour(cr, colour, alpha);
  cairo_fill(cr);
}

// A rolling line of hills from the left edge to the right at about `y`.
void Hills(cairo_t* cr, double w, double h, double y, double swell, Rgb colour) {
  cairo_move_to(cr, 0, y);
  cairo_curve_to(cr, w * 0.25, y - swell, w * 0.45, y + swell * 0.6, w * 0.65, y - swell * 0.3);
  cairo_curve_to(cr, w * 0.8, y - swell, w * 0.92, y, w, y - swell * 0.4);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  SetColour(cr, colour);
  cairo_fill(cr);
}

}  // namespace

void PaintGameOverCell(cairo_t* cr, int, double w, double h) {
  VerticalGradient(cr, h, RgbHex(0x05060c), RgbHex(0x0b0e1e), RgbHex(0x141226));
  // Cold wisps of the dark drifting over the ground.
  for (int i = 0; i < 14; ++i) {
    const double x = Noise(i, 1, 41) * w, y = h * (0.25 + Noise(i, 2, 41) * 0.6);
    Glow(cr, x, y, 60 + Noise(i, 3, 41) * 90, RgbHex(0x2a2f5a), 0.25);
  }
  Hills(cr, w, h, h * 0.8, 30, RgbHex(0x0a0a16));
  const double cx = w * 0.5, feet = h * 0.83;
  // The last of the lantern's light: a small warm pool round the two.
  Glow(cr, cx, feet - 60, 190, RgbHex(0x6a4a30), 0.35);
  Glow(cr, cx + 40, feet - 40, 60, RgbHex(0xffb060), 0.35);
  GroundShadow(cr, cx, feet + 4, 120, 18, RgbHex(0x000000), 0.45);
  const GirlPose ruka{.view = View::Front,
                      .headTilt = 0.25,
                      .eyes = Eyes::Teary,
                      .mouth = Mouth::Frown,
                      .glow = 0.05,
                      .sitting = true,
                      .holdsChick = true};
  DrawGirlAt(cr, ruka, cx, feet, 2.4);
  // The dark itself closing in from the corners.
  for (double x : {0.0, w})
    for (double y : {0.0, h}) Glow(cr, x, y, w * 0.55, RgbHex(0x000000), 0.8);
}

void PaintEndingCell(cairo_t* cr, int, double w, double h) {
  VerticalGradient(cr, h, RgbHex(0x3c5a9a), RgbHex(0xf0b070), RgbHex(0xffe6b0));
  // The light they carried up, risen over the mountain at the upper right.
  const double sunX = w * 0.74, sunY = h * 0.3;
  Glow(cr, sunX, sunY, 420, RgbHex(0xfff2c0), 0.7);
  Glow(cr, sunX, sunY, 150, RgbHex(0xffffff), 0.9);
  for (int i = 0; i < 16; ++i) {
    const double a = i * 2 * kPi / 16 + 0.1;
    cairo_move_to(cr, sunX, sunY);
    cairo_line_to(cr, sunX + 900 * std::cos(a - 0.04), sunY + 900 * std::sin(a - 0.04));
    cairo_line_to(cr, sunX + 900 * std::cos(a + 0.04), sunY + 900 * std::sin(a + 0.04));
    cairo_close_path(cr);
    SetColour(cr, RgbHex(0xfff8e0), 0.12);
    cairo_fill(cr);
  }
  Hills(cr, w, h, h * 0.72, 60, RgbHex(0x8a6a88));
  Hills(cr, w, h, h * 0.82, 40, RgbHex(0x5a4a6a));
  // Sparks of light drifting up, like the lantern's.
  for (int i = 0; i < 40; ++i) {
    const double x = Noise(i, 1, 59) * w, y = Noise(i, 2, 59) * h * 0.7;
    Glow(cr, x, y, 6 + Noise(i, 3, 59) * 8, RgbHex(0xfff0a0), 0.6);
  }
  const double feet = h * 0.72;
  GroundShadow(cr, w * 0.6, feet + 2, 150, 16, RgbHex(0x3a2a40), 0.35);
  const GirlPose ruka{.view = View::DiagFront,
                      .armFront = 1.3,
                      .eyes = Eyes::Happy,
                      .mouth = Mouth::Smile,
                      .glow = 1.0};
  DrawGirlAt(cr, ruka, w * 0.57, feet, 2.2);
  const ChickPose hiyo{
      .view = ChickView::Diag, .wings = 0.9, .eyes = ChickEyes::Happy, .beakOpen = true};
  DrawChick(cr, w * 0.57 + 130, feet - 34, 1.4, hiyo);
}
