// The ant's slash: an invisible parent and a fan of nine blades sweeping
// outward from it; only the middle blade is drawn.
#include <cmath>

#include "characters/attacks.h"
#include "characters/enemies_common.h"
#include "characters/object_types.h"
#include "frame/game_state.h"
#include "objects/geometry.h"
#include "objects/object_pool.h"

namespace {

constexpr int BLADES = 9;
// Degrees from the parent's heading. The zero must stay first: blade number 0 is the middle one,
// the one UpdateBlade gives a cell.
constexpr int BLADE_OFFSETS[BLADES] = {0, 45, -45, 22, -22, -11, 11, -33, 33};
constexpr int AGE_WRAP = 89999;
// A parent whose blades never came (a full pool) goes after this many frames.
constexpr int PARENT_LIFETIME = 30;

// A blade knows its parent only by slot number, and a sibling may have freed that slot already, so
// the slot's contents are checked before it is reset.
bool IsSlashParent(int index) {
  const ObjectRecord* p = LiveObject(index);
  return p != nullptr && p->type == ENEMY_ATTACK && p->variant == 3 && p->param4 == 1.0f;
}

void UpdateParent(int index, ObjectRecord& a) {
  if (a.age == -1) {
    a.hp = 1;
    PlaySoundEffect(SE_AT_SLASH);
    a.frame = -1;
    const int base = static_cast<int>(DirToDegrees(a.dir));
    for (int k = 0; k < BLADES; ++k) {
      int heading = (base + BLADE_OFFSETS[k]) % 360;
      // The remainder keeps the sign of its left side: base 10 with offset -45 gives -35, which
      // becomes 325.
      if (heading < 0) heading += 360;
      SpawnObject(ENEMY_ATTACK, 3, a.x, a.y, heading, a.ownerType, a.param1, static_cast<float>(k),
                  -1.0f, -1.0f, index, a.spawnTag, 0.0f);
    }
    a.age = 0;
    return;
  }
  a.age += 1;
  if (a.hp <= 0 || a.age > PARENT_LIFETIME) ResetObject(index);
}

void InitBlade(ObjectRecord& a) {
  a.hp = 1;
  a.vx = a.vy = 0.0f;
  a.frame = -1;
  a.frameBase = 0;
  a.cullMargin = 96;
  a.drawMode = 6;
  a.radius = 30;
  a.tintR = 255;
  a.tintG = 255;
  a.tintB = 250;
  a.blendParam = 255;
  a.action = 0;
  a.damage = 2;
  // A power of 500 gives 20 pixels per frame.
  a.speed = a.param1 / 25.0f;
  a.knockPower = 1.4f;
  a.rotation = static_cast<float>(a.dir) * PI_F / 180.0f;
  // Blades are spawned at the parent's position and start 50 pixels out.
  a.x -= std::cos(a.rotation) * 50.0f;
  a.y -= std::sin(a.rotation) * 50.0f;
  // The velocity has the same sign as the starting offset, so each blade goes on along its own ray
  // away from the parent.
  a.vx = -std::cos(a.rotation) * a.speed;
  a.vy = -std::sin(a.rotation) * a.speed;
  a.sortY = a.y;
  a.scale = 1.0f;
  a.age = 0;
}

void UpdateBlade(int index, ObjectRecord& a) {
  if (a.age == -1) {
    InitBlade(a);
    return;
  }
  if (a.hp <= 0) {
    ResetObject(index);
    return;
  }
  const float power = a.param1;
  // The other eight blades keep frame -1 from their set-up.
  if (a.param2 == 0.0f) {
    a.scale = 1.0f + power * 0.0013f;
    a.frame = power >= 500.0f ? 9 : 8;
  }
  a.prevX = a.x;
  a.prevY = a.y;
  a.age = a.age >= AGE_WRAP ? 0 : a.age + 1;
  a.x += a.vx;
  a.y += a.vy;
  a.drawX = a.x;
  a.drawY = a.y;
  a.sortY = a.y;
  // Stronger slashes live slightly longer: power 500 gives a limit of 7, so the blade ends on its
  // eighth move. The first blade to expire also frees the parent.
  if (static_cast<float>(a.age) > power / 500.0f + 6.0f) {
    const int parent = a.ownerIndex;
    ResetObject(index);
    if (IsSlashParent(parent)) ResetObject(parent);
  }
}

}  // namespace

void UpdateSlash(int object) {
  ObjectRecord& a = gs.objects[object];
  if (a.param4 == 1.0f)
    UpdateParent(object, a);
  else
    UpdateBlade(object, a);
}
