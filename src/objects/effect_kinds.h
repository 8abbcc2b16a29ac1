// The effect kinds, and one update function per kind, shared by the effect
// dispatchers.
#pragma once

#include "objects/effect_entry.h"

// Effect kind k draws from image sheet k (kind 35 borrows another sheet).
// Sheet 8 is the title picture, not an effect; 9, 10, 11, 21 and 29 have
// neither a sheet nor a behaviour.
enum EffectKind : int {
  EFFECT_FLOOR_TILE = 0,
  EFFECT_FOOTPRINT = 1,
  EFFECT_COMPANION_MARKER = 2,
  EFFECT_WALL_TILE = 3,
  EFFECT_WINDOW_FRAME = 4,
  EFFECT_CHOICE_CURSOR = 5,
  EFFECT_BUBBLE = 6,
  EFFECT_BUBBLE_TAIL = 7,
  EFFECT_RING = 12,
  EFFECT_WEAPON_HUD = 13,
  EFFECT_FILTER = 14,
  EFFECT_EMOTION_MARKER = 15,
  EFFECT_LIGHT = 16,
  EFFECT_TRANCE_STATUS = 17,
  EFFECT_ENERGY = 18,
  EFFECT_SPARKLE = 19,
  EFFECT_SHADOW = 20,
  EFFECT_SMOKE = 22,
  EFFECT_MINI_EXPLOSION = 23,
  EFFECT_PROLOGUE = 24,
  EFFECT_BOSS_AURA = 25,
  EFFECT_DAMAGE_NUMBER = 26,
  EFFECT_BIRD = 27,
  EFFECT_SPARK = 28,
  EFFECT_HEALTH_COUNTER = 30,
  EFFECT_HEAL = 31,
  EFFECT_HOMING_SPARKLE = 32,
  EFFECT_CHARGE_SILHOUETTE = 33,
  EFFECT_BALL_AFTERIMAGE = 34,
  EFFECT_AFTERIMAGE = 35,
  EFFECT_RANGE_MARK = 36,
};

// Each takes the entry's slot; an entry may free itself.
void UpdateEnergyParticle(int entry);
void UpdateSparkle(int entry);
void UpdateHomingSparkle(int entry);
void UpdateSmoke(int entry);
void UpdateMiniExplosion(int entry);
void UpdateShadow(int entry);
void UpdateBossAura(int entry);
void UpdateBird(int entry);
void UpdateSpark(int entry);
void UpdateHealEffect(int entry);
void UpdateAfterimage(int entry);
void UpdateRangeMark(int entry);

// Shared small steps.
inline void SetTint(EntityCommon& e, int r, int g, int b) {
  e.tintR = r;
  e.tintG = g;
  e.tintB = b;
}
// On even ages the alpha alternates between the two values.
inline void AlternateAlpha(EntityCommon& e, int a, int b) {
  if (e.age % 2 == 0) e.blendParam = e.blendParam == a ? b : a;
}
// `age` + 1, back to `restart` once it would pass `last`.
inline int NextAge(int age, int last, int restart) { return age + 1 > last ? restart : age + 1; }
