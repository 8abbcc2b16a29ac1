// Emotion markers (kind 15) above an object: the idle marker, exclamations,
// the question mark, the two-stage mark, sweat and the circling stars.
#include <cmath>

#include "frame/sounds.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/entity_access.h"
#include "objects/fx_math.h"
#include "objects/object_type.h"
#include "story/messages.h"
#include "story/story_effects.h"

namespace {

using fx::PI;
constexpr float ABOVE = 60.0f;

using fx::Radians;

// Notes the marker's entry in the shared game state. The idle marker has its own slot whoever owns
// it; the tests for -1 keep a missing owner from matching a player or companion index that is also
// -1.
void Register(int entry, const EffectEntry& e) {
  if (e.variant == 0)
    gs.idleMarkerEffect = entry;
  else if (e.ownerIndex != -1 && e.ownerIndex == gs.playerIndex)
    gs.playerMarkerEffect = entry;
  else if (e.ownerIndex != -1 && e.ownerIndex == gs.companionIndex)
    gs.companionMarkerIndex = entry;
}

// Returns false when the marker freed itself.
bool Exclamation(int entry, const ObjectRecord& o, int a, float bob) {
  // The marker hops for 17 updates, then rests at the height the caller has set. At a = 6 the sine
  // peaks: variant 1 stands 90 px up at scale 2, the other 70 px up at scale 1.5.
  EffectEntry& e = gs.effects[entry];
  if (a == 4 && e.param2 != 2.0f)
    PlaySoundEffect(e.variant == 1 ? SE_D_EKUSUKURAME : SE_EXCLAMATION);
  if (a < 17) {
    if (e.variant == 1) {
      e.y = o.y - ABOVE - std::sin(bob) * 20.0f - 10.0f;
      e.scale = (std::sin(bob) + 1.0f) * 0.5f + 1.0f;
    } else {
      e.y = o.y - ABOVE - std::sin(bob) * 10.0f;
      e.scale = (std::sin(bob) + 1.0f) * 0.25f + 1.0f;
    }
  } else {
    e.scale = 1.0f;
  }
  // Ends on its 40th update; with param1 at 1 it stays until its owner is gone.
  if (a + 1 >= 40 && e.param1 != 1.0f) {
    FreeEffect(entry);
    return false;
  }
  return true;
}

// The first stage stands to the left for v 1 to 24, the second to the right and lower from 25 on.
// Each pulses at first and then holds scale 1. With param1 at 1 the pair repeats instead of ending
// at 50.
bool TwoStageMark(int entry, const ObjectRecord& o, int a, float bob) {
  EffectEntry& e = gs.effects[entry];
  int v = a + 1;
  float pulse = (std::sin(bob) + 1.0f) * 0.25f;
  if (v < 25) {
    e.x = o.x - 20.0f;
    e.scale = v < 15 ? pulse + 1.0f : 1.0f;
  } else {
    e.x = o.x + 30.0f;
    e.y = o.y - 45.0f;
    e.scale = v < 40 ? pulse + 1.2f : 1.0f;
  }
  if (v >= 50) {
    if (e.param1 != 1.0f) {
      FreeEffect(entry);
      return false;
    }
    e.age = -1;  // restarts: counted up to 0 below
  }
  return true;
}

bool Sweat(int entry, const ObjectRecord& o, int a) {
  EffectEntry& e = gs.effects[entry];
  // Cycles through frames 5, 6 and 7, five updates each: a = 12 gives 7.
  e.frame = (a / 5) % 3 + 5;
  if (o.type == COMPANION && o.workG >= 58 && o.workG <= 64) e.x += e.flip ? -20.0f : 20.0f;
  if (a + 1 >= 30 && e.param2 != 1.0f) {
    FreeEffect(entry);
    return false;
  }
  return true;
}

// Moves one star along an ellipse 50 px to each side and 20 px up and down, a full turn every 72
// updates. What ends it depends on param3: at 1 the companion's action, otherwise the owner's own
// state.
bool Stars(int entry, const ObjectRecord& o, int a, float sway) {
  EffectEntry& e = gs.effects[entry];
  e.scale = e.variant == 8 ? 0.6f : 1.0f;
  e.rotation = std::sin(sway) * PI / 4.0f;
  e.angle += 5.0f;
  e.x = o.x + std::cos(Radians(e.angle)) * 50.0f;
  const ObjectRecord* c = fx::CompanionObject();
  if (e.param3 == 1.0f) {
    e.y = o.y - 40.0f + std::sin(Radians(e.angle)) * 20.0f;
    if (c && c->action == 2 && o.workH >= 28) e.x += o.flip ? 40.0f : -40.0f;
    if (c && c->action == 6) {
      FreeEffect(entry);
      return false;
    }
    return true;
  }
  // The ellipse sits higher on larger owners; the division is in whole numbers, so a radius of 32
  // gives 21 px.
  e.y = o.y - float(o.radius * 2 / 3) + std::sin(Radians(e.angle)) * 20.0f;
  if (a % 40 == 0) PlaySoundEffect(SE_PIYO);
  // The stars go when the owner leaves action 8, has no hp left, or workE comes within 10 of
  // workC.
  if (o.action != 8 || o.hp < 1 || o.workE >= o.workC - 10) {
    FreeEffect(entry);
    return false;
  }
  return true;
}

}  // namespace

void UpdateEmotionMarker(int entry) {
  EffectEntry& e = gs.effects[entry];
  const ObjectRecord* owner = fx::LiveObject(e.ownerIndex);
  // Checked before anything else, since the setup and each variant below read or follow the owner.
  if (!owner) {  // nothing left to stand above
    FreeEffect(entry);
    return;
  }
  if (e.age == -1) {
    e.frame = e.variant;
    e.drawMode = 0;
    e.flip = 0;
    Register(entry, e);
    // Starts markers with different param2 a third of a turn apart, so that three of them circle
    // evenly spaced.
    if (e.variant == 8 || e.variant == 9)
      e.angle = e.param2 == 2.0f ? 120.0f : e.param2 == 3.0f ? 240.0f : 0.0f;
    if (e.variant == 5 && e.param2 != 1.0f && e.param2 != 2.0f) PlaySoundEffect(SE_SWET);
    e.age = 0;
    return;
  }
  int a = e.age;
  // `bob` repeats every 24 updates, `sway` every 100.
  float bob = float(a) * PI / 12.0f;
  float sway = float(a) * PI / 50.0f;
  // The default place, set anew each update; the variants below shift it or replace it, so their
  // offsets do not add up over time.
  e.x = owner->x;
  e.y = owner->y - ABOVE;
  e.flip = owner->flip;
  bool alive = true;
  switch (e.variant) {
    case 0:
      e.y = owner->y - ABOVE - std::sin(bob) * 3.0f;
      if (CurrentMessageEntry() != -1 || int(owner->param1) == 0 || gs.eventActive == 1) {
        FreeEffect(entry);
        alive = false;
      }
      break;
    case 1:
    case 2: alive = Exclamation(entry, *owner, a, bob); break;
    case 3:
      if (a == 4) PlaySoundEffect(SE_QUESTION);
      e.x = owner->x + std::sin(sway) * PI * 4.0f;
      e.rotation = std::sin(sway) * PI / 4.0f;
      break;
    case 4: alive = TwoStageMark(entry, *owner, a, bob); break;
    case 5: alive = Sweat(entry, *owner, a); break;
    case 8:
    case 9: alive = Stars(entry, *owner, a, sway); break;
    default: break;
  }
  // A freed entry must not be written to again, hence the flag the variants hand back.
  if (alive) e.age = NextAge(e.age, 999998, 0);
}
