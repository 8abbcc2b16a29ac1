/*
 * Draws the boss and the glow around it as vector shapes, one sheet cell per call. The cell number
 * selects a mood, which sets posture, eyes and colours, and separately an angle for the ring of
 * crystals. Both painters take that angle from TurnOf, so the glow follows the crystals from frame
 * to frame.
 */
#include "pictures_boss.h"

#include <cmath>

#include "pictures_draw.h"

namespace {

enum class BossMood { Floating, Exhausted, Open, Stunned };

// Cell 9 and numbers above 12 also fall to Floating, so a spare cell still gets a complete
// picture.
BossMood MoodOf(int cell) {
  switch (cell) {
    case 10: return BossMood::Open;
    case 11: return BossMood::Exhausted;
    case 12: return BossMood::Stunned;
    default: return BossMood::Floating;
  }
}

// Each cell turns the ring by a sixteenth of kPi, 11.25 degrees. The eight crystals stand 45
// degrees apart, so cell 5 looks like cell 1 again and the turn loops every four cells.
double TurnOf(int cell) { return (cell >= 1 && cell <= 8) ? (cell - 1) * kPi / 16 : 0; }

// Shapes are painted back to front: cloak, head, mask, eyes, horns, then crystals, so moving a
// block changes what covers what.
void DrawBoss(cairo_t* cr, double w, double h, int cell) {
  const BossMood mood = MoodOf(cell);
  const double cx = w / 2, cy = h / 2 - 6;
  // Lowers most of the figure by 12 units in every mood but Floating.
  const double droop = mood == BossMood::Floating ? 0 : 12;
  const bool gathering = cell >= 1 && cell <= 8;
  // Tattered cloak body.
  cairo_move_to(cr, cx - 50, cy + droop);
  cairo_curve_to(cr, cx - 60, cy + 50, cx - 40, cy + 80, cx - 30, cy + 90 + droop);
  // Five teeth of 15 units make the ragged hem, from cx - 30 to cx + 45. Teeth with odd i end 8
  // units higher, which makes it uneven.
  for (int i = 0; i < 5; ++i) {
    const double x = cx - 30 + i * 15;
    cairo_line_to(cr, x + 7, cy + 76 + droop);
    cairo_line_to(cr, x + 15, cy + 90 + droop - (i % 2) * 8);
  }
  cairo_curve_to(cr, cx + 40, cy + 80, cx + 60, cy + 50, cx + 50, cy + droop);
  cairo_close_path(cr);
  FillShaded(cr, RgbHex(0x3a2a5a), cx, cy + 40, 60);
  // Masked head.
  EllipsePath(cr, cx, cy - 8 + droop, 44, 40);
  FillShaded(cr, RgbHex(0x4a3a72), cx, cy - 8 + droop, 44);
  EllipsePath(cr, cx, cy + droop, 30, 24);
  FillInk(cr, RgbHex(0xf0e8f8), 2.5);
  for (int side = -1; side <= 1; side += 2) {
    const double ex = cx + side * 12, ey = cy - 2 + droop;
    switch (mood) {
      case BossMood::Stunned: DizzyEye(cr, ex, ey, 6, 2.4); break;
      case BossMood::Exhausted:
        cairo_set_line_width(cr, 3);
        SetColour(cr, kInk);
        cairo_move_to(cr, ex - 7, ey);
        cairo_line_to(cr, ex + 7, ey + 2);
        cairo_stroke(cr);
        break;
      default:
        EllipsePath(cr, ex, ey, 6, mood == BossMood::Open ? 8 : 7);
        SetColour(cr, mood == BossMood::Open ? RgbHex(0x60d0ff) : RgbHex(0xff3a6a));
        cairo_fill(cr);
        break;
    }
  }
  // Horns.
  for (int side = -1; side <= 1; side += 2) {
    // Only the base of a horn moves with the droop; the tip stays put, so the horn changes shape
    // as the head sinks.
    cairo_move_to(cr, cx + side * 28, cy - 38 + droop);
    cairo_curve_to(cr, cx + side * 40, cy - 62, cx + side * 56, cy - 66, cx + side * 62, cy - 58);
    cairo_curve_to(cr, cx + side * 50, cy - 54, cx + side * 42, cy - 44, cx + side * 38,
                   cy - 28 + droop);
    cairo_close_path(cr);
    FillInk(cr, RgbHex(0xd8c8a0));
  }
  // Eight crystals circling; they glow while it gathers and fire.
  const double turn = TurnOf(cell);
  const double ring = mood == BossMood::Floating ? 86 : 70;
  for (int i = 0; i < 8; ++i) {
    const double a = turn + i * kPi / 4;
    // The factor 0.45 flattens the circle into an ellipse seen at a slant.
    const double x = cx + std::cos(a) * ring, y = cy + 10 + std::sin(a) * ring * 0.45 + droop;
    // Drawn before its crystal so that the light lies behind it.
    if (gathering) Glow(cr, x, y, 16, RgbHex(0xff80c0), 0.7);
    cairo_move_to(cr, x, y - 12);
    cairo_line_to(cr, x + 6, y);
    cairo_line_to(cr, x, y + 12);
    cairo_line_to(cr, x - 6, y);
    cairo_close_path(cr);
    FillInk(cr, mood == BossMood::Floating ? RgbHex(0xff9ad0) : RgbHex(0x8a7a9a), 2);
  }
  if (mood == BossMood::Stunned) {
    for (int i = 0; i < 3; ++i) {
      StarPath(cr, cx - 30 + i * 30, cy - 60 + (i % 2) * 10, 9, 4, 5);
      FillInk(cr, RgbHex(0xffe040), 1.6);
    }
  }
  if (mood == BossMood::Exhausted || mood == BossMood::Open) {
    cairo_move_to(cr, cx + 40, cy - 30);
    cairo_curve_to(cr, cx + 48, cy - 20, cx + 46, cy - 12, cx + 40, cy - 12);
    cairo_curve_to(cr, cx + 34, cy - 12, cx + 32, cy - 20, cx + 40, cy - 30);
    FillInk(cr, RgbHex(0xa8dcff), 1.6);
  }
}

}  // namespace

void PaintBossCell(cairo_t* cr, int cell, double w, double h) { DrawBoss(cr, w, h, cell); }

void PaintBossAuraCell(cairo_t* cr, int cell, double w, double h) {
  // Nine boss cells per strength: cell 14 is strength 1 over boss cell 5. The moods numbered 10 to
  // 12 therefore have no aura of their own.
  const int strength = cell / 9;
  const int bossCell = cell % 9;
  const double cx = w / 2, cy = h / 2;
  Glow(cr, cx, cy, 70 + strength * 18, {1, 1, 1}, 0.5 + strength * 0.15);
  const double turn = TurnOf(bossCell);
  for (int i = 0; i < 8; ++i) {
    const double a = turn + i * kPi / 4;
    // These numbers repeat the floating ring of DrawBoss: radius 86, height 86 * 0.45 or about 39,
    // and centre h / 2 - 6 + 10. Change both together, or the glow leaves the crystals.
    Glow(cr, cx + std::cos(a) * 86, cy + 4 + std::sin(a) * 39, 18 + strength * 6, {1, 1, 1}, 0.7);
  }
}
