// Type 10 and 24 dispatch, and the two short-lived attacks: the body
// contact around a charging or rolling enemy and the suit's heavy blow.
#include "characters/attacks.h"
#include "characters/behaviours.h"
#include "characters/enemies_common.h"
#include "characters/object_types.h"
#include "characters/type_descriptors.h"
#include "frame/game_state.h"
#include "objects/object_pool.h"

namespace {

// Lives for two updates: the first sets the fields and leaves age at 0, the second refreshes the
// position and frees the slot. frame stays -1 throughout, so no cell of the sheet is chosen.
void UpdateBodyContact(int index, ObjectRecord& a) {
  if (a.age == -1) {
    a.hp = 1;
    a.frameBase = 0;
    // The cast drops the fraction: a param2 of 30.5 gives a radius of 45.
    a.radius = static_cast<int>(a.param2 + 15.0f);
    a.frame = -1;
    a.rotation = 0.0f;
    a.vx = a.vy = 0.0f;
    a.action = 0;
    a.damage = 2;
    a.knockPower = 1.0f;
    a.sortY = a.y;
    a.scale = 1.0f;
    a.blendParam = 100;
    a.drawMode = 0;
    a.drawX = a.x;
    a.drawY = a.y;
    a.age = 0;
    return;
  }
  a.frame = -1;
  a.sortY = a.y;
  a.age += 1;
  a.drawX = a.x;
  a.drawY = a.y;
  ResetObject(index);
}

void UpdateHeavyBlow(int index, ObjectRecord& a) {
  if (a.age == -1) {
    a.rotation = 0.0f;
    a.frameBase = 0;
    a.vx = a.vy = 0.0f;
    a.drawMode = 0;
    a.age = 0;
    a.action = 0;
    a.knockPower = 1.0f;
    a.scale = 1.0f;
    a.radius = 80;
    a.frame = -2;
    a.blendParam = 100;
    a.hp = 1;
    a.damage = 2;
    // Without a live owner the blow stays where it was spawned, and the 20 pixel offset below
    // still applies.
    if (const ObjectRecord* owner = LiveObject(a.ownerIndex)) {
      a.x = owner->x;
      a.y = owner->y;
    }
    a.y += 20.0f;  // at the owner's feet
    a.sortY = a.y;
    a.drawX = a.x;
    a.drawY = a.y;
    StartShake(2, 3.0f, 3.0f, 1, 2, 0.2f);
    PlaySoundEffect(SE_JUMP_FALL);
    return;
  }
  // Lets the blow end early once something else has taken its single hit point.
  if (a.hp <= 0) {
    ResetObject(index);
    return;
  }
  // Ages 0 to 5 show cell 19 and ages 6 to 9 show cell 20.
  a.frame = a.age <= 5 ? 19 : 20;
  // Read before age goes up, so the update at age 9 is the tenth after the set-up and the last
  // one. The slot must not be used after the reset.
  const bool last = a.age >= 9;
  a.age += 1;
  if (last) ResetObject(index);
}

}  // namespace

void UpdateAttack(int object) {
  ObjectRecord* p = LiveObject(object);
  if (p == nullptr) return;
  if (p->type == GAS_CLOUD) {
    UpdateGasCloud(object);
    return;
  }
  if (p->type != ENEMY_ATTACK) return;
  switch (p->variant) {
    case 3: UpdateSlash(object); break;
    case 5: UpdateShot(object); break;
    case 6: UpdateBodyContact(object, *p); break;
    case 7: UpdateHeavyBlow(object, *p); break;
    default: break;
  }
}

const TypeDescriptor ENEMY_ATTACK_TYPE = {
    .type = ENEMY_ATTACK,
    .name = "ENEMY_ATTACK",
    .sheet = {"./mydat/pict/エフェクト/attack4.png", 24, 8, 3, 192, 192}};
