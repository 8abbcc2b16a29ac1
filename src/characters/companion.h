// The companion.
#pragma once

#include "objects/object_type.h"

constexpr int COMPANION_RADIUS = 12;
constexpr int FOOTPRINT_REACH = 100;
constexpr int ANXIETY_MAX = 100;
constexpr int REGEN_LIMIT = 3;
constexpr int PANIC_HEART_FRAMES = 70;
constexpr int HUG_MIN_FRAMES = 42;
constexpr int COMPANION_HP_MAX = 10;

// Her animation; also run by the event-mode update.
void AnimateCompanion(int object);
// Damage reaction of the companion, hit from (fromX, fromY).
void HitCompanion(int companion, float fromX, float fromY);
// Calms her at once: action, guard and panic time back to rest, her birds
// and markers gone.
void CalmCompanion();
