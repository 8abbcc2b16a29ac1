// Shots: enemy bullets and the boss's light and heavy barrage shots,
// flying straight or homing, until they strike, leave or expire.
#include <algorithm>
#include <cmath>

#include "characters/attacks.h"
#include "characters/enemies_common.h"
#include "characters/object_types.h"
#include "field/map_collision.h"
#include "frame/game_state.h"
#include "objects/contact.h"
#include "objects/motion.h"
#include "objects/object_pool.h"

namespace {

// Counted down in auxFloat once per update after the set-up; 0 still passes the test at the end,
// so the shot expires on the 601st.
constexpr float LIFETIME = 600.0f;
// Velocity gained per frame toward the target; with the 4.0 limit on each axis, a diagonal chase
// can reach about 5.7.
constexpr float HOMING_PULL = 0.3f;
constexpr float HOMING_MAX = 4.0f;
constexpr float OFF_SCREEN = 1000.0f;

void InitShot(ObjectRecord& s) {
  s.scale = 0.0f;
  s.rotation = 0.0f;
  // The launch speed arrives in param2 and the heading, in radians, in param3; the speed moves to
  // its own field and param2 is cleared.
  s.speed = s.param2;
  s.param2 = 0.0f;
  s.frameBase = 0;
  s.radius = 12;
  s.frame = 0;
  s.drawMode = 6;
  s.blendParam = 255;
  s.tintR = 255;
  s.tintG = 255;
  s.tintB = 250;
  s.knockPower = 0.7f;
  s.hpMax = s.hp = 2;
  s.sortY = s.y + 16.0f;
  s.action = 0;
  s.damage = 3;
  s.angle = s.param3;
  s.vx = std::cos(s.angle) * s.speed;
  s.vy = std::sin(s.angle) * s.speed;
  s.cullMargin = 64;
  s.workD = 2;
  s.auxFlag = 1;
  s.auxFloat = LIFETIME;
  s.age = 0;
}

// The red throb of the enemy shot and the heavy boss shot.
void RedThrob(ObjectRecord& s, int k) {
  s.drawMode = 6;
  // With k running from 0 to 16, green falls from 255 to 15 and blue from 250 to 10, then both
  // jump back.
  s.tintR = 255;
  s.tintG = (17 - k) * 15;
  s.tintB = 250 - 15 * k;
}

void ShotLook(ObjectRecord& s) {
  const int k = s.age % 17;
  const float age = static_cast<float>(s.age);
  switch (static_cast<int>(s.param4)) {
    case 1:
      s.frame = 17;
      s.rotation = s.angle + PI_F / 2.0f;
      s.drawMode = 4;
      s.tintR = (17 - k) * 15;
      s.tintG = 255 - (s.age % 6) * 15;
      s.tintB = 255;
      break;
    case 2:
      s.frame = 18;
      s.rotation = age * 0.05f * s.speed * 0.25f * PI_F;
      RedThrob(s, k);
      break;
    default:
      if (s.param1 != 0.0f) {
        s.frame = 22;
        s.rotation = age * 0.2f * PI_F;
      } else {
        s.frame = 15;
        s.rotation = age * 0.05f * PI_F;
      }
      RedThrob(s, k);
      break;
  }
}

bool FarOffScreen(const ObjectRecord& s) {
  // The bounds reach 1384 pixels above and below cameraY and 1512 to either side of cameraX.
  return s.y < gs.cameraY - 384.0f - OFF_SCREEN || s.y > gs.cameraY + 384.0f + OFF_SCREEN ||
         s.x < gs.cameraX - 512.0f - OFF_SCREEN || s.x > gs.cameraX + 512.0f + OFF_SCREEN;
}

}  // namespace

void SteerShot(int shot) {
  ObjectRecord* p = LiveObject(shot);
  // A held or thrown-back shot is left alone, so its old heading cannot overwrite the motion it
  // has been given since.
  if (p == nullptr || p->held || p->reflected) return;
  ObjectRecord& s = *p;
  switch (static_cast<int>(s.param1)) {
    case 0:
      s.vx = std::cos(s.angle) * s.speed;
      s.vy = std::sin(s.angle) * s.speed;
      break;
    case 1: {
      // A homing shot keeps its launch velocity through ages 0 to 30 and turns only after that.
      if (s.age <= 30) break;
      const ObjectRecord* target = Companion();
      if (target == nullptr) target = LiveObject(gs.playerIndex);
      if (target == nullptr) break;
      const float theta = std::atan2(target->y - s.y, target->x - s.x);
      s.vx = std::clamp(s.vx + std::cos(theta) * HOMING_PULL, -HOMING_MAX, HOMING_MAX);
      s.vy = std::clamp(s.vy + std::sin(theta) * HOMING_PULL, -HOMING_MAX, HOMING_MAX);
      break;
    }
    default: break;
  }
}

void UpdateShot(int object) {
  ObjectRecord& s = gs.objects[object];
  if (s.age == -1) {
    InitShot(s);
    return;
  }
  ShotLook(s);
  SteerShot(object);
  // It grows in to full size; a thrown-back shot keeps its doubled size.
  if (s.scale < 1.0f) s.scale = std::min(s.scale + 0.08f, 1.0f);
  if (s.held) {
    s.rotation = static_cast<float>(s.age) * 0.1f * PI_F;
    s.drawX = s.x + static_cast<float>(s.workD);
    // The sign flips on even ages, so a held shot trembles two pixels to each side in the picture
    // while x itself stays true.
    if (s.age % 2 == 0) s.workD = -s.workD;
    s.drawMode = 6;
    s.tintR = 155;
    s.tintG = 155;
    s.tintB = 150;
    OrbitWithTornado(object);
  } else {
    s.drawX = s.x;
  }
  s.drawY = s.y;
  ResolveContacts(object);
  if (s.type != ENEMY_ATTACK) return;  // removed by a contact rule
  CollideWithMap(object);
  // Tested again after the map step: going on would age and move a slot that no longer holds a
  // shot.
  if (s.type != ENEMY_ATTACK) return;
  // Zeroing hp leaves the removal to the single test at the end of the update.
  if (FarOffScreen(s) || s.action == 1) s.hp = 0;
  s.age += 1;
  s.x += s.vx;
  s.y += s.vy;
  s.sortY = s.y + 1024.0f;
  s.auxFloat -= 1.0f;
  if (s.hp <= 0 || s.auxFloat < 0.0f) ResetObject(object);
}
