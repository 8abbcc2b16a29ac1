// The effect pool: spawning into the lowest free slot, freeing, registries,
// and the per-frame run of every live entry's behaviours.
#pragma once

void SpawnEffect(int kind, int variant, float x, float y, int dir, int ownerType, float param1,
                 float param2, float param3, float param4, int ownerIndex);
// Clears the registries that name the entry and writes the free-state values.
void FreeEffect(int entry);
// Every live entry's behaviours, once per play frame.
void UpdateEffects();
// Frees every live entry and empties the pool.
void ClearEffectPool();
