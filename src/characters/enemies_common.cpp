/*
 * Looks up objects by slot and does the facing, running and drawing steps that the enemy brains
 * share. Functions that take an index go through LiveObject, so a missing object gives null,
 * false, a huge distance or no action. Those that take a record rely on the caller for a valid
 * one.
 */
#include "characters/enemies_common.h"

#include <cmath>

#include "frame/game_state.h"
#include "frame/kit.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/geometry.h"
#include "objects/motion.h"
#include "objects/object_type.h"

namespace {}  // namespace

ObjectRecord* Companion() { return LiveObject(gs.companionIndex); }

bool CompanionPanicking() {
  const ObjectRecord* c = Companion();
  return c != nullptr && c->action == COMPANION_PANICKING;
}

float DistanceBetween(int a, int b) {
  const ObjectRecord* p = LiveObject(a);
  const ObjectRecord* q = LiveObject(b);
  // The huge value makes "closer than" tests fail, so callers can skip a null check.
  if (p == nullptr || q == nullptr) return 1.0e9f;
  return Distance(p->x, p->y, q->x, q->y);
}

void FaceObject(int object, int target) {
  const ObjectRecord* t = LiveObject(target);
  if (t != nullptr && LiveObject(object) != nullptr) FaceTowardPoint(object, t->x, t->y);
}

void RunToward(int object, int target, float k) {
  ObjectRecord* o = LiveObject(object);
  if (o == nullptr || LiveObject(target) == nullptr) return;
  // Facing comes first because the velocity is built from the angle it sets.
  FaceObject(object, target);
  o->vx = std::cos(o->angle) * o->speed * k;
  o->vy = std::sin(o->angle) * o->speed * k;
}

void SpawnShadow(int object) {
  const ObjectRecord* o = LiveObject(object);
  if (o == nullptr) return;
  SpawnEffect(EFFECT_SHADOW, 0, o->x, o->y, 0, o->type, 0.0f, 0.0f, 0.0f, 0.0f, object);
}

void ApplyHitShake(ObjectRecord& o) {
  // A workH of 4 shakes for five frames, 4 down to 0, and rests at -1.
  if (o.workH >= 0) {
    o.drawX = o.x + static_cast<float>(o.workD);
    if (o.age % 2 == 0) o.workD = -o.workD;
    o.workH -= 1;
  } else {
    o.drawX = o.x;
  }
  o.drawY = o.y;
}

void FaceSideways(ObjectRecord& o) { o.flip = o.dir >= 1 && o.dir <= 3 ? 1 : 0; }

void ClearWindUpFlash(ObjectRecord& o) {
  o.drawMode = 0;
  o.tintR = 255;
  o.tintG = 255;
  o.tintB = 250;
  o.blendParam = 255;
}
