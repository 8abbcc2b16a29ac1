/*
 * Fills the effect table so each kind is updated by its own function. Damage numbers run in the
 * particle phase and the other kinds listed here in the interface phase. RegisterWindowEffects
 * adds the window kinds, which have a phase of their own and also need spawn hooks.
 */
#include "story/story_effects.h"

#include "objects/effect_hooks.h"

void RegisterStoryEffects() {
  SetEffectUpdate(EFFECT_FOOTPRINT, EFFECT_PHASE_INTERFACE, UpdateFootprintPicture);
  SetEffectUpdate(EFFECT_COMPANION_MARKER, EFFECT_PHASE_INTERFACE, UpdateCompanionMarker);
  SetEffectUpdate(EFFECT_RING, EFFECT_PHASE_INTERFACE, UpdateRing);
  SetEffectUpdate(EFFECT_FILTER, EFFECT_PHASE_INTERFACE, UpdateFilter);
  SetEffectUpdate(EFFECT_EMOTION_MARKER, EFFECT_PHASE_INTERFACE, UpdateEmotionMarker);
  SetEffectUpdate(EFFECT_LIGHT, EFFECT_PHASE_INTERFACE, UpdateLight);
  SetEffectUpdate(EFFECT_PROLOGUE, EFFECT_PHASE_INTERFACE, UpdatePrologue);
  SetEffectUpdate(EFFECT_HEALTH_COUNTER, EFFECT_PHASE_INTERFACE, UpdateHealthCounter);
  SetEffectUpdate(EFFECT_CHARGE_SILHOUETTE, EFFECT_PHASE_INTERFACE, UpdateChargeSilhouette);
  SetEffectUpdate(EFFECT_DAMAGE_NUMBER, EFFECT_PHASE_PARTICLE, UpdateDamageNumber);
  RegisterWindowEffects();
}
