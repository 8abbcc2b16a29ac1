// ContactTest and ResolveContacts: which objects touch, then the counter
// pass and the rule of the object whose update runs.
#include <cmath>

#include "characters/object_types.h"
#include "objects/contact.h"
#include "objects/contact_internal.h"
#include "objects/contact_rules.h"
#include "objects/geometry.h"
#include "objects/sparks.h"

namespace {

constexpr float FAN_HALF_DEGREES = 24.0f;

bool NeverTouches(int type) { return type == BIG_BLOCK || type == BLOCK_PROP || type == SMALL_PROP; }

// The snapshot of the object met, read by the rules while they write the live record.
ObjectRecord seenScratch;

}  // namespace

bool IsEnemyBody(int type) { return (type >= ANT && type <= BOSS) || type == MUSHROOM; }

bool OwnedByEnemy(const ObjectRecord& o) { return o.ownerType >= ANT && o.ownerType <= BOSS; }

bool AttackHasStruck(const ObjectRecord& attack, int target) {
  if (!ValidObject(target)) return false;
  if (attack.hitList[target]) return true;
  return attack.variant == 3 && ValidObject(attack.ownerIndex) &&
         gs.objects[attack.ownerIndex].hitList[target];
}

int ContactTest(int self, int i) {
  if (!ValidObject(self) || !ValidObject(i) || i == self) return -1;
  const ObjectRecord& s = gs.objects[self];
  const ObjectRecord& o = gs.objects[i];
  if (o.age == -1 || NeverTouches(o.type)) return -1;
  // Every rule below needs the centres within the two radii of each other
  // (a fan reaches no further than its radius): a cheap box test first.
  float reach = float(s.radius + o.radius);
  float dx = s.x - o.x, dy = s.y - o.y;
  if (!(std::fabs(dx) < reach + 1.0f && std::fabs(dy) < reach + 1.0f)) return -1;
  bool touches;
  if (s.type == TORNADO) {
    if (o.type == PLAYER) return -1;
    touches = FanContact(o.radius, s.x, s.y, s.radius, s.angle, FAN_HALF_DEGREES, o.x, o.y);
  } else if (o.type == TORNADO) {
    if (s.type == PLAYER) return -1;
    touches = FanContact(s.radius, o.x, o.y, o.radius, o.angle, FAN_HALF_DEGREES, s.x, s.y);
  } else {
    touches = CirclesOverlap(s.radius, o.radius, s.x, s.y, o.x, o.y);
  }
  return touches ? i : -1;
}

void ResolveContacts(int self) {
  if (!ValidObject(self)) return;
  ObjectRecord& s = gs.objects[self];
  if (s.reflected || (ValidObject(gs.playerIndex) && gs.objects[gs.playerIndex].auxFlag6 == 0))
    s.held = 0;
  ResetExitCount();
  for (int i = 0; i <= gs.objectHighIndex; ++i) {
    if (s.type == -1) return;  // removed by its own contact (a trigger)
    if (ContactTest(self, i) == -1) continue;
    const ObjectRecord& other = gs.objects[i];
    if (other.age < 0 || (other.type != PLAYER && other.hp <= 0)) continue;
    seenScratch = other;
    const ObjectRecord& seen = seenScratch;
    if ((s.type == OFFSET_FIELD && s.variant == 1) || s.reflected == 1) CounterContact(self, i, seen);
    ApplyTypeRule(self, i, seen);
  }
}
