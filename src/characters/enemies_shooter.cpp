// The shooter (type 4): aims at the player, winds up and fires a volley.
#include <cmath>

#include "characters/contact_rules.h"
#include "characters/enemies.h"
#include "characters/enemies_brains.h"
#include "characters/enemies_common.h"
#include "characters/object_types.h"
#include "characters/type_descriptors.h"
#include "frame/game_state.h"
#include "objects/contact.h"
#include "objects/geometry.h"
#include "objects/object_pool.h"

namespace {

void FireShot(int index, ObjectRecord& e) {
  PlaySoundEffect(SE_AT_SHOT);
  // The shot leaves along the angle the shooter has at this moment, so any aiming must be done
  // before the call.
  SpawnObject(ENEMY_ATTACK, 5, e.x, e.y, e.dir, SHOOTER, 0.0f, 4.0f, e.angle, 0.0f, index, -1,
              0.0f);
}

// Variant 3 keeps its distance from the player.
void KeepDistance(int index, ObjectRecord& e) {
  const ObjectRecord* p = LiveObject(gs.playerIndex);
  if (p == nullptr) return;
  const float radii = static_cast<float>(e.radius + p->radius);
  const float d = DistanceBetween(index, gs.playerIndex);
  const float reach = static_cast<float>(e.gaugeC) + radii;
  // With gaugeC at 240 and the radii added to each limit, it advances from above 240 up to 400,
  // stands between 200 and 240, and backs off at 200 or less. The gap keeps it from jittering at a
  // single border.
  if (reach < d && d <= 400.0f + radii) {
    // The facing is frozen during wind-up and volley, so it then advances along the old angle.
    if (e.action != 2 && e.action != 4) FaceObject(index, gs.playerIndex);
    e.vx = std::cos(e.angle) * e.speed;
    e.vy = std::sin(e.angle) * e.speed;
  } else if (d <= 200.0f + radii) {
    e.vx = -std::cos(e.angle) * e.speed;
    e.vy = -std::sin(e.angle) * e.speed;
  }
}

void Aim(int index, ObjectRecord& e) {
  e.auxD += 1.0f;
  const bool inReach = WithinReach(gs.playerIndex, index, static_cast<float>(e.gaugeC));
  if (e.variant == 2) {
    // For variant 2 the count keeps growing while the player is out of reach, so it may wind up on
    // the very frame the player comes in.
    if (e.auxD > 20.0f && inReach) {
      // It fires opposite to its facing: 90 degrees becomes 270, about 4.71 radians.
      e.angle = (DirToDegrees(e.dir) + 180.0f) * PI_F / 180.0f;
      e.action = 2;
      e.auxD = 0.0f;
      PlaySoundEffect(SE_READY_SHOT);
    }
    return;
  }
  if (inReach) FaceObject(index, gs.playerIndex);
  // The count restarts whether or not the player is in reach, so a missed chance costs another 61
  // frames.
  if (e.auxD > 60.0f) {
    if (inReach) {
      e.action = 2;
      PlaySoundEffect(SE_READY_SHOT);
    }
    e.auxD = 0.0f;
  }
}

// One frame of the volley; true when the volley ends this frame.
bool Volley(int index, ObjectRecord& e) {
  // auxD is 0 on the first frame of the volley and rises by one after each unfinished frame.
  // Variant 0 thus fires on 0, 7 and 14 and ends on 21.
  const int t = static_cast<int>(e.auxD);
  switch (e.variant) {
    case 0:
      if (t == 0 || t == 7 || t == 14) FireShot(index, e);
      return t >= 21;
    case 1: SpawnEnemyAttack(5, index, 0, 0.0f); return true;
    case 2:
    case 3:
    case 4:
      if (t == 0 || t == 10) {
        // Variants 3 and 4 aim again before each shot; variant 2 must keep the reversed angle from
        // Aim.
        if (e.variant != 2) FaceObject(index, gs.playerIndex);
        FireShot(index, e);
      }
      return t >= 20;
    default: return false;
  }
}

}  // namespace

void ShooterBrain(int index) {
  ObjectRecord& e = gs.objects[index];
  // Cleared before KeepDistance, which alone sets a velocity here, so the other variants stand
  // still.
  e.vx = e.vy = 0.0f;
  e.sortY = e.y + 30.0f;
  if (e.variant == 3) KeepDistance(index, e);
  switch (e.action) {
    case 0: Aim(index, e); break;
    case 2:
      e.auxD += 1.0f;
      WindUpFlash(index, static_cast<int>(e.auxD / 8.0f) % 2);
      // Counting from 0, the volley is prepared for 28 frames.
      if (e.auxD > 27.0f) {
        e.auxD = 0.0f;
        e.action = 4;
        ClearWindUpFlash(e);
      }
      break;
    case 4:
      if (Volley(index, e)) {
        e.action = 1;
        e.auxD = 0.0f;
      } else {
        e.auxD += 1.0f;
      }
      break;
    case 1: EnemyRecover(index); break;
    default: break;
  }
}

namespace {

constexpr EnemyStart SHOOTER_START = {
    .radius = 30, .hp = 10, .strikeReach = 650, .slot1 = 5, .frame = 0, .cullMargin = 701};

void StartShooter(int index) {
  ObjectRecord& e = gs.objects[index];
  if (e.variant == 2) e.gaugeC = e.gaugeD = 900;
  if (e.variant == 3) {
    e.gaugeC = e.gaugeD = 240;
    e.speed = 2.0f;
  }
}

}  // namespace

const TypeDescriptor SHOOTER_TYPE = {
    .type = SHOOTER,
    .name = "SHOOTER",
    .sheet = {"./mydat/pict/キャラ/ZakoShot2.png", 30, 10, 3, 112, 112},
    .enemyBody = true,
    .contactRule = EnemyContactRule,
    .start = &SHOOTER_START,
    .init = StartShooter,
    .decide = ShooterBrain,
    .animate = AnimateShooter,
    .depthOffset = 30.0f,
    .shadow = true};
