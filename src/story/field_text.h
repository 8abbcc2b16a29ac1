// Every text drawn over the field, with its colour and what lies behind it,
// and the contrast each keeps. A text that would fall under 4.5:1 against
// the worst field behind it gets a rim of a colour that keeps it.
#pragma once

#include <cstdint>

constexpr double READABLE_CONTRAST = 4.5;

// What lies between a text and the field.
enum FieldBackdrop : int {
  BACKDROP_FIELD,   // nothing: the text stands on the field itself
  BACKDROP_WINDOW,  // the bottom window's translucent backing
  BACKDROP_PAPER,   // a speech bubble's opaque paper
  BACKDROP_SHOUT,   // a shouted bubble's paper, a little darker
};

// The bottom window's backing picture as painted (top of its gradient, the
// brighter end, and the bottom), and the tint and alpha it is drawn with.
struct Rgb8 {
  int r, g, b;
};
constexpr Rgb8 WINDOW_BACKING_TOP = {51, 64, 115};
constexpr Rgb8 WINDOW_BACKING_BOTTOM = {28, 36, 72};
constexpr int WINDOW_BACKING_TINT = 155;
constexpr int WINDOW_BACKING_ALPHA = 200;
// The bubbles' papers: the plain one and the shout's.
constexpr Rgb8 BUBBLE_PAPER = {255, 252, 242};
constexpr Rgb8 SHOUT_PAPER = {255, 246, 224};

enum FieldText : int {
  FIELD_TEXT_WINDOW,     // event lines in the bottom window (white)
  FIELD_TEXT_NARRATION,  // the narrator's blue lines in the bottom window
  FIELD_TEXT_BUBBLE,     // speech in bubbles
  FIELD_TEXT_SIGN,       // sign texts, in bubbles
  FIELD_TEXT_DAMAGE,     // damage numbers: white, cyan, red
  FIELD_TEXT_DAMAGE_CYAN,
  FIELD_TEXT_DAMAGE_RED,
  FIELD_TEXT_CAPTION,  // the prologue's caption
  FIELD_TEXT_HUD,      // Ruka's name and her breakdown line
  FIELD_TEXT_SAVING,   // the notice while a stage change saves
  FIELD_TEXT_COUNT,
};

struct FieldTextStyle {
  const char* what;
  uint32_t colour;  // 0xRRGGBB
  FieldBackdrop backdrop;
};

const FieldTextStyle& FieldTextStyleOf(int text);
// The colour of a text (as the kit takes it).
uint32_t FieldTextColour(int text);

// WCAG contrast ratio of two 0xRRGGBB colours, 1..21.
double ContrastRatio(uint32_t a, uint32_t b);
// The lowest contrast of plain `colour` over `backdrop`, on any field colour
// behind it.
double WorstPlainContrast(uint32_t colour, FieldBackdrop backdrop);
// Whether `colour` over `backdrop` needs a rim, and which (dark for light
// texts, white for dark ones).
bool NeedsRim(uint32_t colour, FieldBackdrop backdrop, uint32_t* rim);
// The contrast `colour` keeps as DrawReadableText draws it: against its rim
// where it has one, else the worst over any field.
double DrawnContrast(uint32_t colour, FieldBackdrop backdrop);

// `sjis` in `colour` at (x, y), rimmed where it needs it.
void DrawReadableText(int x, int y, const char* sjis, uint32_t colour, FieldBackdrop backdrop,
                      int font);
