#include "characters/behaviours.h"

// Stubs until the enemies, their attacks and the mushroom land.
void UpdateEnemy(int) {}
void UpdateAttack(int) {}
void UpdateMushroom(int) {}
