// Which pose each cell of the player sheet shows (8 cells a row).
#include <cmath>

#include "pictures_draw.h"
#include "pictures_girl.h"

namespace {

// The five facings of the walk and stand rows, in sheet order.
const View kRowViews[5] = {View::Front, View::Side, View::Back, View::DiagFront, View::DiagBack};

// A breathing loop: one sine drives the bob, the glow and the arms, which move against each other.
// Step 0 is the neutral pose, and step == steps falls back onto it, so a loop needs just steps
// frames. steps must not be 0.
GirlPose Standing(View v, int step, int steps) {
  GirlPose p;
  p.view = v;
  const double phase = std::sin(2 * kPi * step / steps);
  p.bob = 0.8 * phase;
  p.armFront = 0.25 + 0.05 * phase;
  p.armBack = 0.2 - 0.05 * phase;
  p.glow = 0.55 + 0.25 * phase;
  return p;
}

// An eight-frame cycle. The stride follows a sine and the arms swing in opposite directions, while
// the bob uses the absolute cosine and so peaks twice a cycle, when the stride is 0. At step 2 a
// normal walk has stride 1, bob 0, armFront -0.2 and armBack 0.7; a calm one scales the swings by
// 0.55.
GirlPose Walking(View v, int step, bool calm) {
  GirlPose p;
  p.view = v;
  const double phase = std::sin(2 * kPi * step / 8);
  const double amount = calm ? 0.55 : 1.0;
  p.stride = phase * amount;
  p.bob = std::fabs(std::cos(2 * kPi * step / 8)) * 2 * amount;
  p.armFront = 0.25 - 0.45 * phase * amount;
  p.armBack = 0.25 + 0.45 * phase * amount;
  if (calm) p.eyes = Eyes::Happy;
  return p;
}

GirlPose Attracting(View v, int step) {
  GirlPose p;
  p.view = v;
  p.armFront = v == View::Side || v == View::DiagFront ? 1.4 : 1.0;
  p.armBack = 0.5;
  p.glow = 1.0;
  // The step changes nothing but the sweep, so frames of one view differ in that alone.
  p.sweep = step * 0.5;
  p.mouth = Mouth::Frown;
  p.lean = v == View::Side ? -0.06 : 0;
  return p;
}

// The hug: she kneels, scoops Hiyo up, rocks her and lets go.
GirlPose Hugging(int cell) {
  GirlPose p;
  p.view = View::Front;
  p.crouch = 0.6;
  // Cells up to 187 are the invitation, with Hiyo not yet held; the arms reach forward from 186.
  if (cell <= 187) {
    p.armsForward = cell >= 186;
    p.armFront = 0.9;
    p.armBack = 0.9;
    p.eyes = Eyes::Wide;
    p.mouth = Mouth::Open;
    return p;
  }
  p.holdsChick = true;
  p.crouch = cell >= 196 ? 0.2 : 0.5;
  p.eyes = cell >= 190 ? Eyes::Happy : Eyes::Open;
  p.mouth = Mouth::Smile;
  p.blush = true;
  p.lean = (cell == 194) ? -0.08 : (cell == 195 ? 0.08 : 0);
  // Letting go starts at 197: this undoes the hold set above but keeps the happy eyes, the smile
  // and the blush.
  if (cell >= 197) {
    p.holdsChick = false;
    p.armFront = 0.7;
    p.armBack = 0.7;
  }
  return p;
}

// Broken down: hit, stagger, fall to sitting, dazed.
GirlPose BrokenDown(int cell) {
  GirlPose p;
  p.view = View::Front;
  // The lantern is still in her hand for the hit and the stagger, and gone from the fall at 226
  // onwards.
  p.lanternHeld = cell < 226;
  switch (cell) {
    case 224:
      p.eyes = Eyes::Closed;
      p.mouth = Mouth::Open;
      p.lean = 0.15;
      break;
    case 225:
      p.eyes = Eyes::Wide;
      p.mouth = Mouth::Round;
      p.lean = -0.2;
      break;
    case 226:
      p.eyes = Eyes::Closed;
      p.crouch = 0.8;
      p.lean = 0.25;
      break;
    // From 227 on she sits. Cell 228 tips the head furthest, and from 229 the closed eyes turn
    // dizzy.
    default:
      p.sitting = true;
      p.eyes = cell >= 229 ? Eyes::Dizzy : Eyes::Closed;
      p.mouth = cell >= 229 ? Mouth::Round : Mouth::Frown;
      p.headTilt = cell == 228 ? 0.25 : 0.1;
      p.armFront = 0.5;
      p.armBack = 0.5;
      break;
  }
  return p;
}

GirlPose Scripted(int cell) {
  GirlPose p;
  switch (cell) {
    case 7:  // startled
      p.eyes = Eyes::Wide;
      p.mouth = Mouth::Round;
      p.bob = 3;
      break;
    case 69:  // relieved smile
      p.eyes = Eyes::Happy;
      p.mouth = Mouth::Smile;
      break;
    case 70:  // thinking, looking aside
      p.view = View::DiagFront;
      p.armFront = 2.3;
      p.headTilt = -0.12;
      p.lanternHeld = false;
      break;
    case 71:
      p.view = View::DiagFront;
      p.armFront = 2.3;
      p.headTilt = -0.18;
      p.eyes = Eyes::Closed;
      p.lanternHeld = false;
      break;
    case 116:  // hands together, hopeful
    case 117:
      p.armFront = 2.0;
      p.armBack = 2.0;
      p.lanternHeld = false;
      p.eyes = cell == 117 ? Eyes::Closed : Eyes::Open;
      p.mouth = Mouth::Smile;
      break;
    case 118:  // delighted
      p.armsUp = true;
      p.eyes = Eyes::Happy;
      p.mouth = Mouth::Open;
      p.bob = 4;
      break;
    case 119:  // determined
      p.armFront = 1.6;
      p.mouth = Mouth::Frown;
      p.lean = -0.05;
      break;
    case 120:  // startled by a shout, leaning back
      p.eyes = Eyes::Wide;
      p.mouth = Mouth::Round;
      p.lean = 0.12;
      p.bob = 3;
      break;
    case 121:  // looking up where she is shown
      p.view = View::DiagFront;
      p.headTilt = -0.18;
      p.eyes = Eyes::Wide;
      p.mouth = Mouth::Round;
      break;
    case 122:  // sadness growing
    case 123:
    case 124:
      // Counts from 121 so that the head sinks in equal steps: 0.08, 0.16, 0.24.
      p.headTilt = 0.08 * (cell - 121);
      p.eyes = cell == 124 ? Eyes::Closed : Eyes::Open;
      p.mouth = Mouth::Frown;
      p.glow = 0.3;
      break;
    case 125:  // crying
      p.eyes = Eyes::Teary;
      p.mouth = Mouth::Open;
      p.armFront = 2.4;
      p.armBack = 2.4;
      p.lanternHeld = false;
      break;
    case 126:  // nod
    case 127:
      p.headTilt = cell == 127 ? 0.18 : 0;
      p.eyes = Eyes::Happy;
      p.mouth = Mouth::Smile;
      break;
    case 128:  // shaking her head
    case 129:
      p.headShift = cell == 128 ? -6 : 6;
      p.eyes = Eyes::Closed;
      p.mouth = Mouth::Frown;
      break;
    case 130:  // the stamp: wind up, stamp, recoil
      p.armsUp = true;
      p.bob = 6;
      p.stride = 1;
      p.mouth = Mouth::Open;
      break;
    case 131:
      p.crouch = 0.5;
      p.armFront = 0.9;
      p.armBack = 0.9;
      p.eyes = Eyes::Closed;
      p.mouth = Mouth::Open;
      break;
    case 132:
      p.bob = 2;
      p.mouth = Mouth::Frown;
      break;
    case 133:  // looking up
      p.view = View::DiagFront;
      p.headTilt = -0.15;
      p.eyes = Eyes::Wide;
      break;
    case 134:  // a hand raised: "yes!"
    case 135:
      p.armBack = cell == 134 ? 2.4 : 2.9;
      p.eyes = Eyes::Happy;
      p.mouth = Mouth::Open;
      break;
    case 136:  // waving
      p.armBack = 2.6;
      p.eyes = Eyes::Happy;
      p.mouth = Mouth::Smile;
      p.lean = 0.05;
      break;
    case 137:  // arms wide
      p.armFront = 1.6;
      p.armBack = 1.6;
      p.eyes = Eyes::Happy;
      p.mouth = Mouth::Open;
      break;
    case 141:  // swinging the lantern out
      p.view = View::DiagFront;
      p.armFront = 0.9;
      p.glow = 1.0;
      break;
    case 155:
    // Replaces the whole pose, so nothing set earlier would survive. The sweep runs backwards
    // here: 1.0 in cell 155, then 0.5 in 156.
    case 156: p = Attracting(View::DiagFront, cell == 156 ? 1 : 2); break;
    case 142:  // cheering
    case 143:
      p.armsUp = true;
      p.eyes = Eyes::Happy;
      p.mouth = Mouth::Open;
      p.bob = cell == 143 ? 8 : 0;
      p.crouch = cell == 142 ? 0.3 : 0;
      break;
    // Cells without a pose of their own, such as 138 to 140, breathe facing front. The raw cell
    // number serves as the step because the sine repeats every 7.
    default: p = Standing(View::Front, cell, 7); break;
  }
  return p;
}

}  // namespace

// Maps a sheet cell to its pose. Each test relies on the ones before it having returned, so the
// upper bounds must stay in ascending order.
GirlPose RukaPose(int cell) {
  if (cell < 24) {
    // The breathing loop fills seven of a row's eight columns. The last column holds the startled
    // pose in cell 7, and the neutral frame again in 15 and 23.
    if (cell % 8 == 7) return cell == 7 ? Scripted(7) : Standing(kRowViews[cell / 8], 0, 7);
    return Standing(kRowViews[cell / 8], cell % 8, 7);
  }
  // Five rows, one per facing. The block starts on a multiple of 8, so cell % 8 is the walk step;
  // cell 42 is row 2, step 2, seen from behind.
  if (cell < 64) return Walking(kRowViews[(cell - 24) / 8], cell % 8, false);
  if (cell < 69) {
    GirlPose p = Standing(kRowViews[cell - 64], 0, 7);
    p.eyes = Eyes::Happy;
    return p;
  }
  if (cell < 72) return Scripted(cell);
  if (cell < 112) return Walking(kRowViews[(cell - 72) / 8], cell % 8, true);
  if (cell < 116) {
    GirlPose p;
    p.view = View::DiagFront;
    p.lanternHeld = false;
    p.mouth = Mouth::Open;
    // Cell 112 winds up with the arms back; 113 to 115 thrust them forward while the burst grows
    // through 1/3 and 2/3 to 1.
    if (cell == 112) {
      p.armFront = -0.6;
      p.armBack = -0.6;
      p.lean = 0.08;
      p.crouch = 0.3;
    } else {
      p.armsForward = true;
      p.lean = -0.1;
      p.burst = (cell - 112) / 3.0;
    }
    return p;
  }
  if (cell < 168) return Scripted(cell);
  // Eight columns over a seven-step loop: the last column has step 7, which looks the same as step
  // 0.
  if (cell < 184) return Standing(cell < 176 ? View::DiagFront : View::DiagBack, cell % 8, 7);
  if (cell < 200) return Hugging(cell);
  // Cells 200 to 213 repeat 184 to 197, so a change to those hug poses shows up in both places.
  if (cell < 214) return Hugging(cell - 16);  // the charge silhouette's copies
  if (cell < 224) {
    const View views[5] = {View::Front, View::Side, View::Back, View::DiagFront, View::DiagBack};
    // Two frames per facing. 214 is even, so cell % 2 gives 0 and then 1 within each pair.
    return Attracting(views[(cell - 214) / 2], cell % 2);
  }
  return BrokenDown(cell);
}

void PaintRukaCell(cairo_t* cr, int cell, double w, double) {
  // Poses are drawn in a 128-unit space. Scaling both axes by the width keeps her proportions, and
  // the height is ignored.
  cairo_scale(cr, w / 128.0, w / 128.0);
  DrawGirl(cr, RukaPose(cell));
}
