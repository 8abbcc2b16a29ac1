#include "frontend/key_config.h"

#include "frame/game_state.h"

// Stub until the key configuration lands.
int LoadKeyConfig() { return -1; }

void SetDefaultPadMasks() {
  static const int32_t masks[ACTION_COUNT] = {8, 1, 2, 4, 16, 64, 4096};
  for (int i = 0; i < ACTION_COUNT; ++i) gs.padMask[i] = masks[i];
}

void KeyConfigScreen() {}
