// The pictures of a message window (effect kinds 4 to 7): the bottom window
// frame, the choice cursor, the speech bubble with its wobble, and the
// bubble's tail that keeps it by its speaker.
#include <cmath>
#include <numbers>

#include "frame/game_state.h"
#include "objects/effect_hooks.h"
#include "objects/effect_pool.h"
#include "objects/object_type.h"
#include "story/bubble_side.h"
#include "story/event_text.h"
#include "story/field_text.h"
#include "story/messages.h"
#include "story/story_effects.h"

namespace {

constexpr float WINDOW_DROP = 170.0f;
// UpdateBubble doesn't count age up after its first update; it reads exactly this value as the
// order to close and remove the bubble with its tails.
constexpr int CLOSE_SIGNAL_AGE = 10;
constexpr float BUBBLE_SIDE = 38.0f;
constexpr float BUBBLE_RISE = 65.0f;
constexpr float TAIL_RISE = 55.0f;
constexpr float TAIL_SLACK = 90.0f;
constexpr int WOBBLE_DELAY = 12;

// Placements are 3 above left, 5 above right, 1 below left and 7 below right. Other values count
// as neither above nor below, so PlaceBubble and UpdateTail leave the positions as they were
// spawned.
bool IsAbove(int placement) { return placement == 3 || placement == 5; }
bool IsBelow(int placement) { return placement == 1 || placement == 7; }
bool IsLeft(int placement) { return placement == 3 || placement == 1; }

const CMessage* WindowOf(const EffectEntry& e) {
  const int slot = int(e.param1);
  if (slot < 0 || slot >= MESSAGE_WINDOWS) return nullptr;
  return &gs.messageWindows[slot];
}

// Accepts the null that WindowOf gives for a bad window number, so callers can pass its result
// straight in.
bool ShowsChoice(const CMessage* w) {
  if (!w || w->currentEntry == -1) return false;
  const MessageEntry* e = EventEntry(w->currentEntry);
  return e && e->isChoice == 1;
}

// The live object an entry names as its speaker, or nullptr.
const ObjectRecord* SpeakerOf(const EffectEntry& bubble) {
  const int s = bubble.ownerIndex;
  if (s < 0 || s >= OBJECT_CAPACITY || gs.objects[s].type < 0) return nullptr;
  return &gs.objects[s];
}

// The drawn position is a copy: code that moves x or y later in the update has to call this again,
// as UpdateTail does for the bubble it shifts.
void SetDrawn(EffectEntry& e) {
  e.drawX = e.x;
  e.drawY = e.y;
}

// Age -1 marks an entry that hasn't been updated yet. Setting it to 0 here makes the callers'
// first-time branches run once.
void FirstPictureUpdate(EffectEntry& e) {
  e.age = 0;
  e.scale = 1.0f;
  e.rotation = 0.0f;
  e.flip = 0;
  e.drawMode = 0;
}

void UpdateWindowFrame(int slot) {
  EffectEntry& e = gs.effects[slot];
  if (e.age == -1) {
    FirstPictureUpdate(e);
    e.frameBase = 0;
    e.action = 0;
    gs.systemWindowEffect = slot;
  }
  e.frame = e.variant == 1 ? 1 : 0;
  if (e.variant == 1) {
    e.drawMode = 6;
    e.blendParam = WINDOW_BACKING_ALPHA;
    e.tintR = e.tintG = e.tintB = WINDOW_BACKING_TINT;
  }
  e.x = gs.cameraX;
  e.y = gs.cameraY + WINDOW_DROP;
  SetDrawn(e);
  const CMessage* w = WindowOf(e);
  if (!w || w->currentEntry == -1) FreeEffect(slot);
}

void UpdateChoiceCursor(int slot) {
  EffectEntry& e = gs.effects[slot];
  const CMessage* w = WindowOf(e);
  if (!ShowsChoice(w)) {
    FreeEffect(slot);
    return;
  }
  if (e.age == -1) {
    FirstPictureUpdate(e);
    e.scale = 0.5f;
  }
  // Keeps the counter bounded: 1000 goes back to 50 and is counted on to 51.
  if (e.age > 999) e.age = 50;
  ++e.age;
  const int c = w->cursor;
  // Two columns 300 apart, rows 28 apart: cursor 3 lands at camera x + 40 and camera y + 193,
  // since 3 - 3 % 2 = 2 and 14 * 2 = 28.
  e.x = gs.cameraX - 260.0f + 300.0f * float(c % 2);
  e.y = gs.cameraY + 165.0f + 14.0f * float(c - c % 2);
  e.frame = c == -1 ? -1 : (e.age / 10) % 4;
  SetDrawn(e);
}

// A tail's ownerIndex is its bubble's effect slot, while a bubble's ownerIndex is its speaker's
// object slot; the two must not be mixed.
void FreeTailsOf(int bubble) {
  for (int i = 0; i <= gs.effectHighIndex && i < EFFECT_CAPACITY; ++i)
    if (gs.effects[i].type == EFFECT_BUBBLE_TAIL && gs.effects[i].ownerIndex == bubble)
      FreeEffect(i);
}

void PlaceBubble(int slot) {
  EffectEntry& b = gs.effects[slot];
  if (const ObjectRecord* s = SpeakerOf(b); s && (IsAbove(b.dir) || IsBelow(b.dir))) {
    b.x = s->x + (IsLeft(b.dir) ? -BUBBLE_SIDE : BUBBLE_SIDE);
    b.y = s->y + (IsAbove(b.dir) ? -BUBBLE_RISE : BUBBLE_RISE);
  }
  SpawnEffect(EFFECT_BUBBLE_TAIL, b.variant, b.x, b.y, b.dir, b.ownerType, b.param1, b.param2,
              b.param3, b.param4, slot);
}

// The balloon wobble: a damped zig-zag around the rest position.
void Wobble(EffectEntry& b) {
  if (b.workE == 0) {
    b.auxA = b.x;
    b.auxB = b.y;
  }
  ++b.workE;
  if (b.workE <= WOBBLE_DELAY) return;
  // Taking off the old velocity and adding the new one below moves the bubble by the difference
  // alone, so a call in which no sign changes leaves it in place.
  b.x -= b.vx;
  b.y -= b.vy;
  // damage is a flip period here, and the test for > 0 also guards the modulo. Flips add up: with
  // damage 6, count 18 turns both axes twice and they keep their signs.
  if (b.damage > 0 && b.workE % b.damage == 0) {
    b.vx = -b.vx;
    b.vy = -b.vy;
  }
  if (b.workE % 2 == 0) b.vy = -b.vy;
  if (b.workE % 3 == 0) b.vx = -b.vx;
  b.x += b.vx;
  b.y += b.vy;
  if (b.workA != -1 && b.workE > b.workA + 4 && b.workE % 10 == 0) {
    b.vx *= b.speed;
    b.vy *= b.speed;
  }
  // Once both parts are under 0.1 the saved rest point is put back exactly, and action -1 ends the
  // wobble and lets KeepOffThePlayer move the bubble again.
  if (b.vx * b.vx < 0.01f && b.vy * b.vy < 0.01f) {
    b.x = b.auxA;
    b.y = b.auxB;
    b.action = -1;
    b.workA = -1;
    b.damage = -1;
    b.workE = 0;
    b.auxA = b.auxB = -1.0f;
    b.vx = b.vy = 0.0f;
    b.speed = 0.0f;
  }
}

void UpdateBubble(int slot) {
  EffectEntry& b = gs.effects[slot];
  // Tails go first: UpdateTail knows its bubble by slot and type alone, so a leftover tail would
  // take up another bubble placed in this slot.
  if (b.age == CLOSE_SIGNAL_AGE) {
    FreeTailsOf(slot);
    FreeEffect(slot);
    return;
  }
  if (b.age == -1) {
    FirstPictureUpdate(b);
    b.workE = 0;
    b.auxA = b.auxB = -1.0f;
    b.frame = b.variant == 2 ? 1 : 0;
    if (b.variant == 0 || b.variant == 2) PlaceBubble(slot);
  } else if (b.action == 4) {
    Wobble(b);
  }
  SetDrawn(b);
}

// 3 <-> 1 and 5 <-> 7: the same side left or right, above turned below.
int MirroredPlacement(int placement) {
  switch (placement) {
    case 3: return 1;
    case 1: return 3;
    case 5: return 7;
    case 7: return 5;
    default: return placement;
  }
}

void TurnTail(EffectEntry& t) {
  // A half turn also swaps left and right, so the flip is set for the left side above (3) but the
  // right side below (7).
  t.rotation = IsAbove(t.dir) ? float(std::numbers::pi) : 0.0f;
  t.flip = (t.dir == 3 || t.dir == 7) ? 1 : 0;
}

// A bubble that would hang over Ruka goes where it covers the least of her:
// to the other side of its speaker or sign, or sideways within its tail's
// reach. A wobbling bubble stays: the wobble returns it to its rest place.
void KeepOffThePlayer(EffectEntry& t, EffectEntry& b, bool speaker) {
  if (b.action == 4 || gs.playerIndex < 0 || gs.playerIndex >= OBJECT_CAPACITY) return;
  const ObjectRecord& p = gs.objects[gs.playerIndex];
  if (p.type != PLAYER) return;
  const bool above = IsAbove(t.dir);
  const BubbleAnchor anchor = AnchorOfTail(t.x, t.y, above, speaker);
  const BubblePlace to = PlaceAwayFromPlayer(anchor, {above, b.x, b.y}, p.x, p.y);
  if (to.above != above) {
    // Both entries take the new placement; if t.dir stayed, the next UpdateTail would put the tail
    // back on the old side.
    t.dir = MirroredPlacement(t.dir);
    b.dir = t.dir;
    t.y = TailY(anchor, to.above);
    TurnTail(t);
  }
  b.x = to.x;
  b.y = to.y;
  SetDrawn(b);
}

void UpdateTail(int slot) {
  EffectEntry& t = gs.effects[slot];
  const int owner = t.ownerIndex;
  if (owner < 0 || owner >= EFFECT_CAPACITY || gs.effects[owner].type != EFFECT_BUBBLE) {
    FreeEffect(slot);
    return;
  }
  EffectEntry& b = gs.effects[owner];
  const bool first = t.age == -1;
  if (first) FirstPictureUpdate(t);
  t.frame = t.variant == 2 ? 1 : 0;
  b.frame = t.frame;
  const bool above = IsAbove(t.dir);
  if (!above && !IsBelow(t.dir)) {
    SetDrawn(t);
    return;
  }
  const float oldX = t.x, oldY = t.y;
  if (const ObjectRecord* s = SpeakerOf(b)) {
    t.x = s->x;
    t.y = s->y + (above ? -TAIL_RISE : TAIL_RISE);
  }
  TurnTail(t);
  if (first || t.x != oldX || t.y != oldY) {
    // The bubble may lag sideways by less than 90: with the tail at 300, one at 180 is pulled to
    // 210, while one at 262 stays.
    if (std::fabs(t.x - b.x) >= TAIL_SLACK) b.x = t.x + (b.x < t.x ? -TAIL_SLACK : TAIL_SLACK);
    b.y = t.y + (above ? -BUBBLE_RISE : BUBBLE_RISE);
    SetDrawn(b);
  }
  KeepOffThePlayer(t, b, SpeakerOf(b) != nullptr);
  SetDrawn(t);
}

void LinkWindowEffect(int entry) { LinkMessageWindowEffect(int(gs.effects[entry].param1), entry); }

}  // namespace

// The tail gets no spawn hook, so its window is linked to the bubble and reaches the tail through
// it.
void RegisterWindowEffects() {
  SetEffectUpdate(EFFECT_WINDOW_FRAME, EFFECT_PHASE_WINDOW, UpdateWindowFrame);
  SetEffectUpdate(EFFECT_CHOICE_CURSOR, EFFECT_PHASE_WINDOW, UpdateChoiceCursor);
  SetEffectUpdate(EFFECT_BUBBLE, EFFECT_PHASE_WINDOW, UpdateBubble);
  SetEffectUpdate(EFFECT_BUBBLE_TAIL, EFFECT_PHASE_WINDOW, UpdateTail);
  // A window's frame and bubble tell their window where they are.
  SetEffectSpawned(EFFECT_WINDOW_FRAME, LinkWindowEffect);
  SetEffectSpawned(EFFECT_BUBBLE, LinkWindowEffect);
}
