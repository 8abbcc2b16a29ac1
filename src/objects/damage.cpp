// Damage reactions, sparks, healing, pulls and the enemies' attack spawns.
#include <algorithm>
#include <cmath>

#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/sounds.h"
#include "objects/contact.h"
#include "objects/effect_pool.h"
#include "objects/geometry.h"
#include "objects/object_pool.h"
#include "objects/object_type.h"
#include "objects/sparks.h"
#include "objects/type_hooks.h"

namespace {

// Upper limit used by HealObject for objects whose hp counts remaining health. The player's hp
// counts damage taken instead, so healing the player has a floor of 0 and no use for this cap.
constexpr int COMPANION_MAX_HP = 10;

float RandomTurn() { return float(RandomInt(10000)) / 10000.0f * 2.0f * PI_F; }

// The two angles are drawn independently, so the spark lands inside a square around the object and
// not on its circle: with radius 20 each axis shifts by up to 20 pixels, and a corner lies about
// 28 away.
void SparkNear(ObjectRecord& o, int object, float size) {
  float alpha = RandomTurn();
  float beta = RandomTurn();
  SpawnSpark(0, o.x - std::cos(alpha) * float(o.radius), o.y - std::cos(beta) * float(o.radius),
             size, object);
}

// Setting guard to 4 makes ApplyDamage ignore further hits and InvulnerabilityBlink return at
// once, so this state does not time out there. The damage count starts again from 0.
void BreakPlayerDown(ObjectRecord& p) {
  p.hp = 0;
  StartShake(2, 16.0f, 16.0f, 1, 3, 0.4f);
  PlaySoundEffect(SE_BREAK__);
  p.vx = p.vy = 0.0f;
  p.tintR = p.tintG = p.tintB = 255;
  p.blendParam = 255;
  p.guard = 4;
  p.action = 7;
  p.drawMode = 0;
  p.workE = p.workH = -1;
  p.workJ = 0;
}

void KnockPlayerBack(ObjectRecord& p, int player, const ObjectRecord& attacker) {
  // The hit is already in p.hp, so the throw grows with total damage. The division is on integers:
  // hp 50 gives 500 / 16 = 31, so 41. An attacker's knockPower of 0.5 then makes k 20, while 1.5
  // would make 61 and is capped at 50.
  p.knockPower = 10.0f + float(p.hp * 10 / 16);
  SpawnSpark(0, p.x, p.y, 8.0f, player);
  PlaySoundEffect(SE_DAMAGE_RUKA_HITO);
  int k = std::min(50, int(attacker.knockPower * p.knockPower));
  float theta = std::atan2(attacker.y - p.y, attacker.x - p.x);
  // theta points from the player to the attacker, so subtracting pushes the player away. The push
  // is added to the velocity the player already had.
  p.vx -= std::cos(theta) * float(k);
  p.vy -= std::sin(theta) * float(k);
  p.action = 5;
  // Further hits are ignored from here until InvulnerabilityBlink sets guard back to 0.
  p.guard = 1;
  p.param4 = 0.0f;
}

}  // namespace

// The victim's guard is judged first, then victimClass picks the reaction: 0 for the player, 1 for
// the companion, other values for the boss and enemies. An invalid attacker index cancels the hit,
// because its position and knockPower are read.
void ApplyDamage(int attackerIndex, int victimClass, int victim, int amount) {
  if (!ValidObject(attackerIndex) || !ValidObject(victim)) return;
  ObjectRecord& v = gs.objects[victim];
  const ObjectRecord& attacker = gs.objects[attackerIndex];
  // 0 and 2 let the hit through, 3 turns it into a deflect spark, and the remaining values drop it
  // silently.
  switch (v.guard) {
    case 1:
    case 4:
    case 5: return;
    case 3: SpawnDeflectSpark(attackerIndex, victim, 10.0f); return;
    case 0:
    case 2: break;
    default: return;
  }
  if (victimClass == 0) {
    // Player hp rises with damage, and reaching PLAYER_BREAK_DAMAGE exactly already breaks the
    // player down.
    v.hp += amount;
    if (v.hp >= PLAYER_BREAK_DAMAGE)
      BreakPlayerDown(v);
    else
      KnockPlayerBack(v, victim, attacker);
    return;
  }
  if (victimClass == 1) {
    // The amount is not passed on; the hook gets the attacker's position and decides what the hit
    // does. Without a hook nothing happens.
    if (HitReaction react = HooksOf(COMPANION).hitReaction) react(victim, attacker.x, attacker.y);
    return;
  }
  // A boss loses no hp on this path, even with its guard at 0 or 2.
  if (v.type == BOSS) {
    SpawnDeflectSpark(attackerIndex, victim, 10.0f);
    return;
  }
  PlaySoundEffect(SE_DAMAGE_ENEMY);
  SpawnEffect(26, 0, v.x, v.y, 0, v.type, float(amount), -1.0f, -1.0f, -1.0f, victim);
  v.workH = 20;
  StrikeWithSpark(amount, victim, v.type == MUSHROOM ? 10.0f : 5.0f);
}

void StrikeWithSpark(int amount, int object, float size) {
  if (!ValidObject(object)) return;
  ObjectRecord& o = gs.objects[object];
  // hp may fall below zero, and the object is not removed here.
  o.hp -= amount;
  SparkNear(o, object, size);
}

void KillWithSpark(int object, float size) {
  if (!ValidObject(object)) return;
  ObjectRecord& o = gs.objects[object];
  o.hp = 0;
  SparkNear(o, object, size);
}

void SpawnDeflectSpark(int otherIndex, int object, float size) {
  if (!ValidObject(otherIndex) || !ValidObject(object)) return;
  const ObjectRecord& o = gs.objects[object];
  const ObjectRecord& other = gs.objects[otherIndex];
  // The angle runs from the other object to this one, so stepping back by the radius gives the
  // edge facing the other. With the other at x 100, this one at x 200 on the same height and
  // radius 30, the spark appears at x 170.
  float theta = std::atan2(o.y - other.y, o.x - other.x);
  float r = float(o.radius);
  SpawnSpark(1, o.x - std::cos(theta) * r, o.y - std::sin(theta) * r, size, object);
  PlaySoundEffect(SE_REFLECT);
}

void HealObject(int amount, int object) {
  if (!ValidObject(object)) return;
  ObjectRecord& o = gs.objects[object];
  // Healing lowers the player's damage count but raises hp for other types: a player at 30 healed
  // by 40 ends at 0, a companion at 8 healed by 5 ends at 10.
  if (o.type == PLAYER) {
    o.hp = std::max(0, o.hp - amount);
    PlaySoundEffect(SE_HP_GET);
  } else {
    o.hp = std::min(COMPANION_MAX_HP, o.hp + amount);
    PlaySoundEffect(SE_HEART_GET);
  }
  for (int i = 0; i < 5; ++i)
    SpawnEffect(19, 0, o.x, o.y, 0, o.type, -1.0f, -1.0f, float(i), -1.0f, object);
  SpawnEffect(31, 1, o.x, o.y, 0, o.type, -1.0f, -1.0f, -1.0f, -1.0f, object);
  for (int i = 0; i < 4; ++i)
    SpawnEffect(31, 0, o.x, o.y, 0, o.type, -1.0f, float(i), -1.0f, -1.0f, object);
}

// Counts blinkTimer up to workB while the object is guarded, then drops the guard. It advances one
// step per call, so the length of the protection depends on being called once a frame.
void InvulnerabilityBlink(int object) {
  if (!ValidObject(object)) return;
  ObjectRecord& o = gs.objects[object];
  if (o.guard == 4) return;
  // While a fade runs the timer stands still, so the protection is not used up during it.
  if (o.guard > 0 && gs.fadeDirection == FADE_IDLE) {
    if (o.blinkTimer < o.workB) {
      o.drawMode = 6;
      o.tintR = o.tintG = o.tintB = 255;
      // A quarter turn per frame gives a four-frame cycle of about 150, 250, 150 and 50.
      o.blendParam = int((std::sin(float(o.age) * PI_F / 2.0f) + 1.0f) * 100.0f + 50.0f);
    } else {
      o.blinkTimer = 0;
      o.guard = 0;
    }
    // Objects other than the player can leave action 1 before the guard ends, when workA is
    // smaller than workB.
    if (o.type != PLAYER && o.action == 1 && o.blinkTimer > o.workA) o.action = 0;
    o.blinkTimer += 1;
  }
  // A separate test and not an else, so the call that drops the guard also restores plain drawing.
  if (o.guard == 0) {
    o.drawMode = 0;
    o.blendParam = 0;
  }
}

// Moves the position directly and leaves the velocity alone. The step is not limited to the
// distance: 3 pixels away with a step of 5 ends 2 pixels past the puller.
void PullObjectToward(int puller, int index, float step) {
  if (!ValidObject(puller) || !ValidObject(index)) return;
  const ObjectRecord& p = gs.objects[puller];
  ObjectRecord& o = gs.objects[index];
  float d = Distance(o.x, o.y, p.x, p.y);
  if (d == 0.0f) return;
  o.x += (p.x - o.x) / d * step;
  o.y += (p.y - o.y) / d * step;
}

void PullTowardTornado(int self, int tornado) {
  if (gs.playerIndex == -1 || !ValidObject(self) || !ValidObject(tornado)) return;
  ObjectRecord& o = gs.objects[self];
  const ObjectRecord& t = gs.objects[tornado];
  float d = Distance(o.x, o.y, t.x, t.y);
  // The pull weakens on approach and stops within radius + 50. With radius 20, a distance of 200
  // gives speed 5, and 70 or less gives 0.
  float speed = d <= float(o.radius + 50) ? 0.0f : std::max(d / 40.0f, 0.1f);
  o.held = 1;
  // At the same point there is no direction, and the division below would be by zero.
  if (d == 0.0f) {
    o.vx = o.vy = 0.0f;
    return;
  }
  o.vx = (t.x - o.x) / d * speed;
  o.vy = (t.y - o.y) / d * speed;
}

// Attacks start at the enemy's position and carry its slot as owner. Kinds 3, 6 and 7 also pass on
// its spawnTag, while kind 5 uses -1; an unlisted kind spawns nothing.
void SpawnEnemyAttack(int kind, int enemy, int aimMode, float value) {
  if (!ValidObject(enemy)) return;
  const ObjectRecord& e = gs.objects[enemy];
  auto spawn = [&](int variant, float p1, float p2, float p3, float p4, int tag) {
    SpawnObject(ENEMY_ATTACK, variant, e.x, e.y, e.dir, e.type, p1, p2, p3, p4, e.selfIndex, tag,
                0.0f);
  };
  switch (kind) {
    case 3: spawn(3, value, -1.0f, 0.0f, 1.0f, e.spawnTag); break;
    case 5:
      // Mode 0 fires three shots 30 degrees apart around the enemy's angle. Other modes fire one
      // shot along it, with mode 1 swapping the values of the first and last parameters.
      if (aimMode == 0) {
        for (float turn : {PI_F / 6.0f, 0.0f, -PI_F / 6.0f})
          spawn(5, 1.0f, 4.0f, e.angle + turn, 0.0f, -1);
      } else {
        spawn(5, aimMode == 1 ? 0.0f : 1.0f, 4.0f, e.angle, aimMode == 1 ? 0.0f : 1.0f, -1);
      }
      // Played once for the volley, not once per shot.
      PlaySoundEffect(SE_AT_SHOT);
      break;
    case 6:
    case 7: spawn(kind, value, float(e.radius), 0.0f, 0.0f, e.spawnTag); break;
    default: break;
  }
}
