// The frame every enemy body shares: start-up delay, initialisation, motion,
// the decision step, contacts, animation and death. What differs by type is
// in the type's descriptor.
#include "characters/enemies.h"

#include "characters/abilities.h"
#include "characters/behaviours.h"
#include "characters/boss.h"
#include "characters/enemies_common.h"
#include "characters/object_types.h"
#include "field/map_collision.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "objects/contact.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/geometry.h"
#include "objects/motion.h"
#include "objects/object_pool.h"
#include "objects/type_hooks.h"

namespace {

// Age goes back to 0 here, well before an int overflows. It must never reach -1 by itself, as that
// value means not yet initialised.
constexpr int AGE_WRAP = 99999999;

// The values of the type's descriptor, after the ones every enemy shares.
void ApplyStart(ObjectRecord& e, const EnemyStart& v, float depth) {
  e.radius = v.radius;
  e.hp = v.hp;
  e.speed = v.speed;
  // gaugeA and gaugeC are the working reaches, and gaugeB and gaugeD keep the normal values that
  // EnemyRecover restores. A negative value in the table leaves the pair as it was.
  if (v.reach >= 0) e.gaugeA = e.gaugeB = v.reach;
  if (v.strikeReach >= 0) e.gaugeC = e.gaugeD = v.strikeReach;
  e.slot1 = v.slot1;
  if (v.frame >= 0) e.frameBase = e.frame = v.frame;
  e.sortY = e.y + depth;
  e.cullMargin = v.cullMargin;
  e.knockPower = 20.0f;
  e.slotIndex = 0;
}

void InitEnemy(int index) {
  ObjectRecord& e = gs.objects[index];
  e.rotation = 0.0f;
  e.blinkTimer = 0;
  e.guard = 0;
  e.scale = 1.0f;
  e.action = 0;
  e.drawMode = 0;
  e.drawX = e.x;
  e.drawY = e.y;
  e.workH = -1;
  e.tintR = e.tintG = e.tintB = 255;
  e.blendParam = 255;
  e.workD = 5;
  e.auxInt10 = 2;
  // A reused slot keeps the previous occupant's timers; start them clean.
  e.auxD = 0.0f;
  e.workI = 0;
  e.explodeOnDeath = 1;
  const TypeDescriptor& type = DescriptorOf(e.type);
  // The order matters: shared values, then the table, then the type's own init, which may override
  // both. hpMax is copied last so that it takes in whatever init did to hp.
  if (type.start) ApplyStart(e, *type.start, type.depthOffset);
  if (type.init) type.init(index);
  if (type.shadow) SpawnShadow(index);
  // Leaving -1 marks the slot as initialised, so UpdateEnemy does not come here again.
  e.age = 0;
  e.hpMax = e.hp;
}

// The fling of the reflect field overrides whatever the behaviour chose.
void FlingMotion(ObjectRecord& e) {
  if (!e.launched) return;
  // With launchFrames at 3, three frames use the launch velocity and count as reflected; the
  // fourth stops the body and clears the fling.
  if (e.launchFrames >= 1) {
    e.vx = e.launchVX;
    e.vy = e.launchVY;
    e.reflected = 1;
    e.launchFrames -= 1;
  } else {
    e.launched = 0;
    e.launchVX = e.launchVY = 0.0f;
    e.launchFrames = 0;
    e.reflected = 0;
    e.vx = e.vy = 0.0f;
  }
}

void DecisionStep(int index) {
  ObjectRecord& e = gs.objects[index];
  // The plain look is restored every frame before the decision, so a behaviour must call
  // WindUpFlash in each frame it wants the tint.
  e.tintR = 255;
  e.tintG = 255;
  e.tintB = 250;
  e.blendParam = 250;
  e.drawMode = 0;
  // An enemy held by the tornado makes no decision of its own; CaptureStep runs in its place.
  if (e.held) {
    CaptureStep(index);
  } else {
    e.auxFlag3 = e.type == BOSS ? 0 : 1;
    if (ObjectUpdate decide = DescriptorOf(e.type).decide) decide(index);
  }
  FlingMotion(e);
}

void EnemyDeath(int index) {
  ObjectRecord& e = gs.objects[index];
  if (e.explodeOnDeath) {
    PlaySoundEffect(SE_ENEMY_BOMB);
    PlaySoundEffect(SE_DEAD_ENEMY);
    SpawnObject(EXPLOSION, 0, e.x, e.y, -1, e.type, 5.0f, -1.0f, -1.0f, -1.0f, -1, -1, 0.0f);
    StartShake(2, 8.0f, 8.0f, 1, 2, 0.2f);
    if (gs.stageNumber >= 4) DropItem(e.x, e.y, e.type);
    for (int k = 0; k < 4; ++k)
      SpawnEffect(EFFECT_ENERGY, 1, e.x, e.y, -1, e.type, 20.0f, -1.0f, -1.0f, -1.0f, -1);
  }
  // The reset comes last because the spawns above still read the position and type from this slot.
  // With explodeOnDeath at 0 the slot is reset without effects or a drop.
  ResetObject(index);
}

}  // namespace

bool WithinReach(int target, int enemy, float range) {
  const ObjectRecord* t = LiveObject(target);
  if (t == nullptr || LiveObject(enemy) == nullptr) return false;
  // The comparison is strict, so an enemy exactly at the limit is out of reach. An empty slot
  // gives false rather than an error.
  return DistanceBetween(target, enemy) < static_cast<float>(t->radius) + range;
}

void EnemyRecover(int enemy) {
  ObjectRecord* p = LiveObject(enemy);
  if (p == nullptr) return;
  ObjectRecord& e = *p;
  e.vx = e.vy = 0.0f;
  e.drawMode = 0;
  e.blendParam = 255;
  e.auxD += 1.0f;
  float limit = 60.0f;
  if (e.type == ANT && e.variant == 1) limit = 40.0f;
  if (e.type == SHOOTER) limit = e.variant == 3 ? 20.0f : 80.0f;
  // auxD is raised before the test, so a limit of 40 returns the enemy to action 0 on the 41st
  // call, counted from 0.
  if (e.auxD > limit) {
    e.auxD = 0.0f;
    e.action = 0;
  }
  if (e.type == SHOOTER || e.type == CHARGER) e.gaugeC = e.gaugeD;
  if (e.type == ANT) e.gaugeA = e.gaugeB;
}

void WindUpFlash(int enemy, int phase) {
  ObjectRecord* e = LiveObject(enemy);
  if (e == nullptr) return;
  if (phase == 0) {
    e->drawMode = 1;
    e->tintR = 255;
    e->tintG = 155;
    e->tintB = 155;
  } else {
    e->drawMode = 0;
    e->tintR = 255;
    e->tintG = 255;
    e->tintB = 250;
  }
}

void DropItem(float x, float y, int ownerType) {
  if (RandomInt(100) < 90) return;
  int variant = 3;
  // Variant 6 heals the companion when the player picks it up, so it is offered only while she
  // exists.
  if (RandomInt(100) > 70 && Companion() != nullptr) variant = 6;
  SpawnObject(ITEM, variant, x, y, -1, ownerType, 0.0f, -1.0f, -1.0f, -1.0f, -1, -1, 0.0f);
}

void UpdateEnemy(int object) {
  ObjectRecord* p = LiveObject(object);
  if (p == nullptr || !IsEnemyBody(p->type)) return;
  ObjectRecord& e = *p;
  // A copy is kept because e refers to the slot itself, which a contact rule can reset during this
  // call.
  const int type = e.type;
  if (e.age == -1) {
    if (e.spawnDelay > 0.0f) {
      e.spawnDelay -= 1.0f;
      return;
    }
    // Initialisation takes a whole frame; motion and decisions begin on the next one.
    InitEnemy(object);
    return;
  }
  if (e.hp > 0) {
    if (type == BOSS) DrawBossHealthBar(object);
    // A screen fade stops motion, decisions, contacts and ageing, but the animation below still
    // runs.
    if (gs.fadeDirection == FADE_IDLE) {
      e.prevX = e.x;
      e.prevY = e.y;
      e.x += e.vx;
      e.y += e.vy;
      if (type != SUIT && type != BOSS) ApplyHitShake(e);
      DecisionStep(object);
      e.sortY = e.y + DescriptorOf(type).depthOffset;
      // The step above used the held flag left by the previous frame's contacts. It is saved and
      // cleared here so that ResolveContacts can set it again; if it does not, the enemy has just
      // been released and its capture look is undone.
      e.wasHeld = e.held;
      e.held = 0;
      ResolveContacts(object);
      if (e.type != type) return;  // removed by a contact rule
      if (e.wasHeld && !e.held) {
        e.rotation = 0.0f;
        e.captureTimer = 0.0f;
        e.scale = 1.0f;
      }
      // Running after the contacts lets the map check see pushes from other bodies as well as the
      // enemy's own motion.
      if (type != BOSS) CollideWithMap(object);
      e.age = e.age >= AGE_WRAP ? 0 : e.age + 1;
    }
    AnimateEnemy(object);
    // hp is tested again because a contact in this frame may have taken the last of it; death then
    // follows at once.
    if (e.hp > 0) return;
  }
  if (type == BOSS)
    BossDeathStep(object);
  else
    EnemyDeath(object);
}
