// Keeping speech bubbles off the player: a bubble that would hang over Ruka
// moves to the other side of what it speaks for, or sideways within its
// tail's reach, wherever it covers the least of her.
#pragma once

// How much of the player's figure standing at (px, py) a bubble centred on
// (bx, by) covers: the area, in square pixels, where the two boxes meet.
float BubbleCover(float bx, float by, float px, float py);

// A bubble's place by what it speaks for: above or below, and its centre.
struct BubblePlace {
  bool above;
  float x, y;
};

// What a bubble hangs from: the speaker's position (the tail 55 px above or
// below it), or for a bubble without a speaker the middle of the sign it
// belongs to (the tail 30 px above it, or 40 px below).
struct BubbleAnchor {
  float x, y;
  bool speaker;
};

// Where the tail sits for a bubble on the given side of its anchor.
float TailY(const BubbleAnchor& anchor, bool above);
// The anchor of a tail at (tailX, tailY) on the given side.
BubbleAnchor AnchorOfTail(float tailX, float tailY, bool above, bool speaker);

// The place of the bubble now at `now` that covers the least of the player
// at (px, py): `now` itself unless another covers less: the other side of
// the anchor, or a shift sideways up to the tail's slack away from her.
BubblePlace PlaceAwayFromPlayer(const BubbleAnchor& anchor, const BubblePlace& now, float px,
                                float py);
