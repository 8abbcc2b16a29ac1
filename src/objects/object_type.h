// The object type codes and the questions asked of them, shared by every
// layer from the object core up. Object type t draws from image sheet 37 + t.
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

// true when `index` names a slot of the object pool.
inline bool IsObjectSlot(int index) { return index >= 0 && index < OBJECT_CAPACITY; }

// The enemies' bodies: the small enemies and the boss (types 3..9).
inline bool IsEnemyBody(int type) { return type >= ANT && type <= BOSS; }
// What the counters, the wall strikes and the flinging treat as an enemy:
// the enemies' bodies and the mushroom.
inline bool IsEnemyOrMushroom(int type) { return IsEnemyBody(type) || type == MUSHROOM; }

// The player's damage counts up; at this much she breaks down and sits.
constexpr int PLAYER_BREAK_DAMAGE = 17;
// The player's action while she sits broken down.
constexpr int PLAYER_BROKEN_DOWN = 7;

// Companion actions.
enum CompanionAction : int {
  COMPANION_FOLLOWING = 0,
  COMPANION_KNOCKED = 1,
  COMPANION_PANICKING = 2,
  COMPANION_HUGGED = 6,
};
