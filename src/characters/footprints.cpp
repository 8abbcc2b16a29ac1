#include "characters/footprints.h"

// Stubs until the companion lands.
void LayFootprint(int, float, float, int, int, int) {}
void UpdateFootprints() {}
