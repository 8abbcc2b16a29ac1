#include "objects/effect_behaviours.h"

#include "frame/game_state.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/entity_access.h"

void UpdateInterfaceEffect(int entry) {
  switch (gs.effects[entry].type) {
    case EFFECT_FOOTPRINT: UpdateFootprintPicture(entry); break;
    case EFFECT_COMPANION_MARKER: UpdateCompanionMarker(entry); break;
    case EFFECT_RING: UpdateRing(entry); break;
    case EFFECT_FILTER: UpdateFilter(entry); break;
    case EFFECT_EMOTION_MARKER: UpdateEmotionMarker(entry); break;
    case EFFECT_LIGHT: UpdateLight(entry); break;
    case EFFECT_PROLOGUE: UpdatePrologue(entry); break;
    case EFFECT_HEALTH_COUNTER: UpdateHealthCounter(entry); break;
    case EFFECT_CHARGE_SILHOUETTE: UpdateChargeSilhouette(entry); break;
    default: break;
  }
}

void UpdateParticleEffect(int entry) {
  switch (gs.effects[entry].type) {
    case EFFECT_ENERGY: UpdateEnergyParticle(entry); break;
    case EFFECT_SPARKLE: UpdateSparkle(entry); break;
    case EFFECT_SHADOW: UpdateShadow(entry); break;
    case EFFECT_SMOKE: UpdateSmoke(entry); break;
    case EFFECT_MINI_EXPLOSION: UpdateMiniExplosion(entry); break;
    case EFFECT_BOSS_AURA: UpdateBossAura(entry); break;
    case EFFECT_DAMAGE_NUMBER: UpdateDamageNumber(entry); break;
    case EFFECT_BIRD: UpdateBird(entry); break;
    case EFFECT_SPARK: UpdateSpark(entry); break;
    case EFFECT_HEAL: UpdateHealEffect(entry); break;
    case EFFECT_HOMING_SPARKLE: UpdateHomingSparkle(entry); break;
    case EFFECT_BALL_AFTERIMAGE:
    case EFFECT_AFTERIMAGE: UpdateAfterimage(entry); break;
    case EFFECT_RANGE_MARK: UpdateRangeMark(entry); break;
    default: break;
  }
}

void UpdateGeneralEffect(int entry) {
  if (!fx::LiveEffect(entry)) return;
  UpdateInterfaceEffect(entry);
  if (gs.effects[entry].type >= 0) UpdateParticleEffect(entry);
  EffectEntry& e = gs.effects[entry];
  if (e.type < 0) return;  // freed by its behaviour
  e.drawX = e.x;
  e.drawY = e.y;
}

void FreeMarkerOf(int object) {
  for (int i = 0; i <= gs.effectHighIndex; ++i)
    if (gs.effects[i].type == EFFECT_EMOTION_MARKER && gs.effects[i].ownerIndex == object) {
      FreeEffect(i);
      return;
    }
}
