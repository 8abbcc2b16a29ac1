// State owned by the characters subsystem; a part of the game state block.
#pragma once

#include <cstdint>

struct CharactersState {
  int32_t reservedForCharacters = 0;  // placeholder until the subsystem adds its fields
};
