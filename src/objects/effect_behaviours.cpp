#include "objects/effect_behaviours.h"

// Stub until the effect behaviours land.
void UpdateGeneralEffect(int) {}
