// The charger (type 5): winds up against whoever comes near, then charges
// in a straight line with a body-contact attack around it.
#include <cmath>

#include "characters/contact_rules.h"
#include "characters/enemies.h"
#include "characters/enemies_brains.h"
#include "characters/enemies_common.h"
#include "characters/object_types.h"
#include "characters/type_descriptors.h"
#include "frame/game_state.h"
#include "objects/contact.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"

namespace {

void LookForTarget(int index, ObjectRecord& e) {
  for (int i = 0; i <= gs.objectHighIndex; ++i) {
    const ObjectRecord& t = gs.objects[i];
    if (t.type != PLAYER && t.type != COMPANION) continue;
    // DistanceBetween gives 1e9 for a slot that is not live, so a leftover type in a free slot
    // cannot match. The scan does not stop at a hit: with both targets in range, the one in the
    // higher slot sets the facing.
    if (DistanceBetween(index, i) < static_cast<float>(t.radius + e.gaugeC + e.radius)) {
      e.action = 2;
      FaceObject(index, i);
    }
  }
}

void Charge(int index, ObjectRecord& e) {
  e.speed = 0.5f;
  // The charge moves at a fixed 5 per frame whatever e.speed holds. The angle is the one set when
  // the target was spotted; nothing here aims again, so a target that moves aside is missed.
  e.vx = std::cos(e.angle) * 5.0f;
  e.vy = std::sin(e.angle) * 5.0f;
  SpawnEnemyAttack(6, index, 0, 0.0f);
  // ChargerBrain enters with auxD at 1, so this holds on the 81st frame, after about 405 units of
  // unhindered travel. The increment below then hands 1, not 0, to recovery.
  if (e.auxD > 80.0f) {
    e.action = 1;
    e.auxD = 0.0f;
  }
  if (e.age % 6 == 0)
    SpawnEffect(EFFECT_SMOKE, 1, e.x, e.y, 30, e.type, 10.0f, 5.0f, 40.0f, 20.0f, index);
  e.auxD += 1.0f;
}

}  // namespace

void ChargerBrain(int index) {
  ObjectRecord& e = gs.objects[index];
  e.sortY = e.y + 12.0f;
  switch (e.action) {
    case 0: LookForTarget(index, e); break;
    case 2:
      // An exact comparison works because auxD moves in whole steps and passes 40 once per
      // wind-up.
      if (e.auxD == 40.0f) PlaySoundEffect(SE_READY_CHARGE);
      if (e.auxD > 80.0f) {
        e.action = 4;
        e.auxD = 0.0f;
        ClearWindUpFlash(e);
      }
      e.auxD += 1.0f;
      WindUpFlash(index, static_cast<int>(e.auxD / 8.0f) % 2);
      break;
    case 4: Charge(index, e); break;
    case 1: EnemyRecover(index); break;
    default: break;
  }
}

namespace {

constexpr EnemyStart CHARGER_START = {.radius = 30,
                                      .hp = 24,
                                      .speed = 2.0f,
                                      .strikeReach = 310,
                                      .slot1 = 6,
                                      .frame = 5,
                                      .cullMargin = 56};

void StartCharger(int index) { gs.objects[index].workG = 0; }

}  // namespace

const TypeDescriptor CHARGER_TYPE = {
    .type = CHARGER,
    .name = "CHARGER",
    .sheet = {"./mydat/pict/キャラ/ZakoCharge2.pkd", 35, 5, 7, 112, 112},
    .enemyBody = true,
    .contactRule = EnemyContactRule,
    .start = &CHARGER_START,
    .init = StartCharger,
    .decide = ChargerBrain,
    .animate = AnimateCharger,
    .depthOffset = 12.0f};
