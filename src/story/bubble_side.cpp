#include "story/bubble_side.h"

#include <algorithm>

namespace {

// The bubble's body: its 320 x 144 picture less the margin round the paper.
constexpr float BUBBLE_HALF_W = 154.0f, BUBBLE_HALF_H = 66.0f;
// Ruka's figure in her 128 px cell drawn centred on her position: the
// lantern arm to the lantern arm, the hood's top to her shoes.
constexpr float FIGURE_HALF_W = 30.0f, FIGURE_TOP = 50.0f, FIGURE_BOTTOM = 60.0f;
// The tail hangs this far from the bubble's centre and, with a speaker, this
// far from the speaker; a sign's bubble hangs from a point above the sign's
// middle, or below it where it moves under the sign.
constexpr float BUBBLE_RISE = 65.0f;
constexpr float TAIL_RISE = 55.0f;
constexpr float SIGN_LIFT = 30.0f, SIGN_DROP = 60.0f;
// How far a bubble may stand sideways of its tail.
constexpr float TAIL_SLACK = 90.0f;

float Span(float a1, float a2, float b1, float b2) {
  return std::max(0.0f, std::min(a2, b2) - std::max(a1, b1));
}

}  // namespace

float BubbleCover(float bx, float by, float px, float py) {
  const float w =
      Span(bx - BUBBLE_HALF_W, bx + BUBBLE_HALF_W, px - FIGURE_HALF_W, px + FIGURE_HALF_W);
  const float h = Span(by - BUBBLE_HALF_H, by + BUBBLE_HALF_H, py - FIGURE_TOP, py + FIGURE_BOTTOM);
  return w * h;
}

float TailY(const BubbleAnchor& anchor, bool above) {
  if (anchor.speaker) return anchor.y + (above ? -TAIL_RISE : TAIL_RISE);
  return anchor.y + (above ? -SIGN_LIFT : SIGN_DROP);
}

BubbleAnchor AnchorOfTail(float tailX, float tailY, bool above, bool speaker) {
  if (speaker) return {tailX, tailY + (above ? TAIL_RISE : -TAIL_RISE), true};
  return {tailX, tailY + (above ? SIGN_LIFT : -SIGN_DROP), false};
}

BubblePlace PlaceAwayFromPlayer(const BubbleAnchor& anchor, const BubblePlace& now, float px,
                                float py) {
  BubblePlace best = now;
  float least = BubbleCover(now.x, now.y, px, py);
  if (least <= 0.0f) return now;
  // Away from her first: the side of the tail she does not stand on.
  const float away = px < anchor.x ? 1.0f : -1.0f;
  const float sideways = anchor.x + away * TAIL_SLACK;
  // The other side of the anchor first, then sideways on either side.
  const struct {
    bool above;
    float x;
  } tries[] = {{!now.above, now.x}, {now.above, sideways}, {!now.above, sideways}};
  for (const auto& t : tries) {
    const float y = TailY(anchor, t.above) + (t.above ? -BUBBLE_RISE : BUBBLE_RISE);
    const float cover = BubbleCover(t.x, y, px, py);
    if (cover < least) {
      least = cover;
      best = {t.above, t.x, y};
    }
  }
  return best;
}
