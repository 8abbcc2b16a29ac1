// The behaviour of each effect kind: functions chosen by the kind code,
// filled once at start-up by the layer that owns the kind (the object core
// its particles, the field its tiles, the story its windows, HUD and
// markers). An empty entry does nothing.
#pragma once

#include "objects/effect_kinds.h"

// Each frame an entry runs the phases in this order; a kind's update runs in
// its own phase. The draw position is taken after the particle phase, so
// windows move from where they were drawn.
enum EffectPhase : int {
  EFFECT_PHASE_GROUND = 0,
  EFFECT_PHASE_INTERFACE = 1,
  EFFECT_PHASE_PARTICLE = 2,
  EFFECT_PHASE_WINDOW = 3,
};

// Takes the entry's slot; an entry may free itself.
using EffectUpdate = void (*)(int entry);
// Runs when an entry of the kind has been spawned.
using EffectSpawned = void (*)(int entry);

void SetEffectUpdate(EffectKind kind, EffectPhase phase, EffectUpdate update);
void SetEffectSpawned(EffectKind kind, EffectSpawned spawned);

// Runs the update of entry `entry`'s kind when its phase is `phase`.
void RunEffectPhase(int entry, EffectPhase phase);
// The hook of a kind; nullptr for none or a code outside the table.
EffectSpawned EffectSpawnedOf(int kind);
