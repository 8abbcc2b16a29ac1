// The contact rules of the characters' types: pushes, blows, pickups and pulls.
#include "characters/contact_rules.h"

#include <cmath>

#include "frame/kit.h"
#include "frame/sounds.h"
#include "objects/contact.h"
#include "objects/contact_internal.h"
#include "objects/effect_pool.h"
#include "objects/geometry.h"
#include "objects/motion.h"
#include "objects/object_pool.h"
#include "objects/object_type.h"
#include "objects/sparks.h"
#include "objects/type_hooks.h"

namespace {

// Moves `mover` by `amount` along the unit vector from `from` to `mover`
// (no direction when they share a centre).
void MoveAlong(ObjectRecord& mover, float fromX, float fromY, float amount) {
  // A positive amount pushes mover away from the point and a negative one draws it closer, as the
  // tornado branch of EnemyRule does with -0.5.
  float dx = mover.x - fromX, dy = mover.y - fromY;
  float d = std::sqrt(dx * dx + dy * dy);
  if (d == 0.0f) return;
  mover.x += dx / d * amount;
  mover.y += dy / d * amount;
}

// Positive when the circles overlap: radii 12 and 20 at distance 25 give 7. It is negative when
// they are apart.
float Overlap(const ObjectRecord& a, const ObjectRecord& b) {
  return float(a.radius + b.radius) - Distance(a.x, a.y, b.x, b.y);
}

// self moves fully out of `seen`.
void PushFullyOut(int self, const ObjectRecord& seen) {
  ObjectRecord& s = gs.objects[self];
  MoveAlong(s, seen.x, seen.y, Overlap(s, seen));
}

void PlayerAgainstBody(int self, int other, const ObjectRecord& seen) {
  ObjectRecord& p = gs.objects[self];
  ObjectRecord& o = gs.objects[other];
  float overlap = Overlap(p, seen);
  // The player's centre is saved before either body moves. Otherwise the second push below would
  // start from the shifted player and could point a different way.
  float px = p.x, py = p.y;
  bool pushing = p.action == 1;
  // The boss is never moved. A shuttler yields only to a player whose action is 1; other enemies
  // then take the whole overlap too, and at other times share it, 4 each for an overlap of 8.
  if (seen.type == BOSS || (seen.type == SHUTTLER && !pushing)) {
    MoveAlong(p, seen.x, seen.y, overlap);
  } else if (seen.type == SHUTTLER || pushing) {
    MoveAlong(o, px, py, overlap);
  } else {
    MoveAlong(p, seen.x, seen.y, overlap / 2);
    MoveAlong(o, px, py, overlap / 2);
  }
}

void PlayerRule(int self, int other, const ObjectRecord& seen) {
  ObjectRecord& p = gs.objects[self];
  if (IsEnemyBody(seen.type)) {
    PlayerAgainstBody(self, other, seen);
  } else if (seen.type == ENEMY_ATTACK && OwnedByEnemy(seen) && !AttackHasStruck(other, self)) {
    // The guard stops only the damage; the attack itself is still set to action 1 below.
    if (p.guard == 0) ApplyDamage(other, 0, self, seen.damage);
    // The owner's slot is checked for type as well, since an attack can outlast its charger and
    // the slot may hold something else. Action 1 is the recovery step, and auxD is the clock
    // EnemyRecover counts, so it starts from 0.
    if (seen.variant == 6 && ValidObject(seen.ownerIndex) &&
        gs.objects[seen.ownerIndex].type == CHARGER) {
      gs.objects[seen.ownerIndex].action = 1;
      gs.objects[seen.ownerIndex].auxD = 0.0f;
    }
    gs.objects[other].action = 1;
  } else if (seen.type == ITEM && seen.action == 1) {
    switch (seen.variant) {
      case 3: HealObject(4, self); break;
      case 4: HealObject(8, self); break;
      case 5: HealObject(16, self); break;
      case 6: HealObject(5, gs.companionIndex); break;
      default: break;
    }
    // Any item in action 1 is used up on touch, even one whose variant has no case above.
    gs.objects[other].hp = 0;
  } else if (seen.type == THUTARI || seen.type == KABURI ||
             (seen.type == COMPANION && seen.emote != -1) ||
             (seen.type == MUSHROOM && seen.hp > 0)) {
    // These bodies do not give way, so the player takes the whole overlap. The companion blocks
    // only while an emote is set, and a mushroom only while it has hp.
    PushFullyOut(self, seen);
  }
}

void MushroomRule(int self, int other, const ObjectRecord& seen) {
  if (seen.type == ENEMY_ATTACK && seen.ownerType == 0 && !seen.reflected &&
      !AttackHasStruck(other, self)) {
    ObjectRecord& attack = gs.objects[other];
    // Only variant 1 is set to action 1 by the hit; other variants go on unchanged and rely on
    // hitList, which is indexed by object slot, not to strike this body again.
    if (seen.variant == 1) attack.action = 1;
    attack.hitList[self] = 1;
    ApplyDamage(other, MUSHROOM, self, seen.damage);
  } else if (seen.type == SHUTTLER && !seen.held) {
    ObjectRecord& shuttle = gs.objects[other];
    // The sign of speed carries the sense of travel, so 6 becomes -6, and the velocity is rebuilt
    // on one axis: vertical for dir 0, horizontal for dir 1.
    shuttle.speed = -seen.speed;
    if (seen.dir == 0)
      shuttle.vx = 0.0f, shuttle.vy = shuttle.speed;
    else if (seen.dir == 1)
      shuttle.vx = shuttle.speed, shuttle.vy = 0.0f;
  }
}

// The slow drift of an enemy away from another body.
void Drift(ObjectRecord& s, const ObjectRecord& seen, float divisor) {
  float d = Distance(s.x, s.y, seen.x, seen.y);
  if (d == 0.0f) return;
  // The step is the overlap divided by divisor, whatever the distance. With radii of 20 each at
  // distance 30 the overlap is 10, so divisor 300 moves s by about 0.03 per contact and bodies
  // part gradually.
  float push = float(seen.radius + s.radius - d) / d;
  if (s.x != float(int(seen.x))) s.x += push * (s.x - seen.x) / divisor;
  if (s.y != float(int(seen.y))) s.y += push * (s.y - seen.y) / divisor;
}

void EnemyRule(int self, int other, const ObjectRecord& seen) {
  ObjectRecord& s = gs.objects[self];
  if (IsEnemyBody(seen.type)) {
    Drift(s, seen, 300.0f);
    if (s.type == SHUTTLER && seen.type == SHUTTLER) {
      BounceShuttle(self);
      BounceShuttle(other);
    }
  } else if (seen.type == MUSHROOM) {
    if (s.type == SHUTTLER)
      BounceShuttle(self);
    else
      Drift(s, seen, 100.0f);
  } else if (seen.type == ENEMY_ATTACK && seen.ownerType == 0 && !seen.reflected &&
             !gs.objects[other].hitList[self] && s.guard != 1) {
    if (seen.variant == 1 && s.type != BOSS && s.action != 4) {
      // The product is cut to a whole number: an attack's 0.38 times the 20 set at start-up gives
      // 7. theta points at the attack, so subtracting pushes the enemy away from it.
      int k = int(seen.knockPower * s.knockPower);
      float theta = std::atan2(float(int(seen.y)) - s.y, float(int(seen.x)) - s.x);
      s.vx -= std::cos(theta) * float(k);
      s.vy -= std::sin(theta) * float(k);
    }
    // A struck enemy's reach widens to 900. EnemyRecover puts it back from gaugeB or gaugeD.
    if (s.type == ANT) s.gaugeA = 900;
    if (s.type == SHOOTER || s.type == CHARGER) s.gaugeC = 900;
    gs.objects[other].hitList[self] = 1;
    ApplyDamage(other, s.type, self, seen.damage);
    if (seen.variant == 1) gs.objects[other].action = 1;
  } else if (seen.type == TORNADO && s.guard <= 1) {
    MoveAlong(s, seen.x, seen.y, -0.5f);
    if (s.action != 6) {
      s.action = 1;
      s.auxD = 0.0f;
    }
    // UpdateEnemy clears held before each round of contacts, so it must be set again on every
    // frame of contact. One frame without it counts as release.
    s.held = 1;
    // marker stays at 5 once set, so continued contact does not spawn the effect again.
    if (s.marker == -1) {
      s.marker = 5;
      SpawnEffect(15, 5, s.x, s.y - 40.0f, 0, s.type, -1.0f, 2.0f, -1.0f, -1.0f, self);
    }
  }
}

void CompanionRule(int self, int other, const ObjectRecord& seen) {
  ObjectRecord& c = gs.objects[self];
  bool attack = seen.type == ENEMY_ATTACK && OwnedByEnemy(seen) && !AttackHasStruck(other, self) &&
                !seen.held;
  bool gas = seen.type == GAS_CLOUD && seen.variant == 0 && seen.action == 0;
  // With her guard up an attack is left wholly untouched, unlike the player's case. Setting a gas
  // cloud's action to 1 makes the test for action 0 fail, so one cloud hurts her once.
  if (c.guard == 0 && (attack || gas)) {
    gs.objects[other].action = 1;
    ApplyDamage(other, 1, self, seen.damage);
  } else if (IsEnemyBody(seen.type)) {
    PushFullyOut(self, seen);
  }
}

void BallRule(int self, int other, const ObjectRecord& seen) {
  ObjectRecord& b = gs.objects[self];
  if (seen.type == PLAYER) {
    if (b.reflected || seen.reflected) return;
    float px = float(int(seen.x)), py = float(int(seen.y));
    // The player counts at 0.6 of its radius. With radii 20 and 10 the ball settles at distance
    // 22: at 18 it is pushed out by 4, and beyond 22 the amount turns negative and draws it in.
    float overlap = float(seen.radius) * 0.6f + float(b.radius) - Distance(b.x, b.y, px, py);
    MoveAlong(b, px, py, overlap);
  } else if (seen.type == TORNADO) {
    if (!b.reflected) PullTowardTornado(self, other);
  } else if (seen.type == CAPTURED_BALL) {
    if (b.reflected || seen.reflected) return;
    float half = (0.6f * float(b.radius + seen.radius) - Distance(b.x, b.y, seen.x, seen.y)) / 2.0f;
    // b's centre is saved before it moves, so both balls are shifted along the same line, half the
    // overlap each.
    float bx = b.x, by = b.y;
    MoveAlong(b, seen.x, seen.y, half);
    MoveAlong(gs.objects[other], bx, by, half);
  }
}

void TornadoRule(int self, int other, const ObjectRecord& seen) {
  const ObjectRecord& t = gs.objects[self];
  if (seen.type == COMPANION && seen.action == COMPANION_PANICKING && !seen.carried) {
    // A panicking companion is drawn in more strongly than an item, 5.0 against 3.0, unless she is
    // already carried.
    PullObjectToward(self, other, 5.0f);
    if (t.age % 6 == 0) {
      int puffs = 1 + RandomInt(1);
      const ObjectRecord& c = gs.objects[other];
      for (int i = 0; i < puffs; ++i)
        SpawnEffect(22, 1, c.x, c.y, 0, t.type, -1.0f, -1.0f, -1.0f, -1.0f, self);
    }
  } else if (seen.type == ITEM) {
    PullObjectToward(self, other, 3.0f);
  }
}

void GasCloudRule(int self, int other, const ObjectRecord& seen) {
  // A cloud must be older than 15 frames before the tornado can draw it in; enemy shots of variant
  // 5 below have the same delay.
  if (seen.type == TORNADO && gs.objects[self].age > 15) PullTowardTornado(self, other);
}

void EnemyAttackRule(int self, int other, const ObjectRecord& seen) {
  const ObjectRecord& s = gs.objects[self];
  if (seen.type == TORNADO && s.variant == 5 && OwnedByEnemy(s) && s.age > 15 && !s.reflected)
    PullTowardTornado(self, other);
}

}  // namespace

void EnemyContactRule(int self, int other, const ObjectRecord& seen) {
  // hp is read afresh on each call, so an enemy brought to 0 by one contact ignores the contacts
  // after it.
  if (gs.objects[self].hp > 0) EnemyRule(self, other, seen);
}

void RegisterCharacterContactRules() {
  SetContactRule(PLAYER, PlayerRule);
  SetContactRule(MUSHROOM, MushroomRule);
  SetContactRule(COMPANION, CompanionRule);
  SetContactRule(GAS_CLOUD, GasCloudRule);
  SetContactRule(ENEMY_ATTACK, EnemyAttackRule);
  SetContactRule(CAPTURED_BALL, BallRule);
  SetContactRule(TORNADO, TornadoRule);
}
