#include "characters/behaviours.h"

// Stubs until the companion and the player's abilities land.
void UpdateCompanion(int) {}
void UpdateOffsetField(int) {}
void UpdateTornado(int) {}
void UpdateCapturedBall(int) {}
