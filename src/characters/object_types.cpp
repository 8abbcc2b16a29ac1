/*
 * Runs the object pass of a frame. UpdateAllObjects walks the slots of gs.objects and gives a slot
 * its play update, its event update or both, depending on gs.eventActive and on whether its age is
 * still -1. UpdateObject has no switch on the type: it offers the slot to the updates in a fixed
 * order, so an update must ignore types that are not its own. In events, walkers are moved by
 * their velocity, posed by AnimateInEvent and halted by WalkArrived, which the scripted walk's
 * target and speed steer. Records are changed in place, so later slots see earlier ones already
 * moved.
 */
#include "characters/object_types.h"

#include "characters/behaviours.h"
#include "characters/boss.h"
#include "characters/companion.h"
#include "characters/enemies.h"
#include "characters/footprints.h"
#include "characters/player.h"
#include "characters/signs.h"
#include "characters/type_descriptors.h"
#include "field/scene.h"
#include "frame/game_state.h"
#include "objects/motion.h"
#include "objects/type_hooks.h"

namespace {

constexpr int AGE_WRAP = 900000;
constexpr int STEP_WRAP = 400000;
constexpr int BOSS_ARRIVAL_SLACK = 80;

// The invisible circular blocker has no behaviour beyond its set-up.
void SetUpHiddenBlock(ObjectRecord& o) {
  if (o.type != HIDDEN_BLOCK || o.age != -1) return;
  o.rotation = 0.0f;
  o.hp = 1;
  o.speed = 0.0f;
  o.drawMode = 0;
  o.frame = -1;
  o.sortY = o.y;
  o.action = 0;
  o.age = 0;
  o.drawX = o.x;
  o.drawY = o.y;
  // The placement chooses the size through param2, with the fraction dropped: 33.7 gives a radius
  // of 33.
  o.radius = int(o.param2);
}

// A walker in an event leaves a footprint on four frames of its 40-frame stride.
void LayEventFootprint(int index) {
  const ObjectRecord& o = gs.objects[index];
  int foot = -1, variant = 0;
  switch (o.stepCount % 40) {
    case 0:
      foot = 1;
      variant = 0;
      break;
    case 9:
      foot = 0;
      variant = 0;
      break;
    case 19:
      foot = 1;
      variant = 2;
      break;
    case 29:
      foot = 0;
      variant = 0;
      break;
    default: return;
  }
  LayFootprint(index, o.x, float(int(o.sortY - 5.0f)), o.dir, foot, variant);
}

// sortY is set before WalkArrived because arrival is measured from sortY, not y. Testing arrival
// before the pose lets a player who has just arrived, and so has no velocity left, take the
// standing animation in the same pass. With walkAnimate other than 1, a moving player or companion
// slides along without a new facing or walking cell.
void AnimateInEvent(int index) {
  ObjectRecord& o = gs.objects[index];
  switch (o.type) {
    case PLAYER:
      o.drawMode = 0;
      o.blendParam = 255;
      o.sortY = o.y + 35.0f;
      WalkArrived(index);
      if (o.vx == 0.0f && o.vy == 0.0f) {
        AnimatePlayer(index);
      } else if (o.walkAnimate == 1) {
        FaceTowardPoint(index, o.targetX, o.targetY);
        AnimatePlayerWalk(index);
      }
      break;
    case COMPANION:
      o.drawMode = 0;
      o.blendParam = 255;
      o.sortY = o.y + 21.0f;
      WalkArrived(index);
      if (o.walkAnimate == 1) {
        FaceTowardPoint(index, o.targetX, o.targetY);
        AnimateCompanion(index);
      }
      break;
    case THUTARI:
      if (o.walkAnimate == 1) AnimateThutari(index);
      break;
    default:  // enemy bodies
      o.drawMode = 0;
      o.blendParam = 255;
      if (o.type == BOSS) {
        AnimateBoss(index);
        BossBrain(index);
      } else {
        AnimateEnemy(index);
      }
      break;
  }
}

}  // namespace

void UpdateObject(int index) {
  if (!IsObjectSlot(index)) return;
  UpdatePlayer(index);
  UpdateCompanion(index);
  UpdateEnemy(index);
  UpdateAreaExit(index);
  UpdateAttack(index);
  UpdateJunkOrItem(index);
  UpdateProp(index);
  SetUpHiddenBlock(gs.objects[index]);
  // The types whose update lives above the characters (the trigger, in the
  // story) keep their place in this order.
  if (ObjectUpdate update = HooksOf(gs.objects[index].type).update) update(index);
  UpdateThutari(index);
  UpdateKyu(index);
  UpdateKaburi(index);
  UpdateBlast(index);
  UpdateMushroom(index);
  UpdateRockShard(index);
  UpdateTornado(index);
  UpdateCapturedBall(index);
}

void UpdateObjectInEvent(int index) {
  if (!IsObjectSlot(index)) return;
  // Attacks and blasts keep running during events; the walker test below concerns the other types.
  UpdateAttack(index);
  UpdateBlast(index);

  ObjectRecord& o = gs.objects[index];
  const bool walker =
      o.type == PLAYER || o.type == COMPANION || IsEnemyBody(o.type) || o.type == THUTARI;
  if (!walker || o.age == -1) return;

  // Drops velocity left over from play, so a walker without a scripted walk stands still in the
  // event.
  if (o.scriptedWalk == 0) o.vx = o.vy = 0.0f;
  o.prevX = o.x;
  o.prevY = o.y;
  o.x += o.vx;
  o.y += o.vy;
  o.drawX = o.x;
  o.drawY = o.y;
  o.sortY = o.y;
  AnimateInEvent(index);

  if ((o.vx != 0.0f || o.vy != 0.0f) && !IsEnemyBody(o.type)) {
    // Only moving frames count towards the stride. The wrap at 400000 is a multiple of 40, so the
    // footprint rhythm goes on unbroken.
    if (++o.stepCount >= STEP_WRAP) o.stepCount = 0;
    if (o.walkAnimate == 1) LayEventFootprint(index);
  }
  WalkArrived(index);
  if (++o.age >= AGE_WRAP) o.age = 0;
}

void UpdateAllObjects() {
  for (int i = 0; i <= gs.objectHighIndex && i < OBJECT_CAPACITY; ++i) {
    if (i == gs.cameraFollowIndex) FollowCamera(i);
    if (gs.objects[i].type == OFFSET_FIELD) continue;
    // A new object gets its set-up even during an event; the event update that follows turns away
    // walkers whose age is still -1.
    if (gs.objects[i].age == -1 || gs.eventActive == 0) UpdateObject(i);
    if (gs.eventActive == 1) UpdateObjectInEvent(i);
  }
  // The reflect field goes last so it sees everything else moved.
  for (int i = 0; i <= gs.objectHighIndex && i < OBJECT_CAPACITY; ++i)
    if (gs.objects[i].type == OFFSET_FIELD) UpdateOffsetField(i);
}

bool WalkArrived(int object) {
  if (!IsObjectSlot(object)) return true;
  ObjectRecord& o = gs.objects[object];
  if (o.scriptedWalk == 0) return true;
  // The limit is a squared distance, one frame's step: speed 4 gives 16, so the walk ends within 4
  // pixels of the target. The position is not moved onto the target. For the boss the slack joins
  // the squared value, so speed 2 gives 84, about 9 pixels.
  int reach = int(o.speed * o.speed);
  if (o.type == BOSS) reach += BOSS_ARRIVAL_SLACK;
  const float dx = o.x - o.targetX;
  const float dy = o.sortY - o.targetY;
  if (dx * dx + dy * dy > float(reach)) return false;
  o.scriptedWalk = 0;
  o.speed = 0.0f;
  o.vx = o.vy = 0.0f;
  o.walkAnimate = 1;
  return true;
}

void StopScriptedWalk(int object) {
  if (!IsObjectSlot(object)) return;
  ObjectRecord& o = gs.objects[object];
  o.scriptedWalk = 0;
  o.speed = 0.0f;
  o.vx = o.vy = 0.0f;
  o.walkAnimate = 1;
}

void SetEmote(int object, int code) {
  if (!IsObjectSlot(object)) return;
  ObjectRecord& o = gs.objects[object];
  o.emote = code;
  // An age of -1 must survive, because turning it into 0 would make the type's set-up be skipped.
  if (o.type != BOSS && o.age != -1) o.age = 0;
}

const TypeDescriptor HIDDEN_BLOCK_TYPE = {.type = HIDDEN_BLOCK, .name = "HIDDEN_BLOCK"};
