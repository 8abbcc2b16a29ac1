/*
 * Linear scans over the object and effect tables in `gs`, read afresh on each call and sharing one
 * type-and-variant test.
 */
#include "support/object_queries.h"

#include "frame/game_state.h"

namespace {
bool Matches(int type, int variant, int wantedType, int wantedVariant) {
  // A negative wantedVariant, not just -1, accepts whatever variant the slot holds.
  return type == wantedType && (wantedVariant < 0 || variant == wantedVariant);
}
}  // namespace

int CountObjects(int type, int variant) {
  int n = 0;
  // The high index is inclusive; at -1 the loop is skipped and the count stays 0.
  for (int i = 0; i <= gs.objectHighIndex; ++i)
    n += Matches(gs.objects[i].type, gs.objects[i].variant, type, variant);
  return n;
}

int FindObject(int type, int variant) {
  for (int i = 0; i <= gs.objectHighIndex; ++i)
    if (Matches(gs.objects[i].type, gs.objects[i].variant, type, variant)) return i;
  return -1;
}

int CountEffects(int kind, int variant) {
  int n = 0;
  for (int i = 0; i <= gs.effectHighIndex; ++i)
    n += Matches(gs.effects[i].type, gs.effects[i].variant, kind, variant);
  return n;
}

int NextObjectSlot() {
  for (int i = 0; i <= gs.objectHighIndex; ++i)
    if (gs.objects[i].type == -1) return i;
  // No gap: with slots 0 to 4 taken and high index 4, this gives 5.
  return gs.objectHighIndex + 1;
}
