// ContactTest and ResolveContacts: which objects touch, then the counter
// pass and the rule of the object whose update runs.
#include <cmath>
#include <cstring>

#include "objects/contact.h"
#include "objects/contact_internal.h"
#include "objects/geometry.h"
#include "objects/object_type.h"
#include "objects/sparks.h"
#include "objects/type_hooks.h"

namespace {

constexpr float FAN_HALF_DEGREES = 24.0f;
constexpr int PREFETCH_AHEAD = 8;

bool NeverTouches(int type) {
  return type == BIG_BLOCK || type == BLOCK_PROP || type == SMALL_PROP;
}

// Every contact needs the centres within the two radii of each other (a fan
// reaches no further than its radius): a cheap box test before the exact one.
inline bool WithinBox(const ObjectRecord& s, const ObjectRecord& o) {
  float reach = float(s.radius + o.radius) + 1.0f;
  return std::fabs(s.x - o.x) < reach && std::fabs(s.y - o.y) < reach;
}

// The snapshot of the object met, read by the rules while they write the live record.
ObjectRecord seenScratch;

}  // namespace

const ObjectRecord& TakeSnapshot(int other) {
  // Every field but the hit list (4000 bytes that the rules read live).
  const ObjectRecord& o = gs.objects[other];
  const char* from = reinterpret_cast<const char*>(&o);
  char* to = reinterpret_cast<char*>(&seenScratch);
  size_t listStart = size_t(reinterpret_cast<const char*>(o.hitList) - from);
  size_t listEnd = listStart + sizeof o.hitList;
  std::memcpy(to, from, listStart);
  std::memcpy(to + listEnd, from + listEnd, sizeof(ObjectRecord) - listEnd);
  return seenScratch;
}

namespace {}  // namespace

bool OwnedByEnemy(const ObjectRecord& o) { return IsEnemyBody(o.ownerType); }

bool AttackHasStruck(int attackIndex, int target) {
  if (!ValidObject(attackIndex) || !ValidObject(target)) return false;
  const ObjectRecord& attack = gs.objects[attackIndex];
  if (attack.hitList[target]) return true;
  return attack.variant == 3 && ValidObject(attack.ownerIndex) &&
         gs.objects[attack.ownerIndex].hitList[target];
}

int ContactTest(int self, int i) {
  if (!ValidObject(self) || !ValidObject(i) || i == self) return -1;
  const ObjectRecord& s = gs.objects[self];
  const ObjectRecord& o = gs.objects[i];
  if (o.age == -1 || NeverTouches(o.type)) return -1;
  if (!WithinBox(s, o)) return -1;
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
  if (ContactPassStart start = HooksOf(s.type).contactPassStart) start(self);
  for (int i = 0; i <= gs.objectHighIndex; ++i) {
    // Records are kilobytes apart, too far for the hardware to see the
    // stride: fetch the fields of the test a few records ahead.
    if (i + PREFETCH_AHEAD <= gs.objectHighIndex) {
      const ObjectRecord& ahead = gs.objects[i + PREFETCH_AHEAD];
      __builtin_prefetch(&ahead.age);
      __builtin_prefetch(&ahead.radius);
    }
    if (s.type == -1) return;  // removed by its own contact (a trigger)
    const ObjectRecord& candidate = gs.objects[i];
    if (!WithinBox(s, candidate) || ContactTest(self, i) == -1) continue;
    const ObjectRecord& other = gs.objects[i];
    if (other.age < 0 || (other.type != PLAYER && other.hp <= 0)) continue;
    const ObjectRecord& seen = TakeSnapshot(i);
    if ((s.type == OFFSET_FIELD && s.variant == 1) || s.reflected == 1)
      CounterContact(self, i, seen);
    if (ContactRule rule = HooksOf(s.type).contactRule) rule(self, i, seen);
  }
}
