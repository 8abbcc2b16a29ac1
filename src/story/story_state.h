// State owned by the story subsystem; a part of the game state block.
#pragma once

#include <cstdint>

struct StoryState {
  int32_t reservedForStory = 0;  // placeholder until the subsystem adds its fields
};
