// Small helpers shared by the enemy, attack, mushroom and boss behaviours:
// their sounds, slot checks, facing and running, shakes and effects.
#pragma once

#include "objects/geometry.h"
#include "objects/object_record.h"

// Sound-effect slots (index into gs.seHandles) the enemy behaviours play.
namespace enemy_sound {
constexpr int WALK_SAND = 1;
constexpr int AT_SHOT = 3;
constexpr int AT_SLASH = 4;
constexpr int AT_BOMB = 5;
constexpr int DEAD_ENEMY = 19;
constexpr int SHIELD = 20;
constexpr int READY_SHOT = 25;
constexpr int READY_CHARGE = 26;
constexpr int READY_SLASH = 27;
constexpr int READY_BOSS01 = 28;
constexpr int SKY_FLY1 = 37;
constexpr int KEIKOKU = 66;
constexpr int MASH_BREAK = 74;
constexpr int GAS_MAKE = 75;
constexpr int SHOOT_READY = 81;
constexpr int ENEMY_BOMB = 85;
constexpr int JUMP_ATTACK_UP = 87;
constexpr int JUMP_UP = 88;
constexpr int JUMP_FALL = 89;
}  // namespace enemy_sound

// One shot of a sound effect from its start.
void PlayEnemySound(int se);
bool EnemySoundPlaying(int se);
void StopEnemySound(int se);

// The record at `index` when it is a live (not free) slot, else nullptr.
ObjectRecord* LiveObject(int index);
// The companion's record, or nullptr when there is none.
ObjectRecord* Companion();
// The companion exists and panics (her action 2).
bool CompanionPanicking();
// Centre distance between two live objects; a huge value when either is missing.
float DistanceBetween(int a, int b);

// Faces the target object and sets the velocity toward it (k > 0) or away
// from it (k < 0) at speed x |k|. Nothing when the target is missing.
void RunToward(int object, int target, float k);
void FaceObject(int object, int target);

// Writes the six camera-shake settings.
void StartEnemyShake(int mode, float ampX, float ampY, int period, int decayDelay, float decay);

// The shadow that follows an enemy on the ground.
void SpawnShadow(int object);

// The hit shake of a struck enemy: drawX wobbles by workD while workH counts down.
void ApplyHitShake(ObjectRecord& o);

// Plain look after a wind-up: no overlay, near-white tint, opaque.
void ClearWindUpFlash(ObjectRecord& o);

