// The companion's footprint trail.
#pragma once

#include "objects/effect_kinds.h"

constexpr float FOOTPRINT_LIFETIME = 80.0f;
constexpr int FOOTPRINT_RADIUS = 8;

// Adds a footprint to the trail; nothing when all records are in use.
void LayFootprint(int owner, float x, float y, int dir, int foot, int variant);
// One step of footprint record `record`.
void UpdateFootprint(int record);
// One step of each of the records.
void UpdateFootprints();
// Frees all 40 footprint records (stage clear and game reset).
void ClearFootprints();
