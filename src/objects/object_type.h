// The questions asked of the object type codes, shared by every layer from
// the object core up; each type answers them in its descriptor
// (objects/type_hooks.h).
#pragma once

#include "objects/object_record.h"
#include "objects/object_type_codes.h"

// Name of a type code for dumps ("PLAYER", "ANT", ...), from its descriptor;
// "NONE" for a code without one.
const char* ObjectTypeName(int type);

// true when `index` names a slot of the object pool.
inline bool IsObjectSlot(int index) { return index >= 0 && index < OBJECT_CAPACITY; }

// The enemies' bodies: the small enemies and the boss, as their descriptors say.
bool IsEnemyBody(int type);
// What the counters, the wall strikes and the flinging treat as an enemy:
// the enemies' bodies and the mushroom.
inline bool IsEnemyOrMushroom(int type) { return IsEnemyBody(type) || type == MUSHROOM; }

// The player's damage counts up; at this much she breaks down and sits.
constexpr int PLAYER_BREAK_DAMAGE = 17;

// Companion actions.
enum CompanionAction : int {
  COMPANION_FOLLOWING = 0,
  COMPANION_KNOCKED = 1,
  COMPANION_PANICKING = 2,
  COMPANION_HUGGED = 6,
};

// Player actions.
enum PlayerAction : int {
  PLAYER_NORMAL = 0,
  PLAYER_ATTRACTING = 1,  // the tornado is out
  PLAYER_REFLECTING = 2,
  PLAYER_KNOCKED_BACK = 5,
  PLAYER_HUGGING = 6,
  PLAYER_BROKEN_DOWN = 7,
  PLAYER_COMPANION_LOST = 9,
};
// The player's attract control (`attractState`).
enum AttractState : int {
  ATTRACT_IDLE = 0,
  ATTRACT_HELD = 1,       // the tornado is out
  ATTRACT_REFLECTED = 2,  // reflect pressed while attracting
  ATTRACT_CANCELLED = 3,  // until the attract key is let go
};

// Boss actions.
enum BossAction : int {
  BOSS_HOVERING = 0,
  BOSS_GATHERING = 2,
  BOSS_BARRAGE = 4,
  BOSS_EXHAUSTED = 5,  // its guard opens after a while
  BOSS_STUNNED = 6,
};
