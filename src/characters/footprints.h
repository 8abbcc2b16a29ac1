// The companion's footprint trail.
#pragma once

// Adds a footprint to the trail.
void LayFootprint(int owner, float x, float y, int dir, int foot, int variant);
// One step of each of the 40 footprint records.
void UpdateFootprints();
// Frees all 40 footprint records (stage clear and game reset).
void ClearFootprints();
