// Drawing helpers shared by every sheet family: one palette, one outline
// style, simple shape paths and a deterministic noise for textures.
#pragma once

#include <cairo.h>

#include <cstdint>

struct Rgb {
  double r, g, b;
};

constexpr Rgb RgbHex(uint32_t hex) {
  return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}

// The outline colour and width of every sprite (width at 1.0 scale).
constexpr Rgb kInk = RgbHex(0x2a1e2e);
constexpr double kInkWidth = 2.2;

Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double t);  // toward white
Rgb Darker(Rgb c, double t);   // toward the ink

void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);

// Paths (each starts a new sub-path).
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void HeartPath(cairo_t* cr, double cx, double cy, double size);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double turn = 0.0);

// Fills the current path and strokes it with the ink; the path is consumed.
void FillInk(cairo_t* cr, Rgb fill, double inkWidth = kInkWidth, double alpha = 1.0);
// Fills the current path with a soft top-left lit gradient, then inks it.
void FillShaded(cairo_t* cr, Rgb fill, double cx, double cy, double r, double inkWidth = kInkWidth);

// A soft round glow (radial gradient to transparent).
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);

// A dizzy eye: two rings, outer radius r.
void DizzyEye(cairo_t* cr, double x, double y, double r, double lineWidth);

// Text through cairo's toy API, centred on (cx, cy); UTF-8.
void CentredText(cairo_t* cr, const char* utf8, const char* face, double size, double cx, double cy,
                 bool bold = false);

// Deterministic noise in [0, 1) for a pair of integers and a seed.
double Noise(int a, int b, int seed);

constexpr double kPi = 3.14159265358979323846;
