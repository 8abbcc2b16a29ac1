// Small effect spawns shared by map collision and contact.
#pragma once

#include "frame/shake.h"

// Effect kind 28: variant 0 a hit spark, variant 1 a deflect spark; size in param1.
// owner -1 = none (its type is taken from the object otherwise).
void SpawnSpark(int variant, float x, float y, float size, int owner);
// True when `index` names a slot of the object pool.
bool ValidObject(int index);
