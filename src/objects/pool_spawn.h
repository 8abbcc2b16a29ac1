// What spawning does alike in the object pool and the effect pool: the
// lowest free slot, and the values a new record starts from.
#pragma once

#include <cstdint>

#include "objects/object_record.h"

// The lowest free slot (type -1) up to `highIndex`, else the next one past
// it, raising `highIndex`; -1 when the pool is full (the spawn is dropped).
template <typename Record>
int TakeLowestFreeSlot(Record* pool, int capacity, int32_t& highIndex) {
  for (int i = 0; i <= highIndex; ++i)
    if (pool[i].type == -1) return i;
  if (highIndex >= capacity - 1) return -1;
  return ++highIndex;
}

// The spawn's own values; the record's behaviour initialises the rest on its
// first update (age -1).
inline void WriteSpawnValues(EntityCommon& e, int type, int variant, float x, float y, int dir,
                             int ownerType, float param1, float param2, float param3, float param4,
                             int ownerIndex, int slot) {
  e.type = type;
  e.variant = variant;
  e.x = e.prevX = x;
  e.y = e.prevY = y;
  e.dir = dir;
  e.ownerType = ownerType;
  e.param1 = param1;
  e.param2 = param2;
  e.param3 = param3;
  e.param4 = param4;
  e.ownerIndex = ownerIndex;
  e.age = -1;
  e.radius = 0;
  e.selfIndex = slot;
}
