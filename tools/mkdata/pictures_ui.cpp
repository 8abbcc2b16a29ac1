#include "pictures_ui.h"

#include <cmath>

#include "pictures_chick.h"
#include "pictures_draw.h"
#include "pictures_girl.h"
#include "story/field_text.h"

namespace {

// The window backing and the papers as the game measures its texts on them.
constexpr Rgb FromRgb8(Rgb8 c) { return RgbHex(uint32_t(c.r << 16 | c.g << 8 | c.b)); }
constexpr Rgb kNavy = FromRgb8(WINDOW_BACKING_BOTTOM);
constexpr Rgb kBackingTop = FromRgb8(WINDOW_BACKING_TOP);
constexpr Rgb kGold = RgbHex(0xf0c868);
constexpr Rgb kPaper = FromRgb8(BUBBLE_PAPER);

void FlameMark(cairo_t* cr, double x, double y, double s, Rgb c) {
  cairo_move_to(cr, x, y - s);
  cairo_curve_to(cr, x + s * 0.8, y - s * 0.1, x + s * 0.7, y + s * 0.7, x, y + s * 0.7);
  cairo_curve_to(cr, x - s * 0.7, y + s * 0.7, x - s * 0.8, y - s * 0.1, x, y - s);
  cairo_close_path(cr);
  FillInk(cr, c, 1.4);
}

}  // namespace

// Cell 0 is the frame (open in the middle), cell 1 the backing under it.
void PaintWindowCell(cairo_t* cr, int cell, double w, double h) {
  if (cell == 1) {
    RoundRectPath(cr, 8, 8, w - 16, h - 16, 18);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, kBackingTop.r, kBackingTop.g, kBackingTop.b);
    cairo_pattern_add_color_stop_rgb(p, 1, kNavy.r, kNavy.g, kNavy.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    return;
  }
  // A narrow frame: the text runs from 22 px to 719 px across the picture
  // (29 characters of 25 px at a 24 px pitch) and from 26 px down four lines.
  RoundRectPath(cr, 4, 4, w - 8, h - 8, 18);
  RoundRectPath(cr, 12, 12, w - 24, h - 24, 10);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  FillInk(cr, RgbHex(0x3d4f9a), 2.5);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  RoundRectPath(cr, 8, 8, w - 16, h - 16, 14);
  SetColour(cr, kGold);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const double cornersX[2] = {9, w - 9}, cornersY[2] = {9, h - 9};
  for (double x : cornersX)
    for (double y : cornersY) {
      Glow(cr, x, y, 10, RgbHex(0xffd45e), 0.6);
      FlameMark(cr, x, y, 6, RgbHex(0xffb03a));
    }
}

// The choice cursor: a small lantern flame that flickers over four cells.
// Cell 4 is the page prompt: a small drop-shaped arrow pointing down, shown
// after the last character while a text waits for the page to be turned.
void PaintCursorCell(cairo_t* cr, int cell, double w, double h) {
  if (cell == 4) {
    Glow(cr, w / 2, h / 2, 14, RgbHex(0xffd45e), 0.6);
    cairo_move_to(cr, w / 2 - 11, h / 2 - 7);
    cairo_line_to(cr, w / 2 + 11, h / 2 - 7);
    cairo_line_to(cr, w / 2, h / 2 + 9);
    cairo_close_path(cr);
    FillInk(cr, RgbHex(0xffb03a), 2);
    return;
  }
  const double flicker = std::sin(cell * kPi / 2);
  Glow(cr, w / 2, h / 2 + 2, 16 + 2 * flicker, RgbHex(0xffd45e), 0.7);
  cairo_move_to(cr, 6, h / 2 - 9);
  cairo_line_to(cr, w - 8 + flicker, h / 2);
  cairo_line_to(cr, 6, h / 2 + 9);
  cairo_close_path(cr);
  FillInk(cr, Mix(RgbHex(0xffb03a), RgbHex(0xfff0a0), 0.5 + 0.5 * flicker), 2);
}

namespace {

constexpr Rgb kShoutPaper = FromRgb8(SHOUT_PAPER);

// Point of a superellipse of exponent 6 (a rounded box) at angle a.
void BoxPoint(double a, double rx, double ry, double& x, double& y) {
  const double c = std::cos(a), s = std::sin(a);
  x = rx * (c < 0 ? -1 : 1) * std::pow(std::fabs(c), 1.0 / 3.0);
  y = ry * (s < 0 ? -1 : 1) * std::pow(std::fabs(s), 1.0 / 3.0);
}

}  // namespace

// Speech bubbles, centred in their cell: 0 a round bubble, 1 a shout. The
// game draws the text of every size in a block from 138 px left to 138 px
// right of the centre and from 38 px above to 53 px below it (four lines at
// size 19, three at 26, two at 38); both bodies hold that block with a
// margin of at least 8 px, and the shout's spikes stand outside the body.
void PaintBubbleCell(cairo_t* cr, int cell, double w, double h) {
  if (cell == 0) {
    RoundRectPath(cr, 6, 6, w - 12, h - 12, 34);
    FillInk(cr, kPaper, 3);
    return;
  }
  const double cx = w / 2, cy = h / 2 + 1;
  const int spikes = 40;
  cairo_new_sub_path(cr);
  for (int i = 0; i < spikes * 2; ++i) {
    const double a = i * kPi / spikes;
    double x, y;
    if (i % 2 == 0) {
      BoxPoint(a, w / 2 - 10, h / 2 - 10, x, y);  // the body's edge
    } else {
      const double reach = 0.5 + 0.5 * Noise(i, 7, 31);
      BoxPoint(a, w / 2 - 10 + 5 * reach + 1, h / 2 - 10 + 5 * reach + 1, x, y);
    }
    cairo_line_to(cr, cx + x, cy + y);
  }
  cairo_close_path(cr);
  FillInk(cr, kShoutPaper, 2.5);
}

// Bubble tails, drawn for a bubble below its speaker (the game turns the
// tail by pi for a bubble above): the tip points up at the speaker, the
// wide end reaches 6 px into the bubble's body just past the cell's middle
// (the bubble's edge lies 65 px from the tail's centre), so the tail never
// reaches the bubble's text.
void PaintBubbleTailCell(cairo_t* cr, int cell, double w, double h) {
  const double joint = h / 2 + 6, half = 11;
  const Rgb paper = cell == 0 ? kPaper : kShoutPaper;
  cairo_move_to(cr, w / 2 - half, joint);
  if (cell == 0) {
    cairo_curve_to(cr, w / 2 - half, joint - 12, w / 2 - 3, 12, w / 2, 4);
    cairo_curve_to(cr, w / 2 + 4, 14, w / 2 + half, joint - 12, w / 2 + half, joint);
  } else {
    cairo_line_to(cr, w / 2 - 2, h * 0.36);
    cairo_line_to(cr, w / 2 - 9, h * 0.3);
    cairo_line_to(cr, w / 2, 4);
    cairo_line_to(cr, w / 2 + 5, h * 0.38);
    cairo_line_to(cr, w / 2 + half, joint);
  }
  SetColour(cr, paper);
  cairo_fill_preserve(cr);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Paper over the bubble's edge where the tail joins it.
  cairo_rectangle(cr, w / 2 - half + 4, h / 2 - 3, 2 * half - 8, joint - (h / 2 - 3));
  SetColour(cr, paper);
  cairo_fill(cr);
}

void PaintTitleCell(cairo_t* cr, int, double w, double h) {
  // Night sky over dark hills.
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.05, 0.06, 0.18);
  cairo_pattern_add_color_stop_rgb(sky, 0.7, 0.20, 0.18, 0.40);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.45, 0.28, 0.38);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  for (int i = 0; i < 90; ++i) {
    const double x = Noise(i, 1, 77) * w, y = Noise(i, 2, 77) * h * 0.6;
    const double r = 0.6 + Noise(i, 3, 77) * 1.6;
    SetColour(cr, {1, 1, 0.9}, 0.5 + Noise(i, 4, 77) * 0.5);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 0, h * 0.78);
  cairo_curve_to(cr, w * 0.2, h * 0.68, w * 0.4, h * 0.8, w * 0.6, h * 0.74);
  cairo_curve_to(cr, w * 0.8, h * 0.68, w * 0.9, h * 0.72, w, h * 0.7);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  SetColour(cr, RgbHex(0x1e1a30));
  cairo_fill(cr);
  // Ruka and Hiyo on the hill, her lantern lighting the dark.
  Glow(cr, w * 0.5, h * 0.66, 170, RgbHex(0xffc860), 0.45);
  cairo_save(cr);
  cairo_translate(cr, w * 0.5 - 64 * 2.2, h * 0.82 - 116 * 2.2);
  cairo_scale(cr, 2.2, 2.2);
  GirlPose pose;
  pose.view = View::DiagFront;
  pose.armFront = 1.2;
  pose.glow = 1.0;
  pose.eyes = Eyes::Open;
  pose.mouth = Mouth::Smile;
  DrawGirl(cr, pose);
  cairo_restore(cr);
  ChickPose chick;
  chick.view = ChickView::Diag;
  chick.eyes = ChickEyes::Happy;
  chick.wings = 0.6;
  DrawChick(cr, w * 0.5 + 110, h * 0.78, 1.3, chick);
  // No caption: the title scene draws the game's name over this picture.
}

void PaintPrologueCell(cairo_t* cr, int, double w, double h) {
  cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgba(band, 0, 0.05, 0.05, 0.12, 0);
  cairo_pattern_add_color_stop_rgba(band, 0.2, 0.05, 0.05, 0.12, 0.8);
  cairo_pattern_add_color_stop_rgba(band, 0.8, 0.05, 0.05, 0.12, 0.8);
  cairo_pattern_add_color_stop_rgba(band, 1, 0.05, 0.05, 0.12, 0);
  cairo_set_source(cr, band);
  cairo_rectangle(cr, 0, 8, w, h - 16);
  cairo_fill(cr);
  cairo_pattern_destroy(band);
  SetColour(cr, kGold, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, w * 0.15, 12);
  cairo_line_to(cr, w * 0.85, 12);
  cairo_move_to(cr, w * 0.15, h - 12);
  cairo_line_to(cr, w * 0.85, h - 12);
  cairo_stroke(cr);
  SetColour(cr, kShoutPaper);
  CentredText(cr, "はじまりの灯", "IPAPMincho", 42, w / 2, h / 2);
}

// Cell 0: black for fades; cell 1: a white vignette the game tints red.
void PaintFilterCell(cairo_t* cr, int cell, double w, double h) {
  if (cell == 0) {
    SetColour(cr, {0, 0, 0});
    cairo_paint(cr);
    return;
  }
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, h * 0.35, w / 2, h / 2, w * 0.62);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 1);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

// Hiyo's face in a ring, shown at the screen edge when she is out of sight.
void PaintCompanionMarkerCell(cairo_t* cr, int, double w, double h) {
  cairo_arc(cr, w / 2, h / 2, w / 2 - 4, 0, 2 * kPi);
  FillInk(cr, RgbHex(0xfff8e0), 3, 0.9);
  ChickPose p;
  DrawChick(cr, w / 2, h / 2 + 6, 0.95, p);
}

// Hiyo's health (cell n - 1 shows n hearts): her face on the corner of a dark
// plate and the hearts on it in rows of five, filled red with the ink outline,
// so that the count reads at a glance over any floor and under the red filter.
void PaintCompanionHealthCell(cairo_t* cr, int cell, double w, double) {
  const int hearts = cell + 1;
  RoundRectPath(cr, 2, 44, w - 4, hearts > 5 ? 64 : 37, 12);
  FillInk(cr, RgbHex(0x1c1420), 2.0, 0.55);
  ChickPose p;
  p.eyes = hearts <= 3 ? ChickEyes::Teary : ChickEyes::Open;
  DrawChick(cr, 22, 30, 0.42, p);
  for (int i = 0; i < hearts; ++i) {
    const double x = 20 + 22 * (i % 5), y = 62 + 27 * (i / 5);
    HeartPath(cr, x, y, 10);
    FillInk(cr, RgbHex(0xff3048), 2.4);
    cairo_arc(cr, x - 4.5, y - 3, 2.2, 0, 2 * kPi);
    SetColour(cr, RgbHex(0xffffff), 0.85);
    cairo_fill(cr);
  }
}

// Emotion marks: 0 looking glass, 1 "!!", 2 "!", 3 "?", 4 "…",
// 5..7 a sweat drop sliding, 8 and 9 stars.
void PaintEmotionMarkerCell(cairo_t* cr, int cell, double w, double h) {
  switch (cell) {
    case 0:
      cairo_arc(cr, w * 0.42, h * 0.42, w * 0.26, 0, 2 * kPi);
      FillInk(cr, RgbHex(0xd8f0ff), 2.4, 0.9);
      cairo_set_line_width(cr, 5);
      SetColour(cr, kInk);
      cairo_move_to(cr, w * 0.62, h * 0.62);
      cairo_line_to(cr, w * 0.88, h * 0.88);
      cairo_stroke(cr);
      return;
    case 1:
    case 2:
    case 3:
    case 4: {
      const char* marks[4] = {"!!", "!", "?", "…"};
      const Rgb colours[4] = {RgbHex(0xff4a3a), RgbHex(0xffc830), RgbHex(0x5ab0ff),
                              RgbHex(0xffffff)};
      cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
      cairo_set_font_size(cr, cell == 4 ? 22 : 28);
      cairo_text_extents_t e;
      cairo_text_extents(cr, marks[cell - 1], &e);
      cairo_move_to(cr, (w - e.width) / 2 - e.x_bearing, (h - e.height) / 2 - e.y_bearing);
      cairo_text_path(cr, marks[cell - 1]);
      FillInk(cr, colours[cell - 1], 2.4);
      return;
    }
    case 5:
    case 6:
    case 7: {
      const double y = 6 + (cell - 5) * 5;
      cairo_move_to(cr, w / 2, y);
      cairo_curve_to(cr, w / 2 + 9, y + 10, w / 2 + 8, y + 18, w / 2, y + 18);
      cairo_curve_to(cr, w / 2 - 8, y + 18, w / 2 - 9, y + 10, w / 2, y);
      FillInk(cr, RgbHex(0xa8dcff), 2);
      return;
    }
    default:
      StarPath(cr, w / 2, h / 2, w * 0.44, w * 0.2, 5, cell == 9 ? kPi / 5 : 0);
      FillInk(cr, RgbHex(0xffe040), 2);
      return;
  }
}

// Rings around the player: cells 8..23 show damage (more ring, more damage),
// cells 24..55 the charge (more ring, more charge). White so that the game's
// tint colours them.
void PaintPlayerRingCell(cairo_t* cr, int cell, double w, double h) {
  double share = 1.0;
  Rgb colour = {1, 1, 1};
  if (cell >= 8 && cell <= 23) {
    share = (24 - cell) / 17.0;
    colour = Mix(RgbHex(0xffd040), RgbHex(0xff3020), share);
  } else if (cell >= 24) {
    share = (56 - cell) / 32.0;
  }
  const double cx = w / 2, cy = h / 2, r = w * 0.4;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, colour, 0.25);
  cairo_set_line_width(cr, 4);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_stroke(cr);
  if (share <= 0) return;
  SetColour(cr, colour);
  cairo_set_line_width(cr, 9);
  cairo_arc(cr, cx, cy, r, -kPi / 2, -kPi / 2 + share * 2 * kPi);
  cairo_stroke(cr);
}

// Icons of the two abilities and their states.
void PaintWeaponHudCell(cairo_t* cr, int cell, double w, double h) {
  cairo_arc(cr, w / 2, h / 2, w * 0.42, 0, 2 * kPi);
  FillInk(cr, cell % 2 ? RgbHex(0x2a3a6a) : RgbHex(0x3d4f9a), 2.5);
  if (cell < 3) {
    // Reflect: a bright shield of light.
    Glow(cr, w / 2, h / 2, w * 0.35, RgbHex(0xbfe4ff), 0.9);
    StarPath(cr, w / 2, h / 2, w * 0.28, w * 0.1, 4, kPi / 4);
    SetColour(cr, {1, 1, 1});
    cairo_fill(cr);
  } else {
    // Attract: a green whirl.
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
      SetColour(cr, RgbHex(0xbff0d8), 1 - i * 0.25);
      cairo_arc(cr, w / 2, h / 2, 10 + i * 8, i * 2.0, i * 2.0 + 3.6);
      cairo_stroke(cr);
    }
  }
  if (cell == 2 || cell == 5) {
    cairo_arc(cr, w / 2, h / 2, w * 0.42, 0, 2 * kPi);
    SetColour(cr, kInk, 0.5);  // not ready: dimmed
    cairo_fill(cr);
  }
}

// A gauge orb that fills with the cell number.
void PaintTranceCell(cairo_t* cr, int cell, double w, double h) {
  const double level = (cell % 40) / 39.0;
  cairo_arc(cr, w / 2, h / 2, w * 0.4, 0, 2 * kPi);
  FillInk(cr, RgbHex(0x2a2440), 2.5, 0.8);
  cairo_save(cr);
  cairo_arc(cr, w / 2, h / 2, w * 0.4 - 3, 0, 2 * kPi);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, h / 2 + w * 0.4 - level * w * 0.8, w, h);
  SetColour(cr, Mix(RgbHex(0x5ab0ff), RgbHex(0xff70d0), level), 0.9);
  cairo_fill(cr);
  cairo_restore(cr);
  Glow(cr, w / 2, h / 2, w * 0.3 * level + 4, {1, 1, 1}, 0.5);
}
