// The companion.
#pragma once

void AnimateCompanion(int object);
// Damage reaction of the companion, hit from (fromX, fromY).
void HitCompanion(int companion, float fromX, float fromY);
