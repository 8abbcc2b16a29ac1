#include "characters/companion.h"

// Stubs until the companion lands.
void AnimateCompanion(int) {}
void HitCompanion(int, float, float) {}
