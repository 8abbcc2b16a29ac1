// Ruka, drawn from a pose: a girl in a blue hooded cape with amber hair and
// a small lantern. Side views face left; the game mirrors them.
#pragma once

#include <cairo.h>

enum class View { Front, DiagFront, Side, DiagBack, Back };

enum class Eyes { Open, Happy, Closed, Wide, Dizzy, Teary };
enum class Mouth { Small, Smile, Open, Frown, Round };

struct GirlPose {
  View view = View::Front;
  double bob = 0;         // whole figure raised by this many pixels
  double stride = 0;      // -1..1: leg swing of the walk
  double armBack = 0.2;   // far arm angle (radians from hanging, forward positive)
  double armFront = 0.2;  // near arm angle (carries the lantern)
  double headTilt = 0;    // radians: nod (front) or lean
  double headShift = 0;   // face turned sideways (pixels, negative = left)
  double lean = 0;        // radians: body rotation about the feet
  double crouch = 0;      // 0..1: knees bent, figure lowered
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Small;
  double glow = 0.6;  // lantern glow strength
  bool lanternHeld = true;
  bool armsForward = false;  // both palms pushed toward the viewer's left/front
  bool armsUp = false;
  bool sitting = false;
  bool holdsChick = false;  // holds Hiyo in her arms
  bool blush = false;
  double sweep = 0;  // wind swirl around the lantern (attract)
  double burst = 0;  // light burst from the palms (reflect)
  int outfit = 0;    // 0 Ruka; 1 and 2 the two looks of the story NPC
};

// Draws the girl with her feet near the bottom of a 128 x 128 cell.
void DrawGirl(cairo_t* cr, const GirlPose& pose);

// The pose shown in cell `cell` of the player sheet.
GirlPose RukaPose(int cell);

void PaintRukaCell(cairo_t* cr, int cell, double w, double h);
