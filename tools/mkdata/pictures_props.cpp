/*
 * Paints one sheet cell per call with cairo: arrows, pickups, props, obstacles, a story figure,
 * two small creatures, junk and debris. The cell number selects the shape, colour or animation
 * frame, and drawing starts from the cell's top left corner at the origin. The two prop painters
 * share a few small helpers, most of which stand a shape on a ground height called base. Shapes
 * are laid down back to front, so the order of the calls decides what covers what. The figure is
 * not drawn here: its painter fills in a GirlPose and hands it to DrawGirl. Many offsets are fixed
 * pixels mixed with fractions of w and h, so a different cell size changes the proportions.
 */
#include "pictures_props.h"

#include <cmath>
#include <initializer_list>

#include "pictures_draw.h"
#include "pictures_girl.h"

// Exit arrows pointing up (the game turns them): 0 plain, 1 with a star.
void PaintExitCell(cairo_t* cr, int cell, double w, double h) {
  const double cx = w / 2;
  cairo_move_to(cr, cx, 6);
  cairo_line_to(cr, w - 8, h * 0.5);
  cairo_line_to(cr, cx + 12, h * 0.5);
  cairo_line_to(cr, cx + 12, h - 8);
  cairo_line_to(cr, cx - 12, h - 8);
  cairo_line_to(cr, cx - 12, h * 0.5);
  cairo_line_to(cr, 8, h * 0.5);
  cairo_close_path(cr);
  FillInk(cr, cell == 0 ? RgbHex(0xfff0a0) : RgbHex(0xa0e8ff), 3);
  if (cell == 1) {
    StarPath(cr, cx, h * 0.62, 9, 4, 5);
    FillInk(cr, {1, 1, 1}, 1.5);
  }
}

// Items: 3 a lantern spark that mends Ruka, 6 a heart for Hiyo; the rest
// are gems of other colours.
void PaintItemCell(cairo_t* cr, int cell, double w, double h) {
  const double cx = w / 2, cy = h / 2;
  if (cell == 6) {
    Glow(cr, cx, cy, w * 0.5, RgbHex(0xffb0c8), 0.6);
    HeartPath(cr, cx, cy, w * 0.32);
    FillInk(cr, RgbHex(0xff5a7a), 1.6);
    return;
  }
  if (cell == 3) {
    Glow(cr, cx, cy, w * 0.5, RgbHex(0xffe070), 0.8);
    cairo_move_to(cr, cx, 3);
    cairo_curve_to(cr, cx + 12, cy, cx + 10, h - 5, cx, h - 5);
    cairo_curve_to(cr, cx - 10, h - 5, cx - 12, cy, cx, 3);
    FillInk(cr, RgbHex(0xffb03a), 1.6);
    return;
  }
  // The blanks at 3 and 6 keep each colour's index equal to its cell number; those two cells have
  // already returned above. Cell 7 wraps round to the first colour.
  const Rgb gems[7] = {RgbHex(0x70d0ff),
                       RgbHex(0x90f090),
                       RgbHex(0xd090ff),
                       {},
                       RgbHex(0xffd060),
                       RgbHex(0xff9060),
                       {}};
  cairo_move_to(cr, cx, 4);
  cairo_line_to(cr, w - 6, cy);
  cairo_line_to(cr, cx, h - 4);
  cairo_line_to(cr, 6, cy);
  cairo_close_path(cr);
  FillShaded(cr, gems[cell % 7], cx, cy, w * 0.4, 1.6);
}

namespace {

// base is the height of the barrel's underside and s scales every measure, the hoops' line width
// included. At s = 1 it is 44 wide and 56 tall.
void Barrel(cairo_t* cr, double cx, double base, double s) {
  RoundRectPath(cr, cx - 22 * s, base - 56 * s, 44 * s, 56 * s, 12 * s);
  FillShaded(cr, RgbHex(0xa06a3a), cx, base - 28 * s, 30 * s);
  cairo_set_line_width(cr, 3 * s);
  SetColour(cr, RgbHex(0x5a4a40));
  // Both hoops go into one path, so the single stroke after the loop draws them with the same
  // width and colour.
  for (double y : {base - 44 * s, base - 12 * s}) {
    cairo_move_to(cr, cx - 22 * s, y);
    cairo_line_to(cr, cx + 22 * s, y);
  }
  cairo_stroke(cr);
}

// Takes the top left corner, unlike the neighbouring helpers that take a centre and a base, so a
// caller standing it on the ground passes base minus size as y.
void Crate(cairo_t* cr, double x, double y, double size) {
  cairo_rectangle(cr, x, y, size, size);
  FillInk(cr, RgbHex(0xc89a5a), 2.2);
  cairo_set_line_width(cr, 2);
  SetColour(cr, RgbHex(0x8a6034));
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + size, y + size);
  cairo_move_to(cr, x + size, y);
  cairo_line_to(cr, x, y + size);
  cairo_stroke(cr);
  // The brown diagonals end in the corners and run over the inked edge, so the outline is stroked
  // once more on top. It uses the line width of 2 set for the diagonals.
  cairo_rectangle(cr, x, y, size, size);
  SetColour(cr, kInk);
  cairo_stroke(cr);
}

// Traced clockwise from the left of the rim: a neck 24 wide, a belly bulging to 28 either side of
// cx, and a foot that touches base. The right and left curves mirror each other, so change them in
// pairs.
void Pot(cairo_t* cr, double cx, double base, Rgb c) {
  cairo_move_to(cr, cx - 12, base - 52);
  cairo_line_to(cr, cx + 12, base - 52);
  cairo_curve_to(cr, cx + 12, base - 44, cx + 30, base - 40, cx + 28, base - 20);
  cairo_curve_to(cr, cx + 26, base - 4, cx + 14, base, cx, base);
  cairo_curve_to(cr, cx - 14, base, cx - 26, base - 4, cx - 28, base - 20);
  cairo_curve_to(cr, cx - 30, base - 40, cx - 12, base - 44, cx - 12, base - 52);
  cairo_close_path(cr);
  FillShaded(cr, c, cx, base - 26, 30);
}

void StandingLamp(cairo_t* cr, double cx, double base) {
  cairo_rectangle(cr, cx - 3, base - 80, 6, 80);
  FillInk(cr, RgbHex(0x4a4458));
  // The glow comes after the pole and before the lamp head, so it lights the pole but leaves the
  // head crisp. The head reaches down to base - 78 and hides the top 2 pixels of the pole.
  Glow(cr, cx, base - 88, 30, RgbHex(0xffd45e), 0.7);
  RoundRectPath(cr, cx - 10, base - 100, 20, 22, 4);
  FillInk(cr, RgbHex(0xfff0a0));
}

}  // namespace

// Small props (not placed in this game): pots, barrels, crates, lamps.
void PaintSmallPropCell(cairo_t* cr, int cell, double w, double h) {
  const double cx = w / 2, base = h * 0.85;
  // The kind repeats every five cells. Pots also shift in colour with the full cell number: cells
  // 0, 5 and 10 mix in 0, about 0.36 and about 0.71 of the blue.
  switch (cell % 5) {
    case 0: Pot(cr, cx, base, Mix(RgbHex(0xc0704a), RgbHex(0x6a8ac0), cell / 14.0)); break;
    case 1: Barrel(cr, cx, base, 1.0); break;
    case 2: Crate(cr, cx - 26, base - 52, 52); break;
    case 3: StandingLamp(cr, cx, base); break;
    default:
      Pot(cr, cx, base, RgbHex(0x9a8a7a));
      for (int i = 0; i < 3; ++i) {
        // Three blossoms 12 apart over the pot's mouth; the middle one (i = 1) sits 8 pixels
        // higher and takes the pale yellow.
        StarPath(cr, cx - 12 + i * 12, base - 60 - (i % 2) * 8, 8, 4, 5);
        FillInk(cr, i == 1 ? RgbHex(0xfff2a8) : RgbHex(0xf7b6c8), 1.4);
      }
      break;
  }
}

// Props with a rectangular footprint: 0 crates, 1 barrels, 2 a boulder,
// 3 a table, 4 a cart, 5 a fence, 6 a well, 7 a stone monument, 8 the
// sign board.
void PaintBlockPropCell(cairo_t* cr, int cell, double w, double h) {
  const double cx = w / 2, base = h * 0.8;
  switch (cell) {
    case 0:
      // The lower two leave a gap of 4 pixels round cx. The third is centred over that gap with
      // its underside at base - 50, exactly on their top edges.
      Crate(cr, cx - 52, base - 50, 50);
      Crate(cr, cx + 2, base - 50, 50);
      Crate(cr, cx - 25, base - 100, 50);
      break;
    case 1:
      Barrel(cr, cx - 26, base, 1.0);
      Barrel(cr, cx + 26, base, 1.0);
      break;
    case 2:
      EllipsePath(cr, cx, base - 36, 60, 42);
      FillShaded(cr, RgbHex(0x9aa08c), cx, base - 36, 60);
      break;
    case 3:
      cairo_rectangle(cr, cx - 50, base - 30, 8, 30);
      FillInk(cr, RgbHex(0x8a5a34));
      cairo_rectangle(cr, cx + 42, base - 30, 8, 30);
      FillInk(cr, RgbHex(0x8a5a34));
      // The top is drawn after the legs and reaches down to base - 26, covering their upper 4
      // pixels so that no gap shows.
      RoundRectPath(cr, cx - 60, base - 60, 120, 34, 6);
      FillShaded(cr, RgbHex(0xc08a55), cx, base - 44, 60);
      break;
    case 4:
      for (int side = -1; side <= 1; side += 2) {
        // Radius 16 with the centre at base - 16 puts the wheels on the ground. The body drawn
        // next ends at base - 24 and hides the upper 8 pixels of each.
        cairo_arc(cr, cx + side * 40, base - 16, 16, 0, 2 * kPi);
        FillInk(cr, RgbHex(0x6a4a30));
      }
      RoundRectPath(cr, cx - 62, base - 70, 124, 46, 6);
      FillShaded(cr, RgbHex(0xb07a4a), cx, base - 48, 62);
      break;
    case 5:
      for (int i = 0; i < 5; ++i) {
        // Posts start at cx - 66, -36, -6, 24 and 54, so with a width of 12 the row is symmetric
        // about cx. The rail follows and passes in front of them.
        RoundRectPath(cr, cx - 66 + i * 30, base - 60, 12, 60, 4);
        FillInk(cr, RgbHex(0xd8b07a));
      }
      cairo_rectangle(cr, cx - 70, base - 46, 140, 10);
      FillInk(cr, RgbHex(0xb08a5a));
      break;
    case 6:
      EllipsePath(cr, cx, base - 24, 52, 26);
      FillShaded(cr, RgbHex(0xa9a9b3), cx, base - 24, 52);
      // The dark opening is smaller and 10 pixels higher than the stone ring, which leaves more
      // stone showing below it and gives the well its height.
      EllipsePath(cr, cx, base - 34, 38, 16);
      FillInk(cr, RgbHex(0x2a3050));
      break;
    case 7:
      RoundRectPath(cr, cx - 30, base - 110, 60, 110, 20);
      FillShaded(cr, RgbHex(0x8a8a98), cx, base - 55, 50);
      Glow(cr, cx, base - 70, 18, RgbHex(0xffd45e), 0.8);
      StarPath(cr, cx, base - 70, 10, 4, 5);
      FillInk(cr, RgbHex(0xfff0a0), 1.4);
      break;
    // Any number without a case of its own ends here too, not just 8.
    default: {
      // The sign board on a post, with lines of writing.
      cairo_rectangle(cr, cx - 6, base - 60, 12, 60);
      FillInk(cr, RgbHex(0x8a5a34));
      RoundRectPath(cr, cx - 56, base - 120, 112, 66, 6);
      FillShaded(cr, RgbHex(0xd8aa6a), cx, base - 88, 56);
      cairo_set_line_width(cr, 3);
      SetColour(cr, RgbHex(0x6a4020));
      for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, cx - 40, base - 104 + i * 16);
        // The comparison counts as 0 or 1, so the third line stops at cx + 10 where the others
        // reach cx + 40, like the end of a paragraph.
        cairo_line_to(cr, cx + 40 - (i == 2) * 30, base - 104 + i * 16);
      }
      cairo_stroke(cr);
      break;
    }
  }
}

// A big 640 x 480 obstacle: 0 a rock outcrop, 1 a ruined wall.
void PaintBigBlockCell(cairo_t* cr, int cell, double w, double h) {
  if (cell == 0) {
    EllipsePath(cr, w / 2, h / 2 + 20, w * 0.46, h * 0.4);
    FillShaded(cr, RgbHex(0x8a8478), w / 2, h / 2, w * 0.46, 4);
    SetColour(cr, RgbHex(0x6a6458), 0.8);
    for (int i = 0; i < 20; ++i)
      EllipsePath(cr, w * (0.15 + 0.7 * Noise(i, 1, 9)), h * (0.2 + 0.6 * Noise(i, 2, 9)), 14, 8);
    // All twenty spots are filled as one path, so where they overlap the 0.8 alpha is applied once
    // and no darker patches appear.
    cairo_fill(cr);
    return;
  }
  cairo_rectangle(cr, 20, 40, w - 40, h - 60);
  FillInk(cr, RgbHex(0x8a7aa0), 4);
  cairo_set_line_width(cr, 2);
  SetColour(cr, RgbHex(0x5c4f72));
  // Courses stop short of the wall's lower edge at h - 20. With h = 480 that gives ten lines, from
  // y 80 to y 440.
  for (double y = 80; y < h - 20; y += 40) {
    cairo_move_to(cr, 20, y);
    cairo_line_to(cr, w - 20, y);
  }
  cairo_stroke(cr);
}

// The story NPC: cells 0..17 her first look, 18..44 the cloaked look
// (stand by facing, walk frames, poses).
void PaintThutariCell(cairo_t* cr, int cell, double w, double) {
  GirlPose p;
  const bool cloaked = cell >= 18;
  p.outfit = cloaked ? 2 : 1;
  p.lanternHeld = false;
  // Both looks are numbered from 0 here, so the stand cells share their cases: cell 19 becomes 1,
  // the side view in the cloak.
  const int c = cloaked ? cell - 18 : cell;
  switch (c) {
    case 0: break;
    case 1: p.view = View::Side; break;
    case 2: p.view = View::Back; break;
    case 13: p.view = View::DiagFront; break;
    case 14: p.view = cloaked ? View::DiagFront : View::DiagBack; break;
    default:
      if (c >= 3 && c <= 8 && !cloaked) {
        p.view = View::Side;
        // Six frames make one stride cycle, from 0 through about 0.87 and back to 0, then the same
        // on the negative side. The cloaked walks below get by with three: 0, 0.87, -0.87.
        p.stride = std::sin(2 * kPi * (c - 3) / 6);
      } else if (cloaked && c >= 3 && c <= 5) {
        p.view = View::Side;
        p.stride = std::sin(2 * kPi * (c - 3) / 3);
      } else if (cloaked && c >= 6 && c <= 8) {
        p.view = View::Back;
        p.stride = std::sin(2 * kPi * (c - 6) / 3);
      } else if (cloaked && c >= 18 && c <= 21) {
        // The cloak swept open and closed.
        p.armFront = 0.6 + (c - 18) * 0.5;
        p.armBack = 0.6 + (c - 18) * 0.5;
        p.mouth = Mouth::Smile;
      } else {
        // The remaining poses are varied by remainders instead of being listed. Cell 9 gets happy
        // eyes, an open mouth, armBack 2.4 and bob 2; cell 10 gets open eyes, a smile, 0.3 and 0.
        p.eyes = (c % 3 == 0) ? Eyes::Happy : (c % 3 == 1 ? Eyes::Open : Eyes::Wide);
        p.mouth = (c % 2) ? Mouth::Open : Mouth::Smile;
        p.armBack = (c % 2) ? 2.4 : 0.3;
        p.bob = (c % 2) ? 2 : 0;
        p.lean = c == 17 ? -0.15 : 0;
      }
      break;
  }
  cairo_scale(cr, w / 128.0, w / 128.0);
  DrawGirl(cr, p);
}

// A round fluffy creature rolling (not placed in this game).
void PaintKyuCell(cairo_t* cr, int cell, double w, double h) {
  // Eight cells make a full turn, 45 degrees apart, and cells from 8 on repeat it in pink.
  const double turn = (cell % 8) * kPi / 4;
  const double cx = w / 2, cy = h / 2 + 8;
  StarPath(cr, cx, cy, 34, 28, 16, turn);
  FillShaded(cr, cell < 8 ? RgbHex(0xf0f0ff) : RgbHex(0xffd0e0), cx, cy, 34);
  for (int side = -1; side <= 1; side += 2) {
    // The cosine narrows the gap between the eyes as the body turns: 20 pixels apart in cell 0, on
    // one spot in cell 2, and with sides swapped in cell 4.
    EllipsePath(cr, cx + std::cos(turn) * side * 10, cy - 6, 3, 4);
    SetColour(cr, kInk);
    cairo_fill(cr);
  }
}

// A hooded little creature (not placed in this game).
void PaintKaburiCell(cairo_t* cr, int cell, double w, double h) {
  const double cx = w / 2, base = h * 0.88;
  // Five frames per colour, lifting by 0, 1.5, 3, 4.5 and 6 pixels. The hem and the eyes move,
  // while the curve's control points stay put, so the body squashes a little as it rises.
  const double bob = (cell % 5) * 1.5;
  cairo_move_to(cr, cx - 26, base - bob);
  cairo_curve_to(cr, cx - 30, base - 60, cx + 30, base - 60, cx + 26, base - bob);
  cairo_close_path(cr);
  FillShaded(cr, cell < 5 ? RgbHex(0x7a5ac0) : (cell < 10 ? RgbHex(0x5aa07a) : RgbHex(0xc05a5a)),
             cx, base - 30, 30);
  for (int side = -1; side <= 1; side += 2) {
    EllipsePath(cr, cx + side * 8, base - 32 - bob, 3.5, 4.5);
    SetColour(cr, RgbHex(0xfff0a0));
    cairo_fill(cr);
  }
}

// A pile of junk.
void PaintJunkCell(cairo_t* cr, int, double w, double h) {
  RoundRectPath(cr, w * 0.15, h * 0.45, w * 0.5, h * 0.35, 4);
  FillInk(cr, RgbHex(0x8890a0), 2);
  EllipsePath(cr, w * 0.62, h * 0.6, w * 0.22, h * 0.2);
  FillInk(cr, RgbHex(0xa07a50), 2);
  cairo_arc(cr, w * 0.35, h * 0.38, w * 0.12, 0, 2 * kPi);
  FillInk(cr, RgbHex(0x6a8ab0), 2);
}

// Debris: 0..3 wall rubble (two rock chunks, two brown chunks), 4 a metal
// plate from a suit's armour, 5 a small pebble.
void PaintRockCell(cairo_t* cr, int cell, double w, double h) {
  const double cx = w / 2, cy = h / 2;
  if (cell == 4) {
    cairo_move_to(cr, cx - 30, cy - 14);
    cairo_line_to(cr, cx + 26, cy - 20);
    cairo_line_to(cr, cx + 32, cy + 10);
    cairo_line_to(cr, cx - 20, cy + 18);
    cairo_close_path(cr);
    FillShaded(cr, RgbHex(0xb8c2d8), cx, cy, 32, 3);
    return;
  }
  // Even chunks get radius 36 and odd ones 26, so each of the two materials has a large and a
  // small piece.
  const double r = cell == 5 ? 24 : 36 - (cell % 2) * 10;
  const Rgb c = cell < 2 || cell == 5 ? RgbHex(0x9aa08c) : RgbHex(0xa07a56);
  // With no current point, the first cairo_line_to in the loop acts as a move, so the outline
  // needs no separate starting corner.
  cairo_new_sub_path(cr);
  for (int i = 0; i < 7; ++i) {
    // Adding the cell number, in radians, turns the seven corners differently in each cell; the
    // noise then varies how far out each corner lies.
    const double a = i * 2 * kPi / 7 + cell;
    const double rr = r * (0.75 + 0.35 * Noise(i, cell, 2));
    cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
  }
  cairo_close_path(cr);
  FillShaded(cr, c, cx, cy, r, 3);
}
