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
};
