/*
 * Keeps a table from effect kind to its update, phase and spawn hook, and runs an entry's update
 * only in the phase it was registered for. Setters fill the table; until then a kind does nothing.
 */
#include "objects/effect_hooks.h"

#include "frame/game_state.h"

namespace {

constexpr int EFFECT_KIND_SLOTS = 64;

struct EffectHooks {
  EffectUpdate update = nullptr;
  EffectPhase phase = EFFECT_PHASE_PARTICLE;
  EffectSpawned spawned = nullptr;
};

EffectHooks hooks[EFFECT_KIND_SLOTS];

bool InTable(int kind) { return kind >= 0 && kind < EFFECT_KIND_SLOTS; }

}  // namespace

// The kind indexes the table unchecked; the EffectKind values, 36 at most, fit its 64 slots.
void SetEffectUpdate(EffectKind kind, EffectPhase phase, EffectUpdate update) {
  hooks[kind].update = update;
  hooks[kind].phase = phase;
}

void SetEffectSpawned(EffectKind kind, EffectSpawned spawned) { hooks[kind].spawned = spawned; }

void RunEffectPhase(int entry, EffectPhase phase) {
  if (entry < 0 || entry >= EFFECT_CAPACITY) return;
  const int kind = gs.effects[entry].type;
  if (!InTable(kind)) return;
  const EffectHooks& h = hooks[kind];
  if (h.update && h.phase == phase) h.update(entry);
}

EffectSpawned EffectSpawnedOf(int kind) { return InTable(kind) ? hooks[kind].spawned : nullptr; }
