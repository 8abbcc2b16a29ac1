// State owned by the field subsystem; a part of the game state block.
#pragma once

#include <cstdint>

struct FieldState {
  int32_t reservedForField = 0;  // placeholder until the subsystem adds its fields
};
