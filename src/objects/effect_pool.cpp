/*
 * Keeps effects in a fixed array of slots, where a negative type marks a slot as free. A spawn
 * fills the lowest free slot and then runs the kind's spawn hook, and each frame the live entries
 * go through the ground, general and window steps in slot order. Several kinds also have their
 * slot number held in gs, so entries must be released through FreeEffect, which clears those
 * numbers before wiping the slot. Scans stop at gs.effectHighIndex, which freeing a single entry
 * does not lower.
 */
#include "objects/effect_pool.h"

#include "frame/game_state.h"
#include "objects/effect_behaviours.h"
#include "objects/effect_hooks.h"
#include "objects/effect_kinds.h"
#include "objects/pool_spawn.h"

namespace {

bool ValidEntry(int entry) { return entry >= 0 && entry < EFFECT_CAPACITY; }

// The free-state values; fields not named here keep what they held.
void WriteFreeEntryValues(EffectEntry& e) {
  // This alone makes the slot count as free for UpdateEffects and LiveEffect.
  e.type = -1;
  e.age = -1;
  e.action = 0;
  e.variant = 0;
  e.param1 = e.param2 = e.param3 = e.param4 = -1.0f;
  e.dir = 0;
  e.x = e.y = e.prevX = e.prevY = 0.0f;
  e.vx = e.vy = 0.0f;
  e.drawMode = 0;
  e.tintR = e.tintG = e.tintB = 0;
  e.blendParam = 0;
  e.layer = 0;
  e.frame = 0;
  e.frameBase = 0;
  e.flip = 0;
  e.auxFlag = 0;
  e.scriptedWalk = 0;
  e.scale = 1.0f;
  e.rotation = 0.0f;
  e.ownerType = -1;
  e.ownerIndex = -1;
  e.linkedEffect = -1;
  e.selfIndex = -1;
  e.workA = e.workB = e.workC = e.workE = e.workF = -1;
}

}  // namespace

void SpawnEffect(int kind, int variant, float x, float y, int dir, int ownerType, float param1,
                 float param2, float param3, float param4, int ownerIndex) {
  const int slot = TakeLowestFreeSlot(gs.effects, EFFECT_CAPACITY, gs.effectHighIndex);
  if (slot == -1) return;  // pool full: dropped
  EffectEntry& e = gs.effects[slot];
  WriteSpawnValues(e, kind, variant, x, y, dir, ownerType, param1, param2, param3, param4,
                   ownerIndex, slot);
  e.layer = 0;
  // Runs last, so the hook finds the entry complete and may override values such as the layer.
  if (EffectSpawned spawned = EffectSpawnedOf(kind)) spawned(slot);
}

void FreeEffect(int entry) {
  if (!ValidEntry(entry)) return;
  EffectEntry& e = gs.effects[entry];
  // The registries must be cleared before the wipe below, because type, variant and ownerIndex
  // decide which one names this entry.
  switch (e.type) {
    case EFFECT_WINDOW_FRAME: gs.systemWindowEffect = -1; break;
    case EFFECT_FILTER:
      if (e.variant == 0)
        gs.fadeFilterEffect = -1;
      else if (e.variant == 1)
        gs.dangerFilterEffect = -1;
      break;
    case EFFECT_EMOTION_MARKER:
      if (e.ownerIndex >= 0 && e.ownerIndex < OBJECT_CAPACITY) gs.objects[e.ownerIndex].marker = -1;
      // Variant 0 belongs to the idle registry whoever owns it. For the others the test against -1
      // matters: an ownerless marker would otherwise match a playerIndex of -1.
      if (e.variant == 0)
        gs.idleMarkerEffect = -1;
      else if (e.ownerIndex != -1 && e.ownerIndex == gs.playerIndex)
        gs.playerMarkerEffect = -1;
      else if (e.ownerIndex != -1 && e.ownerIndex == gs.companionIndex)
        gs.companionMarkerIndex = -1;
      break;
    case EFFECT_LIGHT: gs.lightEffect = -1; break;
    case EFFECT_RING:
      if (e.variant == 0) gs.damageHudIndex = -1;
      break;
    default: break;
  }
  WriteFreeEntryValues(e);
}

void UpdateEffects() {
  // The limit is read again on each pass, so an effect spawned into a higher slot during the loop
  // can still run this frame, while one in a lower slot waits for the next.
  for (int i = 0; i <= gs.effectHighIndex; ++i) {
    if (gs.effects[i].type < 0) continue;
    RunEffectPhase(i, EFFECT_PHASE_GROUND);
    // A behaviour may free its own entry, so the type is tested again before each later step.
    if (gs.effects[i].type < 0) continue;
    UpdateGeneralEffect(i);
    if (gs.effects[i].type < 0) continue;
    RunEffectPhase(i, EFFECT_PHASE_WINDOW);
  }
}

void ClearEffectPool() {
  // Goes through FreeEffect so that the registries are cleared too; the high index bounds this
  // loop and is reset afterwards.
  for (int i = 0; i <= gs.effectHighIndex; ++i)
    if (gs.effects[i].type >= 0) FreeEffect(i);
  gs.effectHighIndex = -1;
}
