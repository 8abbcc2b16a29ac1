/*
 * Paints one whole figure with cairo from a GirlPose. DrawGirl copies the outfit's colours into
 * file-level variables, turns the pose into joint positions, and then paints from far to near: far
 * arm, legs, body, head, held chick or near arm, and light effects last. There is no depth test,
 * so the order of the calls is what decides which part hides another. The helpers read the shared
 * colours, so DrawGirl has to set them before it calls Head.
 */
#include "pictures_girl.h"

#include <cmath>

#include "pictures_chick.h"
#include "pictures_draw.h"

namespace {

constexpr Rgb kSkin = RgbHex(0xffe2cc);

// Hair, hair shade, cape and skirt of each outfit.
struct Outfit {
  Rgb hair, hairDark, cape, skirt;
};
// DrawGirl repeats the row count 3 in its range test, so a new row is only reachable once that
// bound is raised too.
constexpr Outfit kOutfits[3] = {
    {RgbHex(0xe8903c), RgbHex(0xb9622a), RgbHex(0x3d4f9a), RgbHex(0x6a83d0)},
    {RgbHex(0x7cc07a), RgbHex(0x4a8a50), RgbHex(0xa8403a), RgbHex(0xe07a5a)},
    {RgbHex(0xd8d8e8), RgbHex(0xa0a0b8), RgbHex(0x4a2a5a), RgbHex(0x6a4a7a)},
};
// The outfit being drawn (set by DrawGirl for its helpers).
Rgb gHair = kOutfits[0].hair;
Rgb gHairDark = kOutfits[0].hairDark;
Rgb gCape = kOutfits[0].cape;
Rgb gSkirt = kOutfits[0].skirt;
constexpr Rgb kCollar = RgbHex(0xfff4dc);
constexpr Rgb kBoot = RgbHex(0x6b4030);
constexpr Rgb kBrass = RgbHex(0xc9993a);
constexpr Rgb kFlame = RgbHex(0xffd45e);
constexpr Rgb kCheek = RgbHex(0xff9aa8);

// Gives the sideways turn as a factor that callers multiply by a pixel distance. Negative is left,
// so `turn * 9` moves the face 9 pixels left in the side view, 4.5 in a diagonal, and not at all
// from the front or back.
double FaceTurn(View v) {
  switch (v) {
    case View::DiagFront:
    case View::DiagBack: return -0.5;
    case View::Side: return -1.0;
    default: return 0.0;
  }
}
bool FromBehind(View v) { return v == View::Back || v == View::DiagBack; }

// Strokes the same line twice, first wide in ink and then narrower in colour, which leaves an
// outline of kInkWidth along both edges. The first stroke must preserve the path or the second
// would have nothing to draw. Round caps let two limbs that share an end point meet as a smooth
// elbow.
void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, width + kInkWidth * 2);
  cairo_stroke_preserve(cr);
  SetColour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// (x, y) is the top of the glass and the handle rises 6 pixels above it, so callers place y just
// below the hand. The halo comes first to stay behind the body. A glow of 0.6 gives it a size of
// 14 + 13.2 = 27.2 and a strength of 0.59.
void Lantern(cairo_t* cr, double x, double y, double glow) {
  Glow(cr, x, y + 8, 14 + 22 * glow, kFlame, 0.35 + 0.4 * glow);
  cairo_set_line_width(cr, 1.6);
  SetColour(cr, kInk);
  cairo_move_to(cr, x, y - 6);
  cairo_line_to(cr, x, y);
  cairo_stroke(cr);
  RoundRectPath(cr, x - 6, y, 12, 15, 3);
  FillInk(cr, Mix(kFlame, {1, 1, 1}, 0.3 * glow), 1.8);
  cairo_rectangle(cr, x - 7, y - 1, 14, 3);
  FillInk(cr, kBrass, 1.2);
  cairo_rectangle(cr, x - 7, y + 13, 14, 3);
  FillInk(cr, kBrass, 1.2);
  // The flame inside.
  cairo_move_to(cr, x, y + 3);
  cairo_curve_to(cr, x + 4, y + 8, x + 3, y + 12, x, y + 12);
  cairo_curve_to(cr, x - 3, y + 12, x - 4, y + 8, x, y + 3);
  SetColour(cr, RgbHex(0xff8a2a));
  cairo_fill(cr);
}

void Eye(cairo_t* cr, double x, double y, Eyes eyes, double narrow) {
  const double rx = 3.4 * narrow, ry = 5.0;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (eyes) {
    case Eyes::Happy:
      cairo_set_line_width(cr, 2.2);
      SetColour(cr, kInk);
      // Angles run clockwise on screen because y points down. This arc passes through 1.5 pi, the
      // top of the circle, and so forms an arch; the closed eye passes through 0.5 pi and sags
      // instead.
      cairo_arc(cr, x, y + 2, rx + 0.5, kPi * 1.1, kPi * 1.9);
      cairo_stroke(cr);
      return;
    case Eyes::Closed:
      cairo_set_line_width(cr, 2.2);
      SetColour(cr, kInk);
      cairo_arc(cr, x, y - 1, rx + 0.5, kPi * 0.15, kPi * 0.85);
      cairo_stroke(cr);
      return;
    case Eyes::Dizzy: DizzyEye(cr, x, y, 4, 1.6); return;
    case Eyes::Wide:
      EllipsePath(cr, x, y, rx + 1.2, ry + 1);
      FillInk(cr, {1, 1, 1}, 1.4);
      EllipsePath(cr, x, y, 1.8 * narrow, 2.2);
      SetColour(cr, kInk);
      cairo_fill(cr);
      return;
    default:
      EllipsePath(cr, x, y, rx, ry);
      SetColour(cr, RgbHex(0x3a2a4a));
      cairo_fill(cr);
      EllipsePath(cr, x, y + 2, rx * 0.7, ry * 0.45);
      SetColour(cr, RgbHex(0xc0702a), 0.8);
      cairo_fill(cr);
      EllipsePath(cr, x - rx * 0.3, y - 2, 1.3, 1.5);
      SetColour(cr, {1, 1, 1});
      cairo_fill(cr);
      if (eyes == Eyes::Teary) {
        EllipsePath(cr, x + 1, y + 8, 2, 3);
        SetColour(cr, RgbHex(0x7cc8ff), 0.9);
        cairo_fill(cr);
      }
      return;
  }
}

void MouthShape(cairo_t* cr, double x, double y, Mouth mouth) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, RgbHex(0x8a3a3a));
  cairo_set_line_width(cr, 1.6);
  switch (mouth) {
    case Mouth::Smile:
      // The centre is moved up 2 here and down 3 for the frown, so that both curves stay near y:
      // the smile's lowest point is y + 1.5 and the frown's highest is y - 0.5.
      cairo_arc(cr, x, y - 2, 3.5, kPi * 0.15, kPi * 0.85);
      cairo_stroke(cr);
      break;
    case Mouth::Open:
      cairo_move_to(cr, x - 4, y - 1);
      cairo_curve_to(cr, x - 3, y + 5, x + 3, y + 5, x + 4, y - 1);
      cairo_close_path(cr);
      FillInk(cr, RgbHex(0xd8505a), 1.2);
      break;
    case Mouth::Frown:
      cairo_arc(cr, x, y + 3, 3.5, kPi * 1.2, kPi * 1.8);
      cairo_stroke(cr);
      break;
    case Mouth::Round:
      EllipsePath(cr, x, y, 2.2, 2.8);
      FillInk(cr, RgbHex(0xd8505a), 1.2);
      break;
    default:
      cairo_move_to(cr, x - 2, y);
      cairo_line_to(cr, x + 2, y);
      cairo_stroke(cr);
      break;
  }
}

// Layers the back hair, the side tail, then either the face with its fringe or the hair seen from
// behind, and finally the hairpin. headShift moves the face and its features but not the hair,
// which makes the face appear to turn inside it.
void Head(cairo_t* cr, const GirlPose& p, double hx, double hy) {
  const double turn = FaceTurn(p.view);
  const bool behind = FromBehind(p.view);
  cairo_save(cr);
  // The two translations make the tilt pivot about a point 18 pixels below the head's centre, near
  // the neck. Rotating without them would swing the head around the cell's origin.
  cairo_translate(cr, hx, hy + 18);
  cairo_rotate(cr, p.headTilt);
  cairo_translate(cr, -hx, -(hy + 18));

  // Long hair behind the head, down to the shoulders.
  const double backX = hx - turn * 5;
  // Starting a new sub-path keeps the arc from being joined by a line to an earlier current point.
  cairo_new_sub_path(cr);
  cairo_arc(cr, backX, hy, 27, kPi, 2 * kPi);
  cairo_line_to(cr, backX + 27, hy + 22);
  cairo_curve_to(cr, backX + 24, hy + 32, backX - 24, hy + 32, backX - 27, hy + 22);
  cairo_close_path(cr);
  FillShaded(cr, behind ? gHair : gHairDark, backX, hy, 28);

  // Side tail tied with a ribbon (away from the face in side views).
  const double tailX = behind ? hx + 22 : hx + 24 + turn * -4;
  // The tail shows in each view but the front. It is painted before the face and the top hair so
  // that they cover its root.
  if (p.view != View::Front || behind) {
    cairo_move_to(cr, tailX - 4, hy - 6);
    cairo_curve_to(cr, tailX + 12, hy + 2, tailX + 10, hy + 22, tailX + 2, hy + 30);
    cairo_curve_to(cr, tailX, hy + 18, tailX - 4, hy + 6, tailX - 4, hy - 6);
    FillInk(cr, gHair);
  }

  if (!behind) {
    const double fx = hx + turn * 9 + p.headShift;
    EllipsePath(cr, fx, hy + 4, 21 + turn * 2, 20);
    FillInk(cr, kSkin);
    // Eyes.
    if (p.view == View::Side) {
      Eye(cr, fx - 8, hy + 4, p.eyes, 0.8);
    } else if (p.view == View::DiagFront) {
      Eye(cr, fx - 10, hy + 4, p.eyes, 0.9);
      Eye(cr, fx + 7, hy + 4, p.eyes, 0.75);
    } else {
      Eye(cr, fx - 9, hy + 4, p.eyes, 1.0);
      Eye(cr, fx + 9, hy + 4, p.eyes, 1.0);
    }
    // Happy eyes bring the blush with them, even when the pose leaves `blush` off.
    if (p.blush || p.eyes == Eyes::Happy) {
      SetColour(cr, kCheek, 0.6);
      EllipsePath(cr, fx - 13 - turn * 2, hy + 12, 4, 2.3);
      if (p.view != View::Side) EllipsePath(cr, fx + 13 + turn * 4, hy + 12, 4, 2.3);
      cairo_fill(cr);
    }
    MouthShape(cr, fx - 1 + turn * 6, hy + 15, p.mouth);
    // Fringe over the forehead: a cap of hair ending in soft pointed locks.
    cairo_new_sub_path(cr);
    cairo_arc(cr, hx, hy, 26, kPi * 1.0, kPi * 2.0);
    const double left = hx - 26, right = hx + 26, rootY = hy - 6;
    const int locks = 6;
    double x0 = right;
    // The locks run from right to left because the arc above ends at the right; the other
    // direction would make the outline cross itself. Each lock is 52 / 6, about 8.7 pixels wide.
    // The two outer tips hang 8 pixels lower than the inner ones and frame the face.
    for (int i = locks - 1; i >= 0; --i) {
      const double x1 = left + (right - left) * i / locks;
      const double tipX = (x0 + x1) / 2 + turn * 3;
      const double tipY = hy + 3 + ((i == 0 || i == locks - 1) ? 8 : 0);
      cairo_curve_to(cr, x0 - 2, rootY + 4, tipX + 2, tipY - 4, tipX, tipY);
      cairo_curve_to(cr, tipX - 2, tipY - 4, x1 + 2, rootY + 4, x1, rootY);
      x0 = x1;
    }
    cairo_close_path(cr);
    FillShaded(cr, gHair, hx - 6, hy - 14, 26);
  } else {
    // From behind: hair covers the head; a sliver of cheek in the diagonal.
    if (p.view == View::DiagBack) {
      // Painted before the hair, which then covers all but roughly 3 pixels at the cheek's left
      // edge.
      EllipsePath(cr, hx - 20, hy + 8, 6, 10);
      FillInk(cr, kSkin, 1.6);
    }
    EllipsePath(cr, hx + 2, hy, 26, 26);
    FillShaded(cr, gHair, hx, hy - 4, 26);
    // A parting line and a ribbon where the hair is tied.
    cairo_set_line_width(cr, 1.2);
    SetColour(cr, gHairDark, 0.7);
    cairo_move_to(cr, hx + 2, hy - 25);
    cairo_curve_to(cr, hx - 2, hy - 12, hx + 6, hy, hx + 2, hy + 8);
    cairo_stroke(cr);
    // Two mirrored triangles form the bow, and the knot painted afterwards hides the point where
    // they meet.
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, hx + 2, hy + 14);
      cairo_line_to(cr, hx + 2 + side * 9, hy + 8);
      cairo_line_to(cr, hx + 2 + side * 9, hy + 20);
      cairo_close_path(cr);
      FillInk(cr, RgbHex(0xe8485a), 1.4);
    }
    EllipsePath(cr, hx + 2, hy + 14, 3, 3);
    FillInk(cr, RgbHex(0xe8485a), 1.4);
  }
  cairo_restore(cr);
  if (p.outfit != 0) return;
  // Ruka's flame-shaped hairpin: the lantern light she carries.
  cairo_save(cr);
  // The restore above dropped the tilt, so it is applied again about the same pivot to keep the
  // pin fixed to the hair.
  cairo_translate(cr, hx, hy + 18);
  cairo_rotate(cr, p.headTilt);
  cairo_translate(cr, -hx, -(hy + 18));
  const double pinX = behind ? hx + 14 : hx - 15 + turn * 4, pinY = hy - 19;
  Glow(cr, pinX, pinY, 9, kFlame, 0.6);
  cairo_move_to(cr, pinX, pinY - 7);
  cairo_curve_to(cr, pinX + 6, pinY - 1, pinX + 5, pinY + 5, pinX, pinY + 5);
  cairo_curve_to(cr, pinX - 5, pinY + 5, pinX - 6, pinY - 1, pinX, pinY - 7);
  FillInk(cr, RgbHex(0xffb03a), 1.4);
  cairo_restore(cr);
}

// Where a hand ends up for an arm from (sx, sy) at `angle` (0 = hanging).
void HandAt(double sx, double sy, double angle, double side, double len, double* hx, double* hy) {
  *hx = sx + std::sin(angle) * len * side;
  *hy = sy + std::cos(angle) * len;
}

}  // namespace

// Works in fixed pixels for a 128 x 128 cell, with the figure centred on x = 64 and the feet at y
// = 116. The caller's transform is kept through save and restore.
void DrawGirl(cairo_t* cr, const GirlPose& p) {
  // An index outside the table falls back to the colours of outfit 0.
  const Outfit& outfit = kOutfits[(p.outfit >= 0 && p.outfit < 3) ? p.outfit : 0];
  gHair = outfit.hair;
  gHairDark = outfit.hairDark;
  gCape = outfit.cape;
  gSkirt = outfit.skirt;
  const double cx = 64;
  const double ground = 116 - p.bob;
  // Lowers hips, shoulders and head together while the feet stay on the ground. The default pose
  // has its hip at 96, shoulder at 70 and head at 48; a full crouch moves them to 108, 82 and 60.
  const double drop = p.crouch * 12 + (p.sitting ? 14 : 0);
  const double hipY = ground - 20 + drop;
  const double shoulderY = hipY - 26;
  const double headY = shoulderY - 22;
  const bool side = p.view == View::Side;
  const bool behind = FromBehind(p.view);
  const double turn = FaceTurn(p.view);

  cairo_save(cr);
  // The lean pivots at the fixed height 116 rather than at `ground`, so bob does not shift the
  // pivot.
  cairo_translate(cr, cx, 116);
  cairo_rotate(cr, p.lean);
  cairo_translate(cr, -cx, -116);

  // Arms: in side views "forward" is to the left; otherwise outward.
  const double nearSide = side || p.view == View::DiagFront || p.view == View::DiagBack ? -1 : 1;
  double farHx, farHy, nearHx, nearHy;
  // In the side view both shoulders sit close to the centre, at 68 and 62. Otherwise they are 13
  // pixels out, and the near arm changes from the right in front and back views to the left in the
  // diagonals.
  const double farSx = cx + (side ? 4 : -13 * nearSide), nearSx = cx + (side ? -2 : 13 * nearSide);
  HandAt(farSx, shoulderY + 3, p.armBack, side ? -1 : -nearSide, 20, &farHx, &farHy);
  // With the default angle 0.2 in the front view, the hand lands about 4 pixels outward and 19.6
  // down from the shoulder, near (81, 92.6).
  HandAt(nearSx, shoulderY + 3, p.armFront, side ? -1 : nearSide, 20, &nearHx, &nearHy);
  if (p.armsUp) {
    farHx = cx - 20;
    farHy = shoulderY - 22;
    nearHx = cx + 20;
    nearHy = shoulderY - 22;
  }
  // Tested after armsUp, so these hand positions win if both flags are set.
  if (p.armsForward) {
    farHx = cx - 26;
    farHy = shoulderY + 2;
    nearHx = cx - 24;
    nearHy = shoulderY + 10;
  }

  // Far arm, behind the body.
  Limb(cr, farSx, shoulderY + 3, farHx, farHy, 6, behind ? gCape : kSkin);

  // Legs.
  if (p.sitting) {
    EllipsePath(cr, cx - 10, ground - 4, 10, 6);
    FillInk(cr, kBoot);
    EllipsePath(cr, cx + 10, ground - 4, 10, 6);
    FillInk(cr, kBoot);
  } else {
    // Seen from the side, stride 1 puts the feet at 53 and 75 and lifts the forward, left one by 3
    // pixels. In the other views the feet keep their x position and the walk shows only as a lift
    // of up to 5 pixels, with the sign of stride choosing the leg.
    for (int leg = 0; leg < 2; ++leg) {
      const double sign = leg == 0 ? -1 : 1;
      double footX, footY = ground;
      if (side) {
        footX = cx + sign * p.stride * 11;
        footY -= std::fmax(0, -sign * p.stride) * 3;
      } else {
        footX = cx + sign * (6 + p.crouch * 4);
        footY -= std::fmax(0, sign * p.stride) * 5;
      }
      Limb(cr, cx + sign * 5 * (side ? 0.3 : 1), hipY, footX, footY - 5, 7, kSkin);
      // The boot comes after its leg to cover the ankle end of the limb.
      EllipsePath(cr, footX - (side ? 2 : 0), footY - 3, side ? 6 : 5, 4);
      FillInk(cr, kBoot, 1.8);
    }
  }

  // Cape and skirt.
  const double hemY = hipY + 6 - (p.sitting ? 6 : 0);
  // A single outline serves as skirt or cape, widening from 24 pixels at the shoulders to 46 at
  // the hem. From behind it takes the cape colour.
  cairo_move_to(cr, cx - 12, shoulderY);
  cairo_line_to(cr, cx + 12, shoulderY);
  cairo_curve_to(cr, cx + 18, hipY - 10, cx + 22, hemY - 4, cx + 23, hemY);
  cairo_curve_to(cr, cx + 8, hemY + 4, cx - 8, hemY + 4, cx - 23, hemY);
  cairo_curve_to(cr, cx - 22, hemY - 4, cx - 18, hipY - 10, cx - 12, shoulderY);
  cairo_close_path(cr);
  FillShaded(cr, behind ? gCape : gSkirt, cx, hipY - 10, 24);
  if (!behind) {
    // The cape falls over the shoulders; the collar is cream.
    cairo_move_to(cr, cx - 13, shoulderY);
    cairo_curve_to(cr, cx - 22, shoulderY + 10, cx - 20, shoulderY + 16, cx - 16, shoulderY + 18);
    cairo_line_to(cr, cx - 6, shoulderY + 6);
    cairo_close_path(cr);
    FillInk(cr, gCape, 1.6);
    cairo_move_to(cr, cx + 13, shoulderY);
    cairo_curve_to(cr, cx + 22, shoulderY + 10, cx + 20, shoulderY + 16, cx + 16, shoulderY + 18);
    cairo_line_to(cr, cx + 6, shoulderY + 6);
    cairo_close_path(cr);
    FillInk(cr, gCape, 1.6);
    EllipsePath(cr, cx + turn * 4, shoulderY + 2, 11, 5);
    FillInk(cr, kCollar, 1.6);
    EllipsePath(cr, cx + turn * 4, shoulderY + 7, 3, 3);
    FillInk(cr, RgbHex(0xffb03a), 1.2);
  } else {
    // The hood hangs on her back.
    EllipsePath(cr, cx, shoulderY + 6, 14, 9);
    FillInk(cr, Darker(gCape, 0.15), 1.8);
  }

  // Drawn after the body so that the hair overlaps the collar, or the top of the hood from behind.
  Head(cr, p, cx + turn * 2, headY);

  if (p.holdsChick) {
    // The chick goes in before these arms so that they close over her. Each forearm starts at its
    // elbow and ends 2 pixels past the centre line, so the hands cross.
    DrawChickHeld(cr, cx, shoulderY + 16, 0.8, p.eyes == Eyes::Happy || p.eyes == Eyes::Closed);
    // Both arms wrap around her from below.
    Limb(cr, cx - 15, shoulderY + 4, cx - 16, shoulderY + 26, 6, kSkin);
    Limb(cr, cx - 16, shoulderY + 26, cx + 2, shoulderY + 32, 6, kSkin);
    Limb(cr, cx + 15, shoulderY + 4, cx + 16, shoulderY + 26, 6, kSkin);
    Limb(cr, cx + 16, shoulderY + 26, cx - 2, shoulderY + 32, 6, kSkin);
  }

  if (!p.holdsChick) {
    // Near arm with the lantern.
    Limb(cr, nearSx, shoulderY + 3, nearHx, nearHy, 6, behind ? gCape : kSkin);
    if (p.lanternHeld && !p.armsForward && !p.armsUp) Lantern(cr, nearHx, nearHy + 2, p.glow);
  }
  // A raised lantern is placed above the hand: its base ends at nearHy - 2, where the hanging
  // position would lay it over the arm.
  if (p.armsUp && p.lanternHeld) Lantern(cr, nearHx, nearHy - 18, p.glow);
  // The burst is centred just beyond the forward palms and midway between their heights. At 0.5
  // the star's radii are 13 and 5.
  if (p.burst > 0) {
    Glow(cr, cx - 30, shoulderY + 6, 10 + 26 * p.burst, RgbHex(0xbfe4ff), 0.9);
    StarPath(cr, cx - 30, shoulderY + 6, 6 + 14 * p.burst, 3 + 4 * p.burst, 4, kPi / 4);
    SetColour(cr, {1, 1, 1}, 0.9);
    cairo_fill(cr);
  }
  if (p.sweep > 0) {
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Three arcs with radii 12, 19 and 26 fade outward. Each starts 2.1 radians after the previous
    // one and spans 1.9, which staggers them into a swirl. Raising sweep from 0 to 1 turns it once
    // around.
    for (int i = 0; i < 3; ++i) {
      SetColour(cr, RgbHex(0xbff0d8), 0.85 - i * 0.2);
      const double r = 12 + i * 7;
      const double a0 = p.sweep * 2 * kPi + i * 2.1;
      cairo_arc(cr, nearHx, nearHy + 8, r, a0, a0 + 1.9);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}
