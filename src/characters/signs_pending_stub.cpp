#include "characters/signs.h"

// Stubs until signs and the NPC land.
void ReadSign(int, int) {}
void AnimateThutari(int) {}
