// Shadows under objects and the boss aura.
#include <cmath>

#include "frame/kit.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/entity_access.h"
#include "objects/fx_math.h"
#include "objects/object_type.h"
#include "objects/type_hooks.h"

namespace {

using fx::PI;

// Sideways shift for a sprite facing right (dir 1..3) or left (5..7).
float Sideways(int dir, float toRight) {
  // Directions 0 and 4, and codes outside 0..7, get no shift.
  if (dir >= 1 && dir <= 3) return toRight;
  if (dir >= 5 && dir <= 7) return -toRight;
  return 0.0f;
}

bool Between(int v, int lo, int hi) { return v >= lo && v <= hi; }

void FollowOwner(EffectEntry& e, const ObjectRecord& o) {
  // Reset on each update, so a frame of -1 set further down hides the shadow just as long as its
  // condition holds.
  e.frame = 0;
  e.x = o.x;
  e.y = std::trunc(o.sortY);
  e.scale = DescriptorOf(o.type).shadowScale;
  switch (o.type) {
    case BOSS:
      // The shadow shrinks as the boss is drawn higher above its y: scale 2 at no height, 1 at 30
      // pixels, 0 at 60.
      e.scale = 2.0f - (o.y - o.drawY) / 30.0f;
      e.y = std::trunc(o.sortY) - 20.0f;
      break;
    case COMPANION:
      // These frame ranges move the shadow along the facing: in 38..42 it goes 20 pixels right for
      // dir 2 and 20 left for dir 6. A negative amount shifts it backward.
      if (Between(o.frame, 38, 42)) e.x += Sideways(o.dir, 20.0f);
      if (Between(o.frame, 58, 69)) e.x += Sideways(o.dir, -5.0f);
      if (o.action == 1) e.frame = -1;
      break;
    case PLAYER:
      if (o.frame == 120 || o.frame == 121) e.x += Sideways(o.dir, -10.0f);
      if (o.frame == 142 || o.frame == 143) e.x += Sideways(o.dir, -5.0f);
      break;
    case THUTARI:
      if (o.frame == 17) e.x += Sideways(o.dir, 20.0f);
      break;
    default: break;
  }
}

}  // namespace

void UpdateShadow(int entry) {
  EffectEntry& e = gs.effects[entry];
  const ObjectRecord* o = fx::LiveObject(e.ownerIndex);
  // The player is exempt from the hp test because its hp counts damage, so 0 means unhurt and not
  // dead.
  if (!o || (o->type != PLAYER && o->hp <= 0)) {
    FreeEffect(entry);
    return;
  }
  e.drawMode = 6;
  SetTint(e, 0, 0, 0);
  e.blendParam = 50;
  e.frameBase = 9;
  // Variant 1 takes its position once, on the first update, and stays there; variant 0 follows its
  // owner every frame.
  if (e.age == -1) {
    if (e.variant == 1) {
      e.x = o->x;
      e.y = o->y;
    }
    e.age = 0;
  }
  if (e.variant == 0)
    FollowOwner(e, *o);
  else if (e.variant == 1)
    e.frame = e.frameBase + int(e.param1);
  // Has to come after the frame is chosen above, which would overwrite the -1.
  if (o->type == KYU && o->onTop == 1) e.frame = -1;
  e.age = NextAge(e.age, 999998, 0);
}

void UpdateBossAura(int entry) {
  EffectEntry& e = gs.effects[entry];
  // Checking the type as well drops the aura when the slot has been reused by another kind of
  // object.
  const ObjectRecord* boss = fx::ObjectOfType(e.ownerIndex, BOSS);
  if (!boss) {
    FreeEffect(entry);
    return;
  }
  e.drawMode = 4;
  SetTint(e, 255, 255, 100);
  e.frameBase = 9;
  e.scale = 1.0f;
  e.x = boss->drawX;
  e.y = boss->drawY;
  int a = e.age;
  // Keeps the boss's current pose and adds a multiple of nine frames that pulses over 100 ages:
  // age 0 gives int(1.5) = 1, so 9 frames on, and age 75 gives 0.
  e.frame = boss->frame + 9 * int((std::sin(float(a) * 2.0f * PI / 100.0f) + 1.0f) * 1.5f);
  // Tied to the boss's age instead of counting by itself. The pulse above still used the previous
  // value, while the alpha and flicker below use the new one.
  e.age = boss->age - 45;
  AlternateAlpha(e, 100, 30);
  // Flicker: one draw in twenty hides the aura for a frame.
  if (e.age % 10 != 0 && StdRand() % 20 == 0) e.frame = -1;
}
