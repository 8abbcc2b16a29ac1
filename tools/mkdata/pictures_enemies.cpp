/*
 * Each painter turns a sheet cell number into a facing, pose or variant by division, remainder or
 * range tests, then draws that picture into a w by h area whose top left corner is the origin.
 * Shapes go down back to front, so later parts hide the roots of earlier ones. The ant, shooter,
 * charger and suit are laid out in fixed units and scaled from w, while the shuttler, ball enemy
 * and mushroom use plain pixels for most sizes. The painters keep no data of their own between
 * calls; only the cairo context carries over, so transforms sit between a save and a restore.
 */
#include "pictures_enemies.h"

#include <cmath>

#include "pictures_draw.h"

namespace {

// Heading (radians, screen y down) of facing offset o: down, left, up,
// down-left, up-left.
double OffsetHeading(int o) {
  // With y pointing down the screen, 90 degrees is down and 270 is up, so cos and sin of the
  // result give a screen direction directly. The remainder lets a larger offset wrap, but o must
  // not be negative, as that would index before the table.
  const double deg[5] = {90, 180, 270, 135, 225};
  return deg[o % 5] * kPi / 180;
}

// A warning flash over a winding-up enemy.
void WindUpMark(cairo_t* cr, double x, double y, double s) {
  // The glow goes first so that the star stays crisp on top. The position is in the caller's
  // current coordinates and s scales only the sizes, so a caller working in cell pixels must scale
  // its own offsets.
  Glow(cr, x, y, 12 * s, RgbHex(0xffe070), 0.9);
  StarPath(cr, x, y, 9 * s, 3 * s, 4);
  SetColour(cr, {1, 1, 1});
  cairo_fill(cr);
}

// The body colour fills abdomen, thorax and, slightly lightened, the head; the mark colour is used
// only for the three abdomen stripes.
struct BugLook {
  Rgb body;
  Rgb mark;
};

// A six-legged bug seen from above, head toward `heading`.
// raise: mandibles up and body reared; slump: tired and low.
void DrawBug(cairo_t* cr, double cx, double cy, double heading, const BugLook& look,
             double legPhase, double raise, double slump, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  cairo_rotate(cr, heading);  // +x is the head direction now
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Legs.
  for (int i = 0; i < 3; ++i) {
    for (int side = -1; side <= 1; side += 2) {
      // A legPhase of 0 to 1 is one full stride. The 2.1 radians put neighbouring legs about a
      // third of a cycle apart, and the added half turn makes the left and right leg of a pair
      // swing in opposite directions.
      const double swing = std::sin(legPhase * 2 * kPi + i * 2.1 + (side > 0 ? kPi : 0)) * 6;
      const double bx = 4 - i * 9;
      cairo_move_to(cr, bx, side * 8);
      // Slump pulls knees and feet in toward the body: at 1 the foot lies 28 units out instead of
      // 34.
      cairo_line_to(cr, bx + 4 + swing, side * (24 - slump * 4));
      cairo_line_to(cr, bx - 2 + swing, side * (34 - slump * 6));
      SetColour(cr, kInk);
      cairo_set_line_width(cr, 4.5);
      cairo_stroke(cr);
    }
  }
  // Abdomen, thorax, head.
  EllipsePath(cr, -24, 0, 20 - slump * 2, 16 - slump * 2);
  FillShaded(cr, look.body, -24, 0, 20);
  cairo_set_line_width(cr, 2);
  SetColour(cr, look.mark, 0.9);
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, -24 - i * 6, 0, 12, -0.9, 0.9);
    cairo_stroke(cr);
  }
  EllipsePath(cr, 0, 0, 11, 9);
  FillShaded(cr, look.body, 0, 0, 11);
  // Rearing is shown by the head sliding forward from 18 to 22. Mandibles, antennae and eyes are
  // all placed from headX, so they move with it.
  const double headX = 18 + raise * 4;
  // Mandibles, open when raised.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, headX + 6, side * 5);
    cairo_curve_to(cr, headX + 16, side * (8 + raise * 8), headX + 20, side * (4 + raise * 6),
                   headX + 18, side * (1 + raise * 2));
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
  }
  EllipsePath(cr, headX, 0, 12, 12);
  FillShaded(cr, Lighter(look.body, 0.1), headX, 0, 12);
  // Antennae and eyes.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, headX + 6, side * 6);
    cairo_curve_to(cr, headX + 14, side * 14, headX + 16, side * (20 + raise * 4), headX + 12,
                   side * (26 + raise * 4));
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    EllipsePath(cr, headX + 5, side * 6, 3.2, 3.2);
    SetColour(cr, slump > 0.5 ? RgbHex(0x8080a0) : RgbHex(0xffe060));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace

// Ant: row 0 walk (cells 0..3) and stand (4); row 1 wind-up by facing;
// row 2 recovering by facing; rows 3..5 the same for the tougher variant.
void PaintAntCell(cairo_t* cr, int cell, double w, double h) {
  const bool tough = cell >= 15;
  // Both variants share one layout of 15 cells. Cell 22, for example, is the tougher ant with c =
  // 7, so it winds up with offset 2, facing up.
  const int c = cell % 15;
  const BugLook look = tough ? BugLook{RgbHex(0x4a3a6a), RgbHex(0xffc040)}
                             : BugLook{RgbHex(0xb0452e), RgbHex(0x6a2418)};
  const double s = w / 128 * 1.05;
  if (c < 5) {
    // Walk frames use phases 0, 0.25, 0.5 and 0.75. The standing cell uses phase 0 and so has the
    // same leg position as the first walk frame.
    DrawBug(cr, w / 2, h / 2, OffsetHeading(0), look, c < 4 ? c / 4.0 : 0, 0, 0, s);
  } else if (c < 10) {
    DrawBug(cr, w / 2, h / 2, OffsetHeading(c - 5), look, 0, 1, 0, s);
    // DrawBug has already restored the context, so the mark is placed in cell pixels: 40 scaled
    // units from the centre along the heading, just beyond the head.
    WindUpMark(cr, w / 2 + std::cos(OffsetHeading(c - 5)) * 40 * s,
               h / 2 + std::sin(OffsetHeading(c - 5)) * 40 * s, s);
  } else {
    DrawBug(cr, w / 2, h / 2, OffsetHeading(c - 10), look, 0.1, 0, 1, s);
  }
}

// Shooter: a pod with a nozzle; ten cells of five facings (down, down-left,
// up-left, up, left) with two pulse frames each; rows 1 and 2 glow hotter.
void PaintShooterCell(cairo_t* cr, int cell, double w, double h) {
  // The two pulse frames of a facing are neighbours. Cell 27 gives 7 / 2 = 3, facing up, with
  // pulse 1.
  const int face = (cell % 10) / 2;
  const int pulse = cell % 2;
  // This sheet orders its facings differently from OffsetHeading, so it needs its own table;
  // swapping in the shared one would turn the pictures the wrong way.
  const double headingDeg[5] = {90, 135, 225, 270, 180};
  const double heading = headingDeg[face] * kPi / 180;
  // The integer division comes first, giving one heat for a whole row: 0, 0.5 and 1 for rows 0, 1
  // and 2.
  const double heat = cell / 10 * 0.5;
  const double s = w / 112;
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_scale(cr, s, s);
  // Leaf-like feet.
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, i * kPi / 2 + kPi / 4);
    EllipsePath(cr, 26, 0, 14, 7);
    FillInk(cr, RgbHex(0x4f8a3c));
    cairo_restore(cr);
  }
  cairo_save(cr);
  cairo_rotate(cr, heading);
  RoundRectPath(cr, 8, -8, 30, 16, 5);
  FillInk(cr, RgbHex(0x6a6080));
  EllipsePath(cr, 38, 0, 5, 9);
  FillInk(cr, Mix(RgbHex(0xff7050), RgbHex(0xffe070), heat));
  cairo_restore(cr);
  // The body covers the inner end of the nozzle. It is drawn outside the rotation, so the eye,
  // pupil and muzzle glow below turn the heading into x and y offsets themselves.
  EllipsePath(cr, 0, 0, 24 + pulse * 2, 24 + pulse * 2);
  FillShaded(cr, Mix(RgbHex(0x8a6ab8), RgbHex(0xd05a8a), heat), 0, 0, 24);
  EllipsePath(cr, std::cos(heading) * 8, std::sin(heading) * 8, 9, 9);
  FillInk(cr, RgbHex(0xfff2c0));
  EllipsePath(cr, std::cos(heading) * 10, std::sin(heading) * 10, 4, 4);
  SetColour(cr, kInk);
  cairo_fill(cr);
  if (pulse) Glow(cr, std::cos(heading) * 38, std::sin(heading) * 38, 14, RgbHex(0xffa060), 0.7);
  cairo_restore(cr);
}

// Charger: a horned beetle. Row 1 is its normal look by facing; the wind-up
// runs through rows 0..6, crouching lower and glowing hotter, row 6 charging.
void PaintChargerCell(cairo_t* cr, int cell, double w, double h) {
  const int o = cell % 5, row = cell / 5;
  const double heading = OffsetHeading(o);
  // Rows 0 and 1 both come out as 0 and share the same body; they differ only in the warning mark
  // drawn at the end. Row 3 gives 0.5 and row 6 gives 1, so cells are expected in 0..34.
  const double windUp = row == 1 ? 0 : row / 6.0;
  const double s = w / 112;
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_scale(cr, s, s);
  cairo_rotate(cr, heading);
  // Speed lines trail on the negative x side, which is behind the beetle because the context is
  // already rotated to its heading.
  if (row == 6) {
    cairo_set_line_width(cr, 3);
    SetColour(cr, {1, 1, 1}, 0.8);
    for (int i = -1; i <= 1; ++i) {
      cairo_move_to(cr, -34, i * 14);
      cairo_line_to(cr, -50, i * 14);
    }
    cairo_stroke(cr);
  }
  for (int side = -1; side <= 1; side += 2)
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, 6 - i * 12, side * 12);
      // As the wind-up grows the feet sweep back by up to 4 units and draw in from 30 to 24, which
      // makes the crouch.
      cairo_line_to(cr, 2 - i * 12 - windUp * 4, side * (30 - windUp * 6));
      SetColour(cr, kInk);
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
    }
  const Rgb shell = Mix(RgbHex(0x3a7a6a), RgbHex(0xc04030), windUp);
  EllipsePath(cr, -6, 0, 30, 24);
  FillShaded(cr, shell, -6, 0, 30);
  cairo_move_to(cr, -6, -24);
  cairo_line_to(cr, -6, 24);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  EllipsePath(cr, 26, 0, 11, 13);
  FillInk(cr, RgbHex(0x2a3a3a));
  cairo_move_to(cr, 30, -6);
  cairo_curve_to(cr, 42, -8, 48, -4, 52, -14);
  cairo_curve_to(cr, 50, 0, 44, 6, 32, 6);
  cairo_close_path(cr);
  FillInk(cr, RgbHex(0xe8d8b0));
  for (int side = -1; side <= 1; side += 2) {
    EllipsePath(cr, 30, side * 7, 3, 3);
    SetColour(cr, Mix(RgbHex(0xffe060), RgbHex(0xff3020), windUp));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The mark sits above the cell centre whatever the facing, since the rotation has been undone.
  // It grows from 0.6 in row 0 to about 1.43 in row 5, and is left out for the normal look and the
  // charge itself.
  if (row != 1 && row < 6) WindUpMark(cr, w / 2, h / 2 - 36 * s, s * (0.6 + windUp));
}

// Shuttler: a spiked roller. Cell 0 and 1 at rest (two looks), 3 the
// armoured one, 6..11 and 12..17 rolling frames of the two looks.
void PaintShuttlerCell(cairo_t* cr, int cell, double w, double h) {
  // Cell 2 also takes the second look. The armoured colour is tested first below, so cells 3 and 4
  // ignore this flag.
  const bool second = cell == 0 || cell >= 12 || cell == 2;
  const bool armoured = cell == 3 || cell == 4;
  // Rolling frames advance by 20 degrees. The ten spikes look alike every 36 degrees, so each step
  // visibly moves them. Cell 14 is the second look turned by 40 degrees.
  const double turn = cell >= 6 ? (cell % 6) * kPi / 9 : 0;
  const Rgb body = armoured ? RgbHex(0x8890a0) : (second ? RgbHex(0x5a8ad0) : RgbHex(0xd08a3a));
  const double cx = w / 2, cy = h / 2;
  StarPath(cr, cx, cy, 36, 24, 10, turn);
  FillInk(cr, Darker(body, 0.3));
  EllipsePath(cr, cx, cy, 26, 26);
  FillShaded(cr, body, cx, cy, 26);
  for (int side = -1; side <= 1; side += 2) {
    EllipsePath(cr, cx + side * 9, cy - 4, 6, 7);
    FillInk(cr, {1, 1, 1}, 1.6);
    // The face stays upright while the spikes turn; only the pupils drift sideways, by up to 2
    // pixels.
    EllipsePath(cr, cx + side * 9 + std::sin(turn) * 2, cy - 3, 3, 3.5);
    SetColour(cr, kInk);
    cairo_fill(cr);
  }
  if (armoured) {
    cairo_rectangle(cr, cx - 22, cy - 22, 44, 10);
    FillInk(cr, RgbHex(0xc0c8d8), 1.6);
  }
}

namespace {

// The armoured suit: a squat walker. Poses: 0 stand, 1 crouch, 2 spring,
// 3 airborne, 4 landing blow.
void DrawSuit(cairo_t* cr, double w, double h, int pose, bool armour) {
  const double s = w / 128;
  // Both tables are indexed by pose, which must be 0..4. Lift is positive upward, so the crouch's
  // -8 lowers the suit.
  const double lift[5] = {0, -8, 10, 24, 0};
  const double squash[5] = {1, 0.85, 1.1, 1.0, 0.8};
  cairo_save(cr);
  // The origin is the body's middle, and the squash works around it. In a 128 x 128 cell the
  // standing feet end near y = 123 and the airborne ones near 99.
  cairo_translate(cr, w / 2, h * 0.62 + 8 * s - lift[pose] * s);
  cairo_scale(cr, s, s * squash[pose]);
  // Legs.
  for (int side = -1; side <= 1; side += 2) {
    RoundRectPath(cr, side * 14 - 7, 10, 14, 26, 5);
    FillInk(cr, RgbHex(0x4a4458));
  }
  // Body: a soft core, covered by plates when armoured.
  EllipsePath(cr, 0, 0, 28, 26);
  // The core is drawn for both versions, so losing the armour needs no other body. Under the
  // plates its lowest 8 units still show.
  FillShaded(cr, RgbHex(0xe890a8), 0, 0, 28);
  if (armour) {
    RoundRectPath(cr, -34, -26, 68, 44, 12);
    FillShaded(cr, RgbHex(0x98a2b8), 0, -6, 36);
    for (int side = -1; side <= 1; side += 2) {
      EllipsePath(cr, side * 36, -18, 12, 10);
      FillShaded(cr, RgbHex(0xb8c2d8), side * 36, -18, 12);
    }
    cairo_rectangle(cr, -20, -4, 40, 6);
    FillInk(cr, RgbHex(0x687088), 1.6);
  }
  // Visor eyes.
  RoundRectPath(cr, -16, -18, 32, 10, 4);
  FillInk(cr, RgbHex(0x2a2438));
  for (int side = -1; side <= 1; side += 2) {
    EllipsePath(cr, side * 7, -13, 3, 2.5);
    SetColour(cr, pose == 4 ? RgbHex(0xff4030) : RgbHex(0x70e0ff));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  if (pose == 4) {
    cairo_set_line_width(cr, 3);
    SetColour(cr, {1, 1, 1}, 0.8);
    for (int i = 0; i < 5; ++i) {
      // The angles run from pi to 2 pi, the upper half on screen, so five rays fan up and outward.
      // They are drawn after the restore and stay at ground height, free of the pose's lift and
      // squash.
      const double a = kPi + i * kPi / 4;
      cairo_move_to(cr, w / 2 + std::cos(a) * 40 * s, h * 0.9 + std::sin(a) * 12 * s);
      cairo_line_to(cr, w / 2 + std::cos(a) * 56 * s, h * 0.9 + std::sin(a) * 18 * s);
    }
    cairo_stroke(cr);
  }
}

}  // namespace

// Suit: 0..4 armoured poses, 5..9 the same without armour, 10 the armour
// plate flying back, 11..14 spare plates.
void PaintSuitCell(cairo_t* cr, int cell, double w, double h) {
  if (cell < 10) {
    // Cell 7, for example, is pose 2, the spring, without plates.
    DrawSuit(cr, w, h, cell % 5, cell < 5);
    return;
  }
  const double s = w / 128;
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_scale(cr, s, s);
  // The loose plate starts level in cell 10 and turns 0.3 radians more per cell, reaching about 69
  // degrees in cell 14.
  cairo_rotate(cr, (cell - 10) * 0.3);
  RoundRectPath(cr, -34, -20, 68, 40, 12);
  FillShaded(cr, RgbHex(0x98a2b8), 0, 0, 36);
  cairo_rectangle(cr, -20, -2, 40, 6);
  FillInk(cr, RgbHex(0x687088), 1.6);
  cairo_restore(cr);
}

// Ball enemy: 0 uncurled, 1..3 curling up (3 tight), 4 and 5 rolling.
void PaintBallEnemyCell(cairo_t* cr, int cell, double w, double h) {
  const double cx = w / 2, cy = h / 2 + 6;
  // Cells 0 to 3 give 0, 1/3, 2/3 and 1, and rolling cells stay at 1. The feet move inward with
  // it, 18, 12 and then 6 pixels from the middle, and vanish when it reaches 1.
  const double curl = cell == 0 ? 0 : (cell <= 3 ? cell / 3.0 : 1);
  const Rgb shell = RgbHex(0x7a9a5a);
  if (curl < 1) {
    for (int side = -1; side <= 1; side += 2) {
      EllipsePath(cr, cx + side * 18 * (1 - curl), cy + 20, 7, 5);
      FillInk(cr, RgbHex(0xe8c8a0));
    }
  }
  EllipsePath(cr, cx, cy, 28, 26 - 4 * (1 - curl));
  FillShaded(cr, shell, cx, cy, 28);
  // Cell 4 has the same ridge position as the tight ball and cell 5 is turned by 45 degrees, so
  // the two alternate as a roll.
  const double turn = cell >= 4 ? (cell - 4) * kPi / 4 : 0;
  cairo_set_line_width(cr, 2);
  SetColour(cr, Darker(shell, 0.4));
  for (int i = -2; i <= 2; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    cairo_move_to(cr, i * 9, -24);
    cairo_curve_to(cr, i * 12, -8, i * 12, 8, i * 9, 24);
    cairo_restore(cr);
    cairo_stroke(cr);
  }
  // The limit lies just above 2/3, so the head still shows in cell 2, drawn well into the shell,
  // and is gone in cell 3.
  if (curl < 0.7) {
    EllipsePath(cr, cx - 20 * (1 - curl) - 6, cy - 6, 12, 10);
    FillInk(cr, RgbHex(0xe8c8a0));
    EllipsePath(cr, cx - 20 * (1 - curl) - 10, cy - 8, 2.5, 2.5);
    SetColour(cr, kInk);
    cairo_fill(cr);
  }
  // The speed lines are on the right because the enemy faces left.
  if (cell >= 4) {
    cairo_set_line_width(cr, 2.5);
    SetColour(cr, {1, 1, 1}, 0.8);
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, cx + 30, cy - 10 + i * 10);
      cairo_line_to(cr, cx + 44, cy - 10 + i * 10);
    }
    cairo_stroke(cr);
  }
}

// Mushroom: 0 resting, 1 swelling, 2 puffing gas, 3 recoiling; 4..15 it
// wilts, bursts into spores and fades.
void PaintMushroomCell(cairo_t* cr, int cell, double w, double h) {
  const double cx = w / 2, base = h * 0.86;
  double swell = cell == 1 ? 1.12 : (cell == 2 ? 0.92 : (cell == 3 ? 0.96 : 1));
  // Wilt runs from 0 in cell 4 to 1 in cell 15, so cell 4 still has its full shape and only the
  // eyes have changed.
  double wilt = cell >= 4 ? (cell - 4) / 11.0 : 0;
  // Cells 12 to 15 get 0.8, 0.6, 0.4 and 0.2.
  const double alpha = cell >= 12 ? 1 - (cell - 11) * 0.2 : 1;
  // Everything up to the matching pop is collected in a group and faded as one picture. Fading
  // each shape separately would let the stalk show through the cap.
  cairo_push_group(cr);
  // The top sinks by as much as the height shrinks, so the foot of the stalk stays at base.
  RoundRectPath(cr, cx - 12, base - 34 + wilt * 10, 24, 34 - wilt * 10, 8);
  FillInk(cr, RgbHex(0xf4ead8));
  cairo_save(cr);
  // The cap leans and flattens around the middle of its lower edge. It sinks 4 pixels further than
  // the stalk's top, so no gap opens between them.
  cairo_translate(cr, cx, base - 34 + wilt * 14);
  cairo_rotate(cr, wilt * 0.5);
  cairo_scale(cr, swell, swell * (1 - wilt * 0.4));
  cairo_move_to(cr, -36, 4);
  cairo_curve_to(cr, -36, -40, 36, -40, 36, 4);
  cairo_close_path(cr);
  FillShaded(cr, Mix(RgbHex(0x9a4ac0), RgbHex(0x6a5a70), wilt), 0, -14, 36);
  SetColour(cr, RgbHex(0xf0d8ff), 0.9);
  for (int i = 0; i < 5; ++i) EllipsePath(cr, -22 + i * 11, -14 - (i % 2) * 10, 4.5, 3.5);
  cairo_fill(cr);
  cairo_restore(cr);
  // Face on the stalk.
  for (int side = -1; side <= 1; side += 2) {
    if (cell >= 4) {
      cairo_move_to(cr, cx + side * 6 - 3, base - 20);
      cairo_line_to(cr, cx + side * 6 + 3, base - 16);
      SetColour(cr, kInk);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    } else {
      EllipsePath(cr, cx + side * 6, base - 19, 2.2, 3);
      SetColour(cr, kInk);
      cairo_fill(cr);
    }
  }
  if (cell == 2 || cell >= 8) {
    for (int i = 0; i < 6; ++i) {
      // The noise depends only on the puff and the cell, so repeated runs give the same picture
      // while the puffs still differ from frame to frame. They land within 30 pixels of the middle
      // and 40 to 70 above the base.
      const double x = cx - 30 + Noise(i, cell, 4) * 60, y = base - 70 + Noise(i, cell, 5) * 30;
      Glow(cr, x, y, 8, RgbHex(0xd8a0ff), 0.9);
    }
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, std::fmax(0.1, alpha));
}

// Captured enemies rolled into balls: 0 shooter, 2 and 3 ants, 4 the ball
// enemy, 6 and 7 shuttlers, 8 the armoured suit; odd spares show plain balls.
void PaintCapturedBallCell(cairo_t* cr, int cell, double w, double h) {
  // Cells without a case keep this plain grey. The listed colours mostly repeat the body colours
  // in the painters above as separate literals, so a recoloured enemy needs its ball changed here
  // too.
  Rgb colour = RgbHex(0x90a0b0);
  switch (cell) {
    case 0: colour = RgbHex(0x8a6ab8); break;
    case 2: colour = RgbHex(0xb0452e); break;
    case 3: colour = RgbHex(0x4a3a6a); break;
    case 4: colour = RgbHex(0x7a9a5a); break;
    case 6: colour = RgbHex(0xd08a3a); break;
    case 7: colour = RgbHex(0x5a8ad0); break;
    case 8: colour = RgbHex(0x98a2b8); break;
    case 9: colour = RgbHex(0xeef2f8); break;  // the snow hare
    default: break;
  }
  const double cx = w / 2, cy = h / 2, r = w * 0.3;
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  FillShaded(cr, colour, cx, cy, r);
  // Wound round with the tornado's green wind.
  cairo_set_line_width(cr, 3);
  SetColour(cr, RgbHex(0xbff0d8), 0.95);
  for (int i = 0; i < 3; ++i) {
    // A unit circle is stretched into an ellipse, and the transform is dropped before the stroke.
    // The path survives the restore, while stroking under the scale would multiply the line width
    // by r. The cell term gives each ball its own winding angle.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, i * kPi / 3 + cell * 0.2);
    cairo_scale(cr, r, r * 0.45);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_stroke(cr);
  }
  for (int side = -1; side <= 1; side += 2) {
    EllipsePath(cr, cx + side * 7, cy - 4, 2.5, 2.5);
    SetColour(cr, kInk);
    cairo_fill(cr);
  }
}

// Enemy attacks, light colours for the game's tints: 8 the slash, 9 the
// heavy slash, 15 the round shot, 17 the long shot (pointing up), 18 the
// star shot, 19 and 20 the heavy blow's shock ring, 22 the homing shot.
void PaintAttackCell(cairo_t* cr, int cell, double w, double h) {
  const double cx = w / 2, cy = h / 2;
  switch (cell) {
    case 8:
    case 9: {
      const double r = w * (cell == 8 ? 0.3 : 0.4);
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy, r, kPi * 0.6, kPi * 1.4);
      cairo_arc_negative(cr, cx + r * 0.35, cy, r * 0.85, kPi * 1.35, kPi * 0.65);
      cairo_close_path(cr);
      Glow(cr, cx - r * 0.6, cy, r * 0.8, {1, 1, 1}, 0.5);
      FillInk(cr, RgbHex(0xfff8f0), 2.5);
      return;
    }
    case 15:
    case 22: {
      // The halo is twice as wide as the round shot and is painted first, leaving the shot's inked
      // edge clear.
      Glow(cr, cx, cy, w * 0.14, {1, 1, 1}, 0.9);
      if (cell == 22) {
        StarPath(cr, cx, cy, w * 0.1, w * 0.06, 8);
      } else {
        cairo_arc(cr, cx, cy, w * 0.07, 0, 2 * kPi);
      }
      FillInk(cr, RgbHex(0xfff0f4), 2);
      return;
    }
    case 17:
      Glow(cr, cx, cy, w * 0.12, {1, 1, 1}, 0.7);
      EllipsePath(cr, cx, cy, w * 0.04, w * 0.12);
      FillInk(cr, {1, 1, 1}, 2);
      return;
    case 18:
      StarPath(cr, cx, cy, w * 0.1, w * 0.04, 4);
      FillInk(cr, {1, 1, 1}, 2);
      return;
    case 19:
    case 20: {
      // The second ring is wider, thinner and fainter, so the two cells read as one wave spreading
      // out. Its height is half its width, as if lying on the ground.
      const double r = w * (cell == 19 ? 0.3 : 0.45);
      cairo_set_line_width(cr, cell == 19 ? 10 : 6);
      SetColour(cr, RgbHex(0xfff0c0), cell == 19 ? 0.9 : 0.6);
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_scale(cr, r, r * 0.5);
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
      cairo_restore(cr);
      cairo_stroke(cr);
      for (int i = 0; i < 6; ++i) {
        // Six bits of debris sit 60 degrees apart at 0.7 of the ring's radius, flattened by the
        // same half so that they follow its shape.
        const double a = i * kPi / 3;
        EllipsePath(cr, cx + std::cos(a) * r * 0.7, cy + std::sin(a) * r * 0.35, 6, 4);
        FillInk(cr, RgbHex(0xa89880), 1.4);
      }
      return;
    }
    default:
      // Unused cells: a faint spark, so a stray frame still shows an attack.
      Glow(cr, cx, cy, w * 0.12, {1, 1, 1}, 0.5);
      return;
  }
}
