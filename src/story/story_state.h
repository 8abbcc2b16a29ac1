// State owned by the story: message windows and the scripted events.
#pragma once

#include <cstdint>

#include "story/event_text.h"
#include "story/message_window.h"

struct StoryState {
  int32_t eventId = -1;
  int32_t eventStep = 0;
  int32_t eventActive = 0;
  int32_t eventTimer = 0;
  int32_t eventWait = 0;

  // Message windows; only window 0 is ever opened.
  CMessage messageWindows[MESSAGE_WINDOWS];
  int32_t messageWindowLast = -1;
  int32_t activeMessageWindow = -1;
  int32_t messageMoveFrames = 0;
  int32_t messageDrawFrames = 0;
  // The event text table, held once for all windows.
  EventTextTable eventText;

  // The dimming overlay of the scripts (effect kind 14, variant 0), -1 none.
  int32_t dimOverlay = -1;
};
