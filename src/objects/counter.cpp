// The counter: what the reflect field and reflected objects do to enemy
// attacks, enemy bodies, captured balls and the boss.
#include <cmath>

#include "frame/kit.h"
#include "frame/sounds.h"
#include "objects/boss_assist.h"
#include "objects/contact.h"
#include "objects/contact_internal.h"
#include "objects/counter_miss.h"
#include "objects/effect_pool.h"
#include "objects/geometry.h"
#include "objects/object_pool.h"
#include "objects/object_type.h"
#include "objects/sparks.h"
#include "objects/type_hooks.h"

namespace {

void EnergyBurst(float x, float y, int ownerType) {
  for (int i = 0; i < 15; ++i)
    SpawnEffect(18, 0, x, y, -1, ownerType, 5.0f, -1.0f, -1.0f, -1.0f, -1);
}

// The flag goes on the owner of self, not on self; an object without a valid owner marks nobody.
void MarkCountered(int self) {
  const ObjectRecord& s = gs.objects[self];
  if (ValidObject(s.ownerIndex)) gs.objects[s.ownerIndex].attackCountered = 1;
}

// Ends an attack by setting its hp to 0, after which ResolveContacts passes over it. Positions and
// variant come from the snapshot, while hit lists are written to the live records because the
// snapshot has none.
void CancelAttack(int self, int attack, const ObjectRecord& seen) {
  ObjectRecord& s = gs.objects[self];
  bool field = s.type == OFFSET_FIELD;
  EnergyBurst(seen.x, seen.y, -1);
  PlaySoundEffect(SE_OFFSET_JUST);
  StartShake(2, 5.0f, 5.0f, 1, 2, 0.2f);
  // A stop of n holds n + 1 frames, so a field freezes play for three frames and a reflected
  // object for two.
  gs.hitStopFrames = field ? 2 : 1;
  MarkCountered(self);
  // AttackHasStruck also looks in the owner's hit list for variant 3. Marking the owner therefore
  // makes other variant 3 attacks of the same owner count as having struck self, and
  // CounterContact leaves them alone.
  if (seen.variant == 3) {
    int parent = s.param4 == 1.0f ? attack : seen.ownerIndex;
    if (ValidObject(parent)) {
      gs.objects[parent].hitList[self] = 1;
      if (field) ExemptAllies(parent);
    }
  }
  gs.objects[attack].hitList[self] = 1;
  if (field) ExemptAllies(attack);
  gs.objects[attack].hp = 0;
}

void StunBoss(int boss) {
  ObjectRecord& b = gs.objects[boss];
  StrikeWithSpark(BossCounterDamage(), boss, 15.0f);
  counterMissNote = {};
  b.workH = 100;
  EnergyBurst(b.x, b.y, BOSS);
  PlaySoundEffect(SE_CRASH_METAL);
  StartShake(3, 20.0f, 20.0f, 2, 3, 0.5f);
  gs.hitStopFrames = 2;
  b.auxD = 0.0f;
  b.auxB = 1.0f;
  b.action = 6;
  // While guard is 3, CounterBody answers further reflected objects with a deflect spark instead
  // of another stun and more damage.
  b.guard = 3;
  b.reflected = 0;
}

bool InFlingState(int auxInt10) { return auxInt10 >= 2 && auxInt10 <= 4; }

// The order of the cases matters: the boss is settled first whatever self is, then self is sorted
// into field, launched body, rock shard and the rest.
void CounterBody(int self, int other, const ObjectRecord& seen) {
  ObjectRecord& s = gs.objects[self];
  if (seen.type == BOSS) {
    if (s.type == OFFSET_FIELD) {
      // Contact can last many frames; the hit list limits the spark to one per field.
      if (!s.hitList[other]) {
        SpawnDeflectSpark(other, self, 15.0f);
        s.hitList[other] = 1;
      }
      return;
    }
    if (seen.guard == 0 || seen.guard == 3) {
      if (seen.guard == 0) {
        StunBoss(other);
      } else {
        SpawnDeflectSpark(other, self, 15.0f);
      }
      // Guards 0 and 3 both use up the object. With any other guard it flies on unchanged.
      s.hp = 0;
    }
    return;
  }
  if (s.type == OFFSET_FIELD) {
    // A body whose owner this field has already struck is not flung. The hit list is marked below
    // even when no fling follows, so a body gets one chance per field: one first touched with
    // auxInt10 at 0 is not flung if it turns 2 later.
    bool struckItsTarget = ValidObject(seen.ownerIndex) && s.hitList[seen.ownerIndex];
    if (!s.hitList[other] && seen.auxInt10 == 2 && !struckItsTarget) FlingObject(self, other);
    s.hitList[other] = 1;
  } else if (s.launched) {
    if (!s.hitList[other] && InFlingState(seen.auxInt10) && s.reflected) {
      // This must come before reflected is cleared, since FlingObject refuses a self that is
      // neither a field nor reflected. Clearing it then stops the counter pass for self, so one
      // launch passes on to one body.
      FlingObject(self, other);
      s.vx = s.vy = 0.0f;
      s.reflected = 0;
    }
  } else if (s.type == ROCK_SHARD) {
    // Unlike the case below, a shard keeps its hp and can go on to hit more bodies.
    if (seen.guard == 0)
      KillWithSpark(other, 10.0f);
    else if (seen.guard == 3)
      SpawnDeflectSpark(other, self, 10.0f);
  } else if (InFlingState(seen.auxInt10)) {
    if (seen.guard == 0)
      KillWithSpark(other, 10.0f);
    else if (seen.guard == 3)
      SpawnDeflectSpark(other, other, 10.0f);
    s.hp = 0;
  }
}

// Beyond this a throw that misses is called too far rather than off aim:
// the boss's body then covers only a few degrees of the turn.
constexpr float COUNTER_NEAR = 300.0f;

// Tells at the throw why it will not stun the boss: the guard is still up,
// or the heading passes beside its body.
void JudgeThrowAtBoss(const ObjectRecord& t, float heading) {
  if (!BossFightOn()) return;
  const ObjectRecord& b = gs.objects[gs.bossIndex];
  const float dx = b.x - t.x, dy = b.y - t.y;
  // Splits the way to the boss into a part along the heading and a part across it. With heading 0,
  // dx 200 and dy 30, along is 200 and beside is 30; radii of 40 and 8 allow less than 56, so the
  // throw is on line.
  const float along = dx * std::cos(heading) + dy * std::sin(heading);
  const float beside = std::fabs(dx * std::sin(heading) - dy * std::cos(heading));
  const bool onLine = along > 0.0f && beside < static_cast<float>(b.radius + 2 * t.radius);
  // While it is stunned every shot passes harmlessly: nothing to explain.
  if (b.action == BOSS_STUNNED) return;
  if (onLine && b.guard == 0) {
    counterMissNote = {};
    // The boss's age serves as a time stamp: while it is unchanged, a second throw that misses
    // leaves no note. A miss judged before the true throw is wiped by the reset above.
    counterMissNote.trueThrowAge = b.age;
  } else if (b.age == counterMissNote.trueThrowAge) {
    return;  // a stray shot beside one that flies true
  } else if (!onLine) {
    // An offset of 240 and 200 is about 312 away and counts as too far; 180 and 240 is exactly 300
    // and counts as off aim.
    NoteCounterMiss(std::sqrt(dx * dx + dy * dy) > COUNTER_NEAR ? MISS_TOO_FAR : MISS_OFF_AIM);
  } else {
    NoteCounterMiss(MISS_GUARDED);
  }
}

// Speed, heading, hit stop and side change shared by shots and balls.
void ThrowBack(int thrown, int self, float heading, int hitStop) {
  ObjectRecord& t = gs.objects[thrown];
  const ObjectRecord& s = gs.objects[self];
  JudgeThrowAtBoss(t, heading);
  t.vx = std::cos(heading) * 20.0f;
  t.vy = std::sin(heading) * 20.0f;
  gs.hitStopFrames = hitStop;
  t.damage = 4;
  t.ownerType = 0;
  t.ownerIndex = gs.playerIndex;
  t.scale *= 2.0f;
  // From now on ResolveContacts runs the counter pass for the thrown object itself, and
  // CounterContact no longer throws back a ball that carries this flag, so its scale is not
  // doubled again.
  t.reflected = 1;
  StartShake(2, 6.0f, 6.0f, 1, 2, 0.2f);
  PlaySoundEffect(SE_SHOOT_REFRECT);
  if (s.type == OFFSET_FIELD && s.variant == 1) MarkCountered(self);
}

}  // namespace

void CounterContact(int self, int other, const ObjectRecord& seen) {
  // The hit list is read live here, so an attack that has already struck self can no longer be
  // countered.
  bool enemyAttack =
      seen.type == ENEMY_ATTACK && OwnedByEnemy(seen) && !AttackHasStruck(other, self);
  bool gas = seen.type == GAS_CLOUD && seen.variant == 0 && seen.action == 0;
  if (enemyAttack || gas) {
    bool returnable = seen.type == ENEMY_ATTACK && seen.variant == 5 &&
                      (seen.param4 == 0.0f || seen.param4 == 2.0f);
    // Variant 5 with param4 at 0 or 2 is sent back, variant 6 gets no answer at all, and every
    // other attack, like the gas, is cancelled.
    if (returnable)
      ThrowBackShot(other, self);
    else if (!(seen.type == ENEMY_ATTACK && seen.variant == 6))
      CancelAttack(self, other, seen);
  } else if (IsEnemyOrMushroom(seen.type)) {
    CounterBody(self, other, seen);
  } else if (seen.type == CAPTURED_BALL && !seen.reflected) {
    ThrowBackBall(other, self);
  }
}

void ThrowBackShot(int shotIndex, int self) {
  if (!ValidObject(shotIndex) || !ValidObject(self)) return;
  ObjectRecord& shot = gs.objects[shotIndex];
  const ObjectRecord& s = gs.objects[self];
  shot.speed = 20.0f;
  // The heading runs from self to the shot, so it flies straight away from self: self at (100,
  // 100) and the shot at (130, 100) give heading 0 and a velocity of (20, 0).
  ThrowBack(shotIndex, self, std::atan2(shot.y - s.y, shot.x - s.x), 2);
}

void ThrowBackBall(int ballIndex, int self) {
  if (!ValidObject(ballIndex) || !ValidObject(self)) return;
  const ObjectRecord& ball = gs.objects[ballIndex];
  bool field = gs.objects[self].type == OFFSET_FIELD;
  ThrowBackAim aim = HooksOf(ball.type).throwBackAim;
  // A field, or a ball type without an aim hook, uses the ball's own angle. The added half turn
  // reverses it: angle 0 leaves with vx -20.
  float theta = field || !aim ? ball.angle : aim(ballIndex, self);
  ThrowBack(ballIndex, self, theta + PI_F, field ? 2 : 1);
}

void FlingObject(int self, int otherIndex) {
  if (!ValidObject(self) || !ValidObject(otherIndex)) return;
  const ObjectRecord& s = gs.objects[self];
  ObjectRecord& o = gs.objects[otherIndex];
  bool field = s.type == OFFSET_FIELD;
  // A field flings only bodies with auxFlag3 set; any other self must be reflected.
  if (!((field && o.auxFlag3) || s.reflected)) return;
  // The cast drops the fraction: a knockPower of 15 gives 7, not 7.5. Theta points from the body
  // to self, hence the minus signs that drive it away.
  int k = int(o.knockPower * 0.5f);
  float theta = std::atan2(s.y - o.y, s.x - o.x);
  o.vx = o.launchVX = -std::cos(theta) * float(k);
  o.vy = o.launchVY = -std::sin(theta) * float(k);
  o.reflected = 1;
  // This variant stays where it is: it becomes variant 0, its velocity is zeroed again, and a rock
  // shard flies off in its place at speed 10.
  if (o.type == SUIT && o.variant == 1) {
    o.variant = 0;
    o.action = 1;
    o.auxD = 0.0f;
    o.vx = o.vy = 0.0f;
    o.workI = 0;
    o.guard = 2;
    float phi = std::atan2(s.y - o.y, s.x - o.x);
    SpawnObject(ROCK_SHARD, 2, o.x, o.y, 0, s.type, 1.0f, -std::cos(phi) * 10.0f,
                -std::sin(phi) * 10.0f, -1.0f, self, -1, 0.0f);
  } else {
    ReleaseCarriedCompanion(otherIndex);
    o.launched = 1;
    o.launchFrames = 10;
    o.workH = 20;
    PlaySoundEffect(SE_SLIP);
  }
  o.auxD = 0.0f;
  o.action = 1;
  o.gaugeB = o.gaugeC;
  if (field) MarkCountered(self);
}
