// The object pool: spawning into the lowest free slot, removal, registries.
#pragma once

void SpawnObject(int type, int variant, float x, float y, int dir, int ownerType, float param1,
                 float param2, float param3, float param4, int ownerIndex, int spawnTag,
                 float spawnDelay);
// Removes the object: deregisters it and writes the free-slot values.
void ResetObject(int index);
// An object in action 6 lets go of the companion it carries (whoever carries her).
void ReleaseCarriedCompanion(int carrier);
// Records a unique object's slot in its registry (SpawnObject only).
void RegisterTypeIndex(int type, int variant, int slot, int slotChoice);
// An enemy attack that changed sides can no longer hurt the player or the companion.
void ExemptAllies(int index);
// Keeps the player's damage and trance and the companion's hearts over a map change.
void SaveCarryOverStats();
// Removes every object and empties the pool.
void ClearObjectPool();
