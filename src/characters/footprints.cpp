#include "characters/footprints.h"

// Stub until the companion lands.
void UpdateFootprints() {}
