// The companion's footprint trail.
#pragma once

// One step of each of the 40 footprint records.
void UpdateFootprints();
