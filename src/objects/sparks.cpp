/*
 * Checks pool indices and spawns spark effects tagged with their owner's slot and type.
 */
#include "objects/sparks.h"

#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/sounds.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"

namespace {}

bool ValidObject(int index) { return index >= 0 && index < OBJECT_CAPACITY; }

void SpawnSpark(int variant, float x, float y, float size, int owner) {
  // An owner outside the pool becomes -1 in both fields, so no record is read for it.
  int ownerType = ValidObject(owner) ? gs.objects[owner].type : -1;
  SpawnEffect(EFFECT_SPARK, variant, x, y, 0, ownerType, size, -1.0f, -1.0f, -1.0f,
              ValidObject(owner) ? owner : -1);
}
