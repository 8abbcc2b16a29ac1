// The ant (type 3): seeks the companion, strikes with a slash, and carries
// a panicking companion away from the player.
#include <cmath>

#include "characters/contact_rules.h"
#include "characters/enemies.h"
#include "characters/enemies_brains.h"
#include "characters/enemies_common.h"
#include "characters/type_descriptors.h"
#include "frame/game_state.h"
#include "objects/contact.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/geometry.h"
#include "objects/motion.h"
#include "objects/object_type.h"

namespace {

// Counts a wind-up frame; true when it is over.
bool WindUp(int index, ObjectRecord& e) {
  // auxD counts up from 1, so the sound plays once and the flash flag changes every 8 frames: 0
  // for counts 1 to 7, then 1 for 8 to 15. The 16th call returns true, provided the count began at
  // 0.
  e.auxD += 1.0f;
  if (e.auxD == 1.0f) PlaySoundEffect(SE_READY_SLASH);
  WindUpFlash(index, static_cast<int>(e.auxD / 8.0f) % 2);
  return e.auxD > 15.0f;
}

void StartStrike(ObjectRecord& e) {
  // Action 4 spawns its slash only while auxD is 0, so the wind-up count has to be cleared here.
  e.auxD = 0.0f;
  e.action = 4;
  ClearWindUpFlash(e);
}

// Movement is chosen first, then the two strike tests may cancel it. The player's test runs last,
// so the player wins when both are close enough.
void Seek(int index, ObjectRecord& e, float dP, float dC) {
  const ObjectRecord* c = Companion();
  const ObjectRecord* p = LiveObject(gs.playerIndex);
  if (c != nullptr && c->action != COMPANION_PANICKING &&
      WithinReach(gs.companionIndex, index, e.gaugeA) && dP > dC) {
    RunToward(index, gs.companionIndex, 3.0f);
    e.gaugeA = 600;
  } else if (WithinReach(gs.playerIndex, index, e.gaugeA) && dP < dC) {
    // The negative factor makes the ant back away while still facing the player. Without a
    // companion dC is -1, so dP < dC fails and the ant does not retreat.
    RunToward(index, gs.playerIndex, -1.0f);
    e.gaugeA = 600;
  }
  if (c != nullptr && dC < static_cast<float>(c->radius + e.gaugeC)) {
    e.action = 2;
    FaceObject(index, gs.companionIndex);
    e.vx = e.vy = 0.0f;
  }
  // The product is cut to a whole number: an ant radius of 40 gives 60 beyond the player's own
  // radius.
  if (p != nullptr && dP < static_cast<float>(p->radius + static_cast<int>(1.5f * e.radius))) {
    e.action = 3;
    FaceObject(index, gs.playerIndex);
    e.vx = e.vy = 0.0f;
  }
}

void GoForCompanion(int index, ObjectRecord& e) {
  ObjectRecord* c = Companion();
  // Once she is carried, any other ant still in action 5 gives up here and seeks again.
  if (c == nullptr || c->carried) {
    e.auxD = 0.0f;
    e.action = 0;
  } else {
    const float d = DistanceBetween(index, gs.companionIndex);
    if (d < static_cast<float>(e.gaugeA + c->radius + e.radius))
      RunToward(index, gs.companionIndex, 3.0f);
    if (d < static_cast<float>(c->radius + e.radius)) {
      e.action = 6;
      c->carried = 1;
      c->ownerIndex = index;
    }
  }
  // The chase lasts only while she panics; when she calms down the ant goes back to seeking.
  if (c == nullptr || c->action != COMPANION_PANICKING) {
    e.auxD = 0.0f;
    e.action = 0;
  }
}

void CarryOff(int index, ObjectRecord& e) {
  FaceObject(index, gs.playerIndex);
  const ObjectRecord* p = LiveObject(gs.playerIndex);
  // AntBrain has already cleared the velocity, so beyond 400 plus both radii the ant stands still.
  // No step of this brain leaves action 6.
  if (p != nullptr &&
      DistanceBetween(index, gs.playerIndex) < static_cast<float>(p->radius + 400 + e.radius))
    RunToward(index, gs.playerIndex, -1.0f);
}

// A panicking companion nearby pulls every idle ant toward her.
void NoticePanic(int index, ObjectRecord& e) {
  const ObjectRecord* c = Companion();
  // This runs after the switch and spares only actions 5 and 6, so it also breaks off a wind-up, a
  // strike or a recovery.
  if (c == nullptr || c->action != COMPANION_PANICKING || c->carried || e.action == 5 ||
      e.action == 6)
    return;
  if (DistanceBetween(index, gs.companionIndex) >= static_cast<float>(c->radius + e.radius + 600))
    return;
  e.auxD = 0.0f;
  e.action = 5;
  // An ant that is itself carried still changes its action, but its reach stays as it was and no
  // marker appears.
  if (e.carried) return;
  e.gaugeA = 600;
  SpawnEffect(EFFECT_EMOTION_MARKER, 2, e.x, e.y, 0, e.type, -1.0f, -1.0f, -1.0f, -1.0f, index);
}

}  // namespace

void AntBrain(int index) {
  ObjectRecord& e = gs.objects[index];
  e.vx = e.vy = 0.0f;
  if (e.variant == 1) e.guard = 3;
  e.sortY = e.y + 16.0f;
  const float dP = DistanceBetween(index, gs.playerIndex);
  const float dC = Companion() != nullptr ? DistanceBetween(index, gs.companionIndex) : -1.0f;
  switch (e.action) {
    case 0: Seek(index, e, dP, dC); break;
    case 2:
      if (WindUp(index, e)) StartStrike(e);
      break;
    case 3: {
      const bool over = WindUp(index, e);
      const ObjectRecord* c = Companion();
      const bool companionClose =
          c != nullptr && CirclesOverlap(80, c->radius, e.x, e.y, c->x, c->y);
      // Against the player the wind-up lasts until the 61st frame, but a companion overlapping a
      // circle of 80 around the ant can cut it to 16.
      if (e.auxD > 60.0f || (over && companionClose)) StartStrike(e);
      break;
    }
    case 4:
      // The strike takes two frames: the first spawns the slash and moves auxD to 1, the second
      // goes on to recovery. That keeps it to one slash per strike.
      if (e.auxD == 0.0f) {
        SpawnEnemyAttack(e.slot1, index, 0, e.variant == 1 ? 500.0f : 200.0f);
        e.auxD += 1.0f;
      } else {
        e.action = 1;
        e.auxD = 1.0f;
      }
      break;
    case 1: EnemyRecover(index); break;
    case 5: GoForCompanion(index, e); break;
    case 6: CarryOff(index, e); break;
    default: break;
  }
  NoticePanic(index, e);
}

namespace {

constexpr EnemyStart ANT_START = {.radius = 40,
                                  .hp = 16,
                                  .speed = 2.0f,
                                  .reach = 500,
                                  .strikeReach = 60,
                                  .slot1 = 3,
                                  .frame = 5,
                                  .cullMargin = 64};

// The guard ant (variant 1) is tougher, faster, sees farther and deflects every hit.
void StartAnt(int index) {
  ObjectRecord& e = gs.objects[index];
  if (e.variant != 1) return;
  e.hp = 32;
  e.speed = 3.0f;
  // These differ from ANT_START, so they hold only when set after the common start values.
  e.gaugeA = e.gaugeB = 2400;
  e.guard = 3;
}

int AntBallCell(const ObjectRecord& b) { return b.frameBase + int(b.param1); }

}  // namespace

const TypeDescriptor ANT_TYPE = {.type = ANT,
                                 .name = "ANT",
                                 .sheet = {"./mydat/pict/キャラ/ZakoAri.pkd", 30, 5, 6, 128, 128},
                                 .enemyBody = true,
                                 .contactRule = EnemyContactRule,
                                 .start = &ANT_START,
                                 .init = StartAnt,
                                 .decide = AntBrain,
                                 .animate = AnimateAnt,
                                 .depthOffset = 16.0f,
                                 .shadow = true,
                                 .ballCell = AntBallCell};
