/*
 * Draws a round chick with cairo, one pose per sheet cell. PaintHiyoCell passes the cell number to
 * HiyoPose, which picks a walking, blinking, falling or scripted ChickPose, and DrawChick turns
 * that pose into shapes, painted from back to front. DrawChickHeld skips the cell numbers and sets
 * only the eyes. Pose fields a cell does not set keep the defaults of ChickPose, so changing a
 * default alters many cells at once.
 */
#include "pictures_chick.h"

#include <cmath>

#include "pictures_draw.h"

namespace {

constexpr Rgb kDown = RgbHex(0xffd94a);
constexpr Rgb kBelly = RgbHex(0xfff1b0);
constexpr Rgb kBeak = RgbHex(0xff9a2e);
constexpr Rgb kTuft = RgbHex(0xff6a3a);

// Draws one eye around (x, y) in the units of the body, so it turns and squashes with it. Ink
// colour and line width are set up front for the cases that stroke or fill directly; those that
// need another colour switch to it afterwards.
void ChickEye(cairo_t* cr, double x, double y, ChickEyes e) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 2);
  switch (e) {
    case ChickEyes::Closed:
      cairo_move_to(cr, x - 3.5, y);
      cairo_line_to(cr, x + 3.5, y);
      cairo_stroke(cr);
      return;
    case ChickEyes::Half:
      EllipsePath(cr, x, y + 1, 3, 1.8);
      cairo_fill(cr);
      return;
    case ChickEyes::Happy:
      // Angles grow clockwise on screen because y points down, so 1.1 to 1.9 pi passes over the
      // top and gives a smiling arch.
      cairo_arc(cr, x, y + 2, 3.5, kPi * 1.1, kPi * 1.9);
      cairo_stroke(cr);
      return;
    case ChickEyes::Cross:
      cairo_move_to(cr, x - 3, y - 3);
      cairo_line_to(cr, x + 3, y + 3);
      cairo_move_to(cr, x + 3, y - 3);
      cairo_line_to(cr, x - 3, y + 3);
      cairo_stroke(cr);
      return;
    case ChickEyes::Crying:
      cairo_move_to(cr, x - 4, y - 2);
      cairo_line_to(cr, x + 3, y);
      cairo_line_to(cr, x - 4, y + 2);
      cairo_stroke(cr);
      SetColour(cr, RgbHex(0x7cc8ff), 0.9);
      // The stream of tears hangs from just below the eye, 12 units long.
      cairo_rectangle(cr, x - 2, y + 3, 3, 12);
      cairo_fill(cr);
      return;
    case ChickEyes::Wide:
      EllipsePath(cr, x, y, 4.5, 5);
      FillInk(cr, {1, 1, 1}, 1.4);
      EllipsePath(cr, x, y, 1.6, 1.8);
      SetColour(cr, kInk);
      cairo_fill(cr);
      return;
    // Open and Teary share this round eye with a highlight; Teary then adds a drop under it.
    default:
      EllipsePath(cr, x, y, 3, 3.8);
      cairo_fill(cr);
      EllipsePath(cr, x - 1, y - 1.5, 1, 1.2);
      SetColour(cr, {1, 1, 1});
      cairo_fill(cr);
      if (e == ChickEyes::Teary) {
        EllipsePath(cr, x + 2, y + 6, 1.8, 2.6);
        SetColour(cr, RgbHex(0x7cc8ff), 0.9);
        cairo_fill(cr);
      }
      return;
  }
}

// Turns an ellipse about the shoulder at (x, y). A raise of 0 gives an angle of 0.3 radians and 1
// gives 1.8; side is 1 or -1 and mirrors both the offset and the turn.
void Wing(cairo_t* cr, double x, double y, double raise, double side) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, side * (0.3 + raise * 1.5));
  EllipsePath(cr, side * 4, 6, 6, 11);
  FillInk(cr, Mix(kDown, RgbHex(0xf0b030), 0.5), 1.8);
  cairo_restore(cr);
}

}  // namespace

// Draws the chick with its body centre at (cx, cy), in units where the body is 46 wide and 48 high
// before scaling. The body parts are drawn under a saved transform; hearts, sweat and sleep
// letters come after it is restored.
void DrawChick(cairo_t* cr, double cx, double cy, double scale, const ChickPose& p) {
  cairo_save(cr);
  // The bob is in body units and lifts the figure, since y grows downwards.
  cairo_translate(cr, cx, cy - p.bob * scale);
  cairo_scale(cr, scale, scale);
  cairo_rotate(cr, p.roll + (p.lying ? -kPi / 2 : 0));
  // Squashing comes after the rotation, so it shortens the chick along its own height even when it
  // leans or lies down.
  cairo_scale(cr, 1, p.squash);
  const bool side = p.view == ChickView::Side;
  const bool back = p.view == ChickView::Back;
  // Moves the face to the left: by a full step in side view, by half in diagonal view, and not at
  // all from front or back.
  const double turn = side ? -1 : (p.view == ChickView::Diag ? -0.5 : 0);

  // Painted first so that the body covers the middle of the glow.
  if (p.heal > 0) Glow(cr, 0, 0, 30 + 14 * p.heal, RgbHex(0xfff0a0), 0.7 * p.heal);
  // Feet.
  for (int f = 0; f < 2; ++f) {
    double s = f ? 1 : -1;
    // In side view the feet swing apart in opposite directions, at -6 and 6 for a stride of 1.
    // Otherwise they stay about 7 to either side and the stride lifts one of them.
    double fx = side ? s * p.stride * 6 : s * 7 + turn * 3;
    // Only the foot whose sign matches the stride rises: a stride of 1 puts the right foot at 21
    // and leaves the left at 24.
    double fy = 24 - (side ? 0 : std::fmax(0, s * p.stride) * 3);
    cairo_move_to(cr, fx - 5, fy);
    cairo_line_to(cr, fx, fy - 6);
    cairo_line_to(cr, fx + 5, fy);
    cairo_close_path(cr);
    FillInk(cr, kBeak, 1.6);
  }
  // Far wing, then the round body.
  if (!side) Wing(cr, 19 + turn * 4, -2, p.wings, 1);
  EllipsePath(cr, 0, 0, 23, 24);
  FillShaded(cr, kDown, 0, 0, 24);
  if (!back) {
    EllipsePath(cr, turn * 6, 8, 14, 13);
    SetColour(cr, kBelly, 0.9);
    cairo_fill(cr);
  }
  // Drawn after the body so that it lies on top, near the middle in side view and at the left edge
  // otherwise.
  Wing(cr, side ? 4 : -19 + turn * 2, -2, p.wings, -1);
  // Tuft: a little flame of feathers.
  cairo_move_to(cr, -2 + turn * 3, -22);
  cairo_curve_to(cr, -10 + turn * 3, -32, 0, -36, 2 + turn * 3, -40);
  cairo_curve_to(cr, 4 + turn * 3, -32, 10 + turn * 3, -30, 5 + turn * 3, -22);
  cairo_close_path(cr);
  FillInk(cr, kTuft, 1.6);
  if (!back) {
    const double fx = turn * 9;
    if (side) {
      ChickEye(cr, fx - 6, -6, p.eyes);
    } else {
      ChickEye(cr, fx - 8, -6, p.eyes);
      // The second eye moves closer in diagonal view: the pair sits at -12.5 and 2, against -8 and
      // 8 from the front.
      ChickEye(cr, fx + 8 + turn * 3, -6, p.eyes);
    }
    // Beak.
    const double bx = side ? -20 : fx, by = 1;
    if (p.beakOpen) {
      cairo_move_to(cr, bx - 6, by - 2);
      cairo_line_to(cr, bx + (side ? -6 : 0), by - 4);
      cairo_line_to(cr, bx + 6, by - 2);
      cairo_line_to(cr, bx + (side ? -6 : 0), by + 7);
      cairo_close_path(cr);
    } else {
      cairo_move_to(cr, bx - 5, by - 1);
      cairo_line_to(cr, bx + (side ? -7 : 0), by + 4);
      cairo_line_to(cr, bx + 5, by - 1);
      cairo_close_path(cr);
    }
    FillInk(cr, kBeak, 1.6);
    SetColour(cr, RgbHex(0xff9aa8), 0.6);
    EllipsePath(cr, fx - 14, 4, 3.5, 2);
    if (!side) EllipsePath(cr, fx + 14, 4, 3.5, 2);
    cairo_fill(cr);
  }
  cairo_restore(cr);

  // The caller's coordinates are back, so offsets are scaled by hand, and these marks do not bob,
  // lean or squash with the body.
  const double s = scale;
  // The first healing cell has a heal of one third, just above this limit, so it already shows
  // small hearts.
  if (p.heal > 0.3) {
    for (int i = 0; i < 3; ++i) {
      HeartPath(cr, cx + (-26 + i * 26) * s, cy - (26 + (i % 2) * 6) * s, 6 * s * p.heal);
      FillInk(cr, RgbHex(0xff6a8a), 1.4);
    }
  }
  if (p.sweat) {
    cairo_move_to(cr, cx + 24 * s, cy - 30 * s);
    cairo_curve_to(cr, cx + 30 * s, cy - 20 * s, cx + 28 * s, cy - 14 * s, cx + 24 * s,
                   cy - 14 * s);
    cairo_curve_to(cr, cx + 20 * s, cy - 14 * s, cx + 18 * s, cy - 20 * s, cx + 24 * s,
                   cy - 30 * s);
    FillInk(cr, RgbHex(0xa8dcff), 1.4);
  }
  if (p.sleep) {
    SetColour(cr, RgbHex(0x5a6fc0));
    CentredText(cr, "z", "DejaVu Sans", 14 * s, cx + 22 * s, cy - 30 * s, true);
    CentredText(cr, "Z", "DejaVu Sans", 18 * s, cx + 32 * s, cy - 42 * s, true);
  }
}

void DrawChickHeld(cairo_t* cr, double cx, double cy, double scale, bool eyesClosed) {
  ChickPose p;
  // Closed here means the happy arch, not the flat line of ChickEyes::Closed.
  p.eyes = eyesClosed ? ChickEyes::Happy : ChickEyes::Open;
  DrawChick(cr, cx, cy, scale, p);
}

namespace {

const ChickView kWalkViews[3] = {ChickView::Front, ChickView::Side, ChickView::Back};

// One of eight steps of a walk cycle. The sine runs 0, 0.71, 1, 0.71, 0 and then the same below
// zero, so step 7 leads smoothly back to step 0.
ChickPose Walk(ChickView v, int step) {
  ChickPose p;
  p.view = v;
  const double phase = std::sin(2 * kPi * step / 8);
  p.stride = phase;
  // The absolute value gives two hops per cycle, one for each foot: steps 2 and 6 both rise by 4.
  p.bob = std::fabs(phase) * 4;
  p.wings = 0.15 + 0.15 * std::fabs(phase);
  p.roll = v == ChickView::Side ? -0.08 * phase : 0.06 * phase;
  return p;
}

// Falling to the ground and bursting into tears.
ChickPose Fallen(int cell) {
  ChickPose p;
  switch (cell) {
    case 32:
      p.view = ChickView::Diag;
      p.roll = -0.4;
      p.eyes = ChickEyes::Wide;
      p.beakOpen = true;
      p.wings = 0.8;
      break;
    case 33:
      p.lying = true;
      p.eyes = ChickEyes::Cross;
      break;
    case 34:
      p.eyes = ChickEyes::Wide;
      p.squash = 0.85;
      p.beakOpen = true;
      p.wings = 0.9;
      break;
    case 35:
      p.eyes = ChickEyes::Teary;
      p.squash = 0.85;
      p.wings = 0.6;
      break;
    case 36:
      p.eyes = ChickEyes::Crying;
      p.beakOpen = true;
      p.squash = 0.85;
      p.wings = 1.0;
      break;
    case 37:
      p.eyes = ChickEyes::Crying;
      p.beakOpen = true;
      p.squash = 0.8;
      p.wings = 0.4;
      p.bob = 3;
      break;
    case 38:
      p.eyes = ChickEyes::Crying;
      p.beakOpen = true;
      p.squash = 0.8;
      p.wings = 1.0;
      break;
    // HiyoPose sends cells 32..39 here, so this is cell 39, where the beak is no longer set open
    // and the wings drop.
    default:
      p.eyes = ChickEyes::Crying;
      p.squash = 0.8;
      p.wings = 0.2;
      break;
  }
  return p;
}

// Poses for single moments, from cell 40 up. Cells 45..47 never arrive, because HiyoPose answers
// them first, and a number without a case gets the default pose.
ChickPose Scripted(int cell) {
  ChickPose p;
  switch (cell) {
    case 40:  // wiping her tears
      p.eyes = ChickEyes::Teary;
      p.wings = 0.7;
      break;
    case 41:
      p.eyes = ChickEyes::Closed;
      p.wings = 0.3;
      break;
    case 42:  // smiling again
      p.eyes = ChickEyes::Happy;
      break;
    case 43:  // a happy hop
      p.eyes = ChickEyes::Happy;
      p.beakOpen = true;
      p.wings = 1;
      p.bob = 8;
      break;
    case 44:  // surprised
      p.eyes = ChickEyes::Wide;
      p.beakOpen = true;
      p.wings = 0.8;
      break;
    case 48:
    case 49:
    case 50:  // healing: a growing warm glow
      p.eyes = ChickEyes::Happy;
      // Cells 48, 49 and 50 give a heal of 1/3, 2/3 and 1, which drives the glow and the size of
      // the hearts; the wings go 0.3, 0.6, 0.9.
      p.heal = (cell - 47) / 3.0;
      p.wings = 0.3 * (cell - 47);
      break;
    case 51:
    case 52:
    case 53:  // a little dance
      p.view = ChickView::Diag;
      p.eyes = ChickEyes::Happy;
      p.wings = cell == 52 ? 1 : 0.5;
      // Leans -0.25, 0 and 0.25 radians, with the highest hop in the upright middle cell.
      p.roll = (cell - 52) * 0.25;
      p.bob = cell == 52 ? 5 : 1;
      break;
    case 54:  // looking up
      p.eyes = ChickEyes::Wide;
      p.roll = -0.1;
      break;
    case 55:
    case 56:  // flapping and calling out (the birds are still about)
      p.eyes = ChickEyes::Wide;
      p.beakOpen = true;
      p.wings = cell == 55 ? 1 : 0.3;
      p.bob = cell == 55 ? 6 : 0;
      break;
    case 57:  // sulking
      p.view = ChickView::Diag;
      p.eyes = ChickEyes::Half;
      p.squash = 0.92;
      break;
    case 58:
    case 59:
    case 60:
    case 61:
    case 62:  // a shout: a gasp, a jump, then turned to what she points at
      p.eyes = ChickEyes::Wide;
      p.beakOpen = true;
      p.view = cell >= 60 ? ChickView::Side : ChickView::Front;
      p.wings = cell == 58 ? 0.6 : 1.0;
      // The jump is cell 59 and a smaller hop is cell 61; the other cells stay on the ground.
      p.bob = cell == 59 ? 7 : (cell == 61 ? 3 : 0);
      p.roll = cell >= 60 ? -0.08 : 0;
      break;
    case 63:
    case 64:  // waiting anxiously
      p.eyes = ChickEyes::Teary;
      p.sweat = true;
      p.bob = cell == 64 ? 3 : 0;
      p.wings = cell == 64 ? 0.5 : 0.1;
      break;
    case 65:
    case 66:
    case 67:  // a shiver: still frightened (of the bats, of the dark cloud)
      p.eyes = ChickEyes::Teary;
      p.wings = 0.1;
      p.squash = 0.92;
      // Three small leans of -0.07, 0 and 0.07 radians make the shiver when shown in turn.
      p.roll = (cell - 66) * 0.07;
      break;
    case 68:
    case 69:  // earnest, wings to her chest, blinking
      p.eyes = cell == 68 ? ChickEyes::Open : ChickEyes::Closed;
      p.wings = 0.25;
      p.squash = 0.96;
      break;
    default: break;
  }
  return p;
}

}  // namespace

ChickPose HiyoPose(int cell) {
  // Rows of eight: cell 13 is row 1, the side view, at step 5.
  if (cell < 24) return Walk(kWalkViews[cell / 8], cell % 8);
  ChickPose p;
  if (cell < 32) {
    // Standing rows with a blink: front 24..27, side 28..30, back 31.
    p.view = cell < 28 ? ChickView::Front : (cell < 31 ? ChickView::Side : ChickView::Back);
    // Front cells count -1, 0, 1, 2, so two are open before the half and closed eyes; side cells
    // count 0, 1, 2. The back cell gets 3, which means open, but no face is drawn there.
    const int blink = cell < 28 ? cell - 25 : cell - 28;
    p.eyes = blink == 1 ? ChickEyes::Half : (blink == 2 ? ChickEyes::Closed : ChickEyes::Open);
    return p;
  }
  if (cell < 40) return Fallen(cell);
  // A diagonal blink, open, half, closed, in the middle of the scripted numbers; it has to be
  // caught before Scripted, which has no case for it.
  if (cell >= 45 && cell <= 47) {
    p.view = ChickView::Diag;
    p.eyes = cell == 46 ? ChickEyes::Half : (cell == 47 ? ChickEyes::Closed : ChickEyes::Open);
    return p;
  }
  return Scripted(cell);
}

void PaintHiyoCell(cairo_t* cr, int cell, double w, double) {
  // The figure is designed for a cell 96 wide, where the scale is 1. Its centre then lies near
  // 59.5, leaving room for the tuft 40 units above it. Height is ignored, so both position and
  // size follow the width.
  DrawChick(cr, w / 2, w * 0.62, w / 96.0, HiyoPose(cell));
}
