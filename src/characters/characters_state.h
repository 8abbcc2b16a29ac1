// State owned by the characters: the footprint trail and per-type globals.
#pragma once

#include <cstdint>

struct CharactersState {
  int32_t reservedForCharacters = 0;  // placeholder until the subsystem adds its fields
  // Slot of the reflect field kept by its update; -1 none (cleared by ResetGame).
  int32_t offsetFieldIndex = -1;
};
