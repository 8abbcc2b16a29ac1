/*
 * Measures how well a text colour stands out from what lies behind it, and draws the text plain or
 * rimmed to match. DrawReadableText asks NeedsRim, which compares the lowest contrast
 * WorstPlainContrast finds with READABLE_CONTRAST. Over the field or the window that means a
 * search through a grid of field colours, so the answers go into a small memo shared by all
 * callers. The memo is plain global state, so calls belong on one thread.
 */
#include "story/field_text.h"

#include <algorithm>
#include <cmath>

#include "frame/kit.h"
#include "frame/rimmed_text.h"

namespace {

constexpr uint32_t Hex(int r, int g, int b) {
  return (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}
constexpr uint32_t NIGHT = Hex(12, 14, 32);  // the rim of light texts
constexpr uint32_t WHITE = Hex(255, 255, 255);

// Indexed by FieldText, so the rows must keep the enum's order. A row left out would still
// compile, leaving a zeroed style with a null name at the end.
constexpr FieldTextStyle STYLES[FIELD_TEXT_COUNT] = {
    {"bottom window", Hex(255, 255, 255), BACKDROP_WINDOW},
    {"narration", Hex(100, 150, 255), BACKDROP_WINDOW},
    {"bubble", Hex(0, 0, 0), BACKDROP_SHOUT},
    {"sign", Hex(50, 100, 255), BACKDROP_PAPER},
    {"damage number", Hex(255, 255, 255), BACKDROP_FIELD},
    {"damage number, cyan", Hex(0, 255, 255), BACKDROP_FIELD},
    {"damage number, red", Hex(255, 0, 0), BACKDROP_FIELD},
    {"prologue caption", Hex(250, 250, 250), BACKDROP_FIELD},
    {"Ruka's gauge", Hex(255, 244, 222), BACKDROP_FIELD},
    {"saving notice", Hex(255, 250, 250), BACKDROP_FIELD},
};

// Undoes the sRGB curve, because the weights in Luminance hold only for linear light.
double Channel(int c) {
  const double v = double(c) / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double Luminance(uint32_t rgb) {
  return 0.2126 * Channel(int(rgb >> 16) & 255) + 0.7152 * Channel(int(rgb >> 8) & 255) +
         0.0722 * Channel(int(rgb) & 255);
}

int Mix(int over, int under, int alpha) { return (over * alpha + under * (255 - alpha)) / 255; }

// The window's backing, one end of its gradient, tinted and blended over
// the field colour.
uint32_t OverWindow(Rgb8 end, uint32_t field) {
  const int t = WINDOW_BACKING_TINT, a = WINDOW_BACKING_ALPHA;
  // Tint first, then blend: the top's red 51 becomes 51 * 155 / 255 = 31, and over a white field
  // (31 * 200 + 255 * 55) / 255 = 79.
  return Hex(Mix(end.r * t / 255, int(field >> 16) & 255, a),
             Mix(end.g * t / 255, int(field >> 8) & 255, a),
             Mix(end.b * t / 255, int(field) & 255, a));
}

// Field colours to try: a grid through the colour cube (the field's
// pictures run from night to snow).
constexpr int GRID[] = {0, 64, 128, 160, 192, 224, 240, 255};

// The last colours asked about, so a window's text does not measure again
// each frame.
struct RimMemo {
  // NeedsRim masks colours to 24 bits before the lookup, so this start value cannot match and an
  // unused slot is never taken for an answer.
  uint32_t colour = 0xFFFFFFFF;
  int backdrop = -1;
  bool needs = false;
  uint32_t rim = 0;
};
RimMemo memo[8];
int memoNext = 0;

}  // namespace

const FieldTextStyle& FieldTextStyleOf(int text) {
  return STYLES[std::clamp(text, 0, FIELD_TEXT_COUNT - 1)];
}
uint32_t FieldTextColour(int text) { return FieldTextStyleOf(text).colour; }

double ContrastRatio(uint32_t a, uint32_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double WorstPlainContrast(uint32_t colour, FieldBackdrop backdrop) {
  colour &= 0xFFFFFF;
  // The papers are opaque and hide the field, so a single ratio is already the worst case.
  if (backdrop == BACKDROP_PAPER)
    return ContrastRatio(colour, Hex(BUBBLE_PAPER.r, BUBBLE_PAPER.g, BUBBLE_PAPER.b));
  if (backdrop == BACKDROP_SHOUT)
    return ContrastRatio(colour, Hex(SHOUT_PAPER.r, SHOUT_PAPER.g, SHOUT_PAPER.b));
  // 21 is the highest ratio there is, black against white, so no measured value is lost by
  // starting here.
  double worst = 21.0;
  for (int r : GRID)
    for (int g : GRID)
      for (int b : GRID) {
        const uint32_t field = Hex(r, g, b);
        if (backdrop == BACKDROP_WINDOW) {
          worst = std::min(worst, ContrastRatio(colour, OverWindow(WINDOW_BACKING_TOP, field)));
          worst = std::min(worst, ContrastRatio(colour, OverWindow(WINDOW_BACKING_BOTTOM, field)));
        } else {
          worst = std::min(worst, ContrastRatio(colour, field));
        }
      }
  return worst;
}

bool NeedsRim(uint32_t colour, FieldBackdrop backdrop, uint32_t* rim) {
  colour &= 0xFFFFFF;
  for (const RimMemo& m : memo)
    if (m.colour == colour && m.backdrop == backdrop) {
      *rim = m.rim;
      return m.needs;
    }
  // A miss overwrites the slots in turn: the ninth different pair of colour and backdrop pushes
  // out the first.
  RimMemo& m = memo[memoNext];
  memoNext = (memoNext + 1) % 8;
  m.colour = colour;
  m.backdrop = backdrop;
  m.needs = WorstPlainContrast(colour, backdrop) < READABLE_CONTRAST;
  // Chosen and stored even when no rim is needed, so `*rim` is set on every return. A tie goes to
  // the dark rim.
  m.rim = ContrastRatio(colour, NIGHT) >= ContrastRatio(colour, WHITE) ? NIGHT : WHITE;
  *rim = m.rim;
  return m.needs;
}

double DrawnContrast(uint32_t colour, FieldBackdrop backdrop) {
  uint32_t rim;
  return NeedsRim(colour, backdrop, &rim) ? ContrastRatio(colour & 0xFFFFFF, rim)
                                          : WorstPlainContrast(colour, backdrop);
}

void DrawReadableText(int x, int y, const char* sjis, uint32_t colour, FieldBackdrop backdrop,
                      int font) {
  uint32_t rim;
  if (NeedsRim(colour, backdrop, &rim))
    DrawRimmedString(x, y, sjis, colour, rim, font);
  else
    DrawStringWithFont(x, y, sjis, colour, font);
}
