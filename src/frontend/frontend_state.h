// State owned by the front end: menus, save data and the stage flow.
#pragma once

#include <cstdint>

struct FrontendState {
  int32_t menuCursor = 0;
  int32_t stageSelect = 0;
  int32_t unlockedStage = 0;
  uint8_t confirmState = 0;
  int32_t bgmEnabled = 0;
  int32_t bgmTrack = 0;
  uint8_t frozenFlag = 0;

  // Key configuration screen: masks captured so far (-1 = not captured),
  // the latch between a captured press and its release, and whether a full
  // capture is to be saved when the screen closes.
  int32_t capturedMask[7] = {};
  uint8_t captureLatch = 0;
  uint8_t configCommit = 0;
};
