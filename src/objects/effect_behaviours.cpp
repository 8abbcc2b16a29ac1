/*
 * Runs an effect's interface phase and then its particle phase, and registers the particle
 * behaviours by effect kind. RegisterObjectHooks has to run before effects update, which the start
 * of the game state sees to. Behaviours share the entries in gs.effects and may free their own, so
 * a type below 0 is checked after each phase.
 */
#include "objects/effect_behaviours.h"
#include "objects/object_hooks.h"

#include "frame/game_state.h"
#include "objects/effect_hooks.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/entity_access.h"

void UpdateGeneralEffect(int entry) {
  if (!fx::LiveEffect(entry)) return;
  RunEffectPhase(entry, EFFECT_PHASE_INTERFACE);
  if (gs.effects[entry].type >= 0) RunEffectPhase(entry, EFFECT_PHASE_PARTICLE);
  EffectEntry& e = gs.effects[entry];
  if (e.type < 0) return;  // freed by its behaviour
  // Copied last, so the drawn position includes any movement made by the two phases.
  e.drawX = e.x;
  e.drawY = e.y;
}

void RegisterObjectHooks() {
  SetEffectUpdate(EFFECT_ENERGY, EFFECT_PHASE_PARTICLE, UpdateEnergyParticle);
  SetEffectUpdate(EFFECT_SPARKLE, EFFECT_PHASE_PARTICLE, UpdateSparkle);
  SetEffectUpdate(EFFECT_SHADOW, EFFECT_PHASE_PARTICLE, UpdateShadow);
  SetEffectUpdate(EFFECT_SMOKE, EFFECT_PHASE_PARTICLE, UpdateSmoke);
  SetEffectUpdate(EFFECT_MINI_EXPLOSION, EFFECT_PHASE_PARTICLE, UpdateMiniExplosion);
  SetEffectUpdate(EFFECT_BOSS_AURA, EFFECT_PHASE_PARTICLE, UpdateBossAura);
  SetEffectUpdate(EFFECT_BIRD, EFFECT_PHASE_PARTICLE, UpdateBird);
  SetEffectUpdate(EFFECT_SPARK, EFFECT_PHASE_PARTICLE, UpdateSpark);
  SetEffectUpdate(EFFECT_HEAL, EFFECT_PHASE_PARTICLE, UpdateHealEffect);
  SetEffectUpdate(EFFECT_HOMING_SPARKLE, EFFECT_PHASE_PARTICLE, UpdateHomingSparkle);
  // Both afterimage kinds share one update function.
  SetEffectUpdate(EFFECT_BALL_AFTERIMAGE, EFFECT_PHASE_PARTICLE, UpdateAfterimage);
  SetEffectUpdate(EFFECT_AFTERIMAGE, EFFECT_PHASE_PARTICLE, UpdateAfterimage);
  SetEffectUpdate(EFFECT_RANGE_MARK, EFFECT_PHASE_PARTICLE, UpdateRangeMark);
}

// Stops at the first match, so it frees one marker per call; an object without a marker changes
// nothing.
void FreeMarkerOf(int object) {
  for (int i = 0; i <= gs.effectHighIndex; ++i)
    if (gs.effects[i].type == EFFECT_EMOTION_MARKER && gs.effects[i].ownerIndex == object) {
      FreeEffect(i);
      return;
    }
}
