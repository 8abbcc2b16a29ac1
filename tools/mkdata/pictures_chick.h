// Hiyo, Ruka's small chick-like companion, drawn from a pose. Side views
// face left.
#pragma once

#include <cairo.h>

enum class ChickView { Front, Diag, Side, Back };
enum class ChickEyes { Open, Half, Closed, Happy, Teary, Crying, Cross, Wide };

struct ChickPose {
  ChickView view = ChickView::Front;
  double bob = 0;     // raised by this many pixels
  double stride = 0;  // -1..1 feet
  double wings = 0;   // 0 folded .. 1 raised and flapping
  double roll = 0;    // radians: the whole chick turned (tumble)
  double squash = 1;  // height factor
  ChickEyes eyes = ChickEyes::Open;
  bool beakOpen = false;
  bool lying = false;  // flat on her back
  double heal = 0;     // 0..1 healing glow with hearts
  bool sweat = false;
  bool sleep = false;
};

// Draws the chick centred on (cx, cy) (her middle), at `scale` of the
// 96 x 96 cell size.
void DrawChick(cairo_t* cr, double cx, double cy, double scale, const ChickPose& pose);

// The chick as Ruka holds her in the hug.
void DrawChickHeld(cairo_t* cr, double cx, double cy, double scale, bool eyesClosed);

ChickPose HiyoPose(int cell);
void PaintHiyoCell(cairo_t* cr, int cell, double w, double h);
