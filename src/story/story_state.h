// State owned by the story: message windows and the scripted events.
#pragma once

#include <cstdint>

struct StoryState {
  int32_t eventId = -1;
  int32_t eventStep = 0;
  int32_t eventActive = 0;
  int32_t eventTimer = 0;
  int32_t eventWait = 0;
  int32_t messageWindowLast = -1;
  int32_t activeMessageWindow = -1;
};
