#include "characters/enemies.h"

// Stubs until the enemies land.
bool WithinReach(int, int, float) { return false; }
void EnemyRecover(int) {}
void WindUpFlash(int, int) {}
void DropItem(float, float) {}
