// State owned by the characters: the footprint trail and per-type globals.
#pragma once

#include <cstdint>

constexpr int FOOTPRINT_CAPACITY = 40;

// One footprint of the trail the companion follows. The leading fields
// mirror the names of the object record's common block.
struct FootprintRecord {
  int32_t age;      // frames since laid; -1 just laid or free
  int32_t slot;     // own index, -1 when free
  int32_t variant;  // 0, 1 or 2, as given by the layer
  int32_t action;
  float lifetime;      // 80: freed when age exceeds it
  float param4;        // effect slot of the footprint's picture (written by that effect)
  float x, y;          // where the foot touched the ground
  int32_t ownerIndex;  // object that laid it
  int32_t active;      // 1 while the footprint exists
  int32_t radius;      // 8
};

struct CharactersState {
  FootprintRecord footprints[FOOTPRINT_CAPACITY] = {};
  // Slot of the reflect field kept by its update; -1 none (cleared by ResetGame).
  int32_t offsetFieldIndex = -1;

  // The boss: its wander target (-1.0 = none) and the intro spin-up, which
  // plays once per run of the program (never reset by a stage).
  float bossTargetX = -1.0f;
  float bossTargetY = -1.0f;
  int32_t bossIntroCount = 0;
  int32_t bossIntroTurn = 0;
};
