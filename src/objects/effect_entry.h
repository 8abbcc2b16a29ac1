// The effect entry: one slot of the effect pool. Exactly the common block of
// the object record; `type` holds the effect kind.
#pragma once

#include "objects/object_record.h"

constexpr int EFFECT_CAPACITY = 1000;

struct EffectEntry : EntityCommon {};
