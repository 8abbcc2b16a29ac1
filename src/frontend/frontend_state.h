// State owned by the frontend subsystem; a part of the game state block.
#pragma once

#include <cstdint>

struct FrontendState {
  int32_t reservedForFrontend = 0;  // placeholder until the subsystem adds its fields
};
