#include "characters/abilities.h"

// Stubs until the abilities land.
void ReflectControl(int) {}
void AttractControl(int) {}
void CaptureStep(int) {}
float AimBall(int, int, bool) { return 0.0f; }
