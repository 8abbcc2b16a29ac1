// Sparks (hit, deflect, green and the trail ring), heal effects, fading
// afterimages and the range mark of a captured ball.
#include <cmath>

#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/entity_access.h"
#include "objects/fx_math.h"
#include "objects/object_type.h"

namespace {

using fx::PI;
constexpr int HEAL_FRAMES = 30;

using fx::Radians;

// A ring on the player ends at age 10. Any other lasts at least to age 11 and at most to 100,
// ending in between once its owner is gone, out of hp or no longer reflected.
bool TrailRingOver(const EffectEntry& e) {
  bool ownerIsPlayer = e.ownerIndex != -1 && e.ownerIndex == gs.playerIndex;
  if (ownerIsPlayer) return e.age >= 10;
  if (e.age >= 100) return true;
  if (e.age < 11) return false;
  const ObjectRecord* o = fx::LiveObject(e.ownerIndex);
  return !o || !o->reflected || o->hp <= 0;
}

}  // namespace

void UpdateSpark(int entry) {
  EffectEntry& e = gs.effects[entry];
  if (e.age == -1) {
    // param1 is the size in tenths: 5 gives scale 0.5.
    e.scale = e.param1 / 10.0f;
    e.drawMode = 4;
    SetTint(e, 255, 255, 255);
    e.blendParam = 200;
    e.frame = -1;
    // The lifetimes match the animations below: 9 updates show three frames for 3 each, 18 show
    // them for 6 each.
    if (e.variant == 0)
      e.workE = 9;
    else if (e.variant == 1 || e.variant == 3)
      e.workE = 18;
    else if (e.variant == 2)
      e.auxA = e.ownerIndex != -1 && e.ownerIndex == gs.playerIndex ? 1.0f : 0.8f;
    e.age = 0;
    return;
  }
  int a = e.age;
  switch (e.variant) {
    case 0:
      e.drawMode = 6;
      e.frame = (a / 3) % 3 + 4;
      break;
    case 1:
      SetTint(e, 100, 100, 255);
      e.frame = (a / 6) % 3 + 1;
      break;
    case 3:
      SetTint(e, 150, 255, 50);
      e.frame = (a / 6) % 3 + 1;
      break;
    case 2:
      if (const ObjectRecord* o = fx::LiveObject(e.ownerIndex)) {
        e.x = o->x;
        e.y = o->y;
      }
      SetTint(e, 200, 200, 200);
      e.blendParam = 200;
      e.frame = 7;
      // The size grows and snaps back: age 6 gives 12 / 10 = 1.2, age 7 gives 14 % 13 = 1 and so
      // 0.1, before param1 and auxA scale it.
      e.scale = (float((2 * a) % 13) / 10.0f) * e.param1 / 10.0f * e.auxA;
      break;
    default: break;
  }
  e.age += 1;
  bool over = e.variant == 2 ? TrailRingOver(e) : e.age >= e.workE;
  if (over) FreeEffect(entry);
}

void UpdateHealEffect(int entry) {
  EffectEntry& e = gs.effects[entry];
  const ObjectRecord* o = fx::LiveObject(e.ownerIndex);
  if (e.age == -1) {
    e.drawMode = 4;
    if (e.variant == 0) {
      // param2 counts quarter turns, so glints spawned with 0 to 3 start 90 degrees apart, the
      // even ones larger.
      int quarter = int(e.param2);
      e.angle = float(quarter) * 90.0f;
      e.scale = quarter % 2 == 0 ? 1.5f : 0.8f;
      e.workB = 180;
      e.workA = 80;
      e.blendParam = 180;
    } else {
      SetTint(e, 255, 255, 255);
      e.blendParam = 120;
      e.dir = 0;
    }
    e.frame = -1;
    e.age = 0;
    return;
  }
  e.frame = e.variant;
  // The position is reset to the owner each update before the orbit offset is added; otherwise the
  // offsets would pile up.
  if (o) {
    e.x = o->x;
    e.y = o->y;
  }
  if (e.variant == 0) {
    e.angle += 8.0f;
    e.x += std::cos(Radians(e.angle)) * 40.0f;
    e.y += std::sin(Radians(e.angle)) * 40.0f;
    e.tintR = e.tintG = 255 - (e.age % 6) * 15;
    e.tintB = 255 - (e.age % 17) * 15;
    e.rotation = std::sin(float(e.age) * 20.0f * PI / 1000.0f) * PI / 4.0f;
    AlternateAlpha(e, e.workB, e.workA);
    if (e.age <= 5) e.frame = -1;
  } else {
    SetTint(e, 255, 255, 255);
    e.blendParam = 120;
    // Shrinks by 1/7 per update from 2 and reaches 0 at dir 14, from where the frame is hidden.
    e.scale = 2.0f - float(e.dir) / 7.0f;
    e.dir += 1;
    e.frame = e.age < 2 ? 1 : 2;
    if (e.scale <= 0.0f) e.frame = -1;
  }
  e.age += 1;
  if (e.age >= HEAL_FRAMES) FreeEffect(entry);
}

void UpdateAfterimage(int entry) {
  EffectEntry& e = gs.effects[entry];
  if (e.type == EFFECT_AFTERIMAGE) {
    e.auxFloat = e.param1;
    e.drawMode = int(e.param3);
  } else {
    e.drawMode = 4;
  }
  int lifetime = int(e.param1);
  e.frame = e.variant;
  e.rotation = e.param2;
  SetTint(e, 255, 255, 255);
  e.flip = 1;
  int a = e.age;
  // Checked before the division below, which a zero lifetime would break.
  if (lifetime <= 0) {
    FreeEffect(entry);
    return;
  }
  // Age is still -1 on the first update, and the extra 255 makes that fully opaque. With lifetime
  // 10, age 4 gives 255 - 1530 / 10 = 102.
  e.blendParam = 255 - (a * 255 + 255) / lifetime;
  e.age = a + 1;
  if (e.age >= lifetime) FreeEffect(entry);
}

void UpdateRangeMark(int entry) {
  EffectEntry& e = gs.effects[entry];
  ObjectRecord* ball = fx::ObjectOfType(e.ownerIndex, CAPTURED_BALL);
  if (!ball) {
    FreeEffect(entry);
    return;
  }
  if (e.age == -1) {
    e.drawMode = 6;
    SetTint(e, 255, 255, 255);
    e.blendParam = 150;
    e.frame = e.variant;
    // Tells the ball which slot holds its mark.
    ball->linkedEffect = entry;
    e.age = 0;
    return;
  }
  const ObjectRecord* p = fx::PlayerObject();
  if (!p) return;
  if (ball->param3 != 1.0f) {
    // The other branch sets drawMode back to 6 once param3 is 1 again.
    e.drawMode = -1;
  } else {
    e.dir = 23;
    e.drawMode = 6;
    SetTint(e, 255, 255, 255);
    e.scale = 1.2f;
    e.rotation = ball->angle;
    if (p->attractState > 0 && ball->param2 != 0.0f) {
      SetTint(e, 255, 0, 0);
      e.scale = 1.5f;
    }
  }
  // Places the mark 23 behind the ball's heading: angle 0 puts it at x - 23. The ball's angle is
  // in radians, unlike the degrees kept in effect entries above.
  e.x = ball->x - std::cos(ball->angle) * 23.0f;
  e.y = ball->y - std::sin(ball->angle) * 23.0f;
  e.age = NextAge(e.age, 999998, 0);
}
