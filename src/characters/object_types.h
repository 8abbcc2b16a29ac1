// Object types and the per-type update dispatch.
#pragma once

#include "objects/object_record.h"

enum ObjectType : int {
  PLAYER = 0,
  COMPANION = 1,
  AREA_EXIT = 2,
  ANT = 3,
  SHOOTER = 4,
  CHARGER = 5,
  SHUTTLER = 6,
  SUIT = 7,
  BALL_ENEMY = 8,
  BOSS = 9,
  ENEMY_ATTACK = 10,
  ITEM = 11,
  SMALL_PROP = 12,
  BLOCK_PROP = 13,
  HIDDEN_BLOCK = 14,
  TRIGGER = 15,
  THUTARI = 16,
  KYU = 17,
  OFFSET_FIELD = 18,
  BIG_BLOCK = 19,
  KABURI = 20,
  JUNK = 21,
  EXPLOSION = 22,
  MUSHROOM = 23,
  GAS_CLOUD = 24,
  ROCK_DEBRIS = 25,
  ROCK_SHARD = 26,
  SHIELD = 27,
  TORNADO = 28,
  CAPTURED_BALL = 29,
  OBJECT_TYPE_COUNT = 30,
};

// Name of a type code for dumps ("PLAYER", "ANT", ...); "NONE" outside 0..29.
const char* ObjectTypeName(int type);

// The per-type update of object `index` (initialises it when its age is -1).
void UpdateObject(int index);
// The event-mode update of object `index` (scripted walks and poses).
void UpdateObjectInEvent(int index);
// The object pass of a play frame: every slot through the two updates above
// (the followed object after FollowCamera), then the reflect fields.
void UpdateAllObjects();

// true when no scripted walk runs, or when the walker has reached its target
// (which ends the walk: speed and velocity 0, walkAnimate 1).
bool WalkArrived(int object);
// Ends a scripted walk at once, as an arrival does.
void StopScriptedWalk(int object);
// Starts pose `code` on the object; its age restarts at 0 so the pose plays
// from its first frame (not for the boss nor an object not yet initialised).
void SetEmote(int object, int code);

// true when `index` names a slot of the object pool.
inline bool IsObjectSlot(int index) { return index >= 0 && index < OBJECT_CAPACITY; }
