/*
 * Keeps the trail in a fixed pool of records. LayFootprint claims the first inactive one and
 * starts the effect that shows it, linked by the record's number. The per-frame update then ages
 * the record and frees it for reuse. The active field alone says whether a record is taken; age -1
 * means its first update is still to come.
 */
#include "characters/footprints.h"

#include "frame/game_state.h"
#include "objects/effect_pool.h"

void LayFootprint(int owner, float x, float y, int dir, int foot, int variant) {
  for (int i = 0; i < FOOTPRINT_CAPACITY; ++i) {
    FootprintRecord& fp = gs.footprints[i];
    if (fp.active != 0) continue;
    fp.x = x;
    fp.y = y;
    fp.ownerIndex = owner;
    fp.slot = i;
    fp.lifetime = FOOTPRINT_LIFETIME;
    fp.active = 1;
    fp.variant = variant;
    fp.age = -1;
    fp.param4 = -1.0f;  // the picture writes its slot on its first update
    SpawnEffect(EFFECT_FOOTPRINT, foot, x, y, dir, -1, -1.0f, float(variant), -1.0f, -1.0f, i);
    return;
  }
}

void UpdateFootprint(int record) {
  if (record < 0 || record >= FOOTPRINT_CAPACITY) return;
  FootprintRecord& fp = gs.footprints[record];
  if (fp.active == 0) return;
  if (fp.age == -1) {
    fp.radius = FOOTPRINT_RADIUS;
    fp.action = 0;
    fp.age = 0;
    return;
  }
  fp.age += 1;
  // With a lifetime of 80 the record is freed when its age reaches 81.
  if (float(fp.age) > fp.lifetime) {
    fp.slot = -1;
    fp.active = 0;
    fp.radius = FOOTPRINT_RADIUS;
    fp.age = -1;
  }
}

void UpdateFootprints() {
  for (int i = 0; i < FOOTPRINT_CAPACITY; ++i) UpdateFootprint(i);
}

void ClearFootprints() {
  for (FootprintRecord& fp : gs.footprints) {
    fp.active = 0;
    fp.slot = -1;
    fp.age = -1;
    fp.radius = FOOTPRINT_RADIUS;
    fp.param4 = -1.0f;
  }
}
