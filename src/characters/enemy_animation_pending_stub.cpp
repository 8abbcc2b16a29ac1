#include "characters/enemies.h"

// Stubs until the enemy animations and the shield land.
void AnimateEnemy(int) {}
void UpdateShield(int) {}
