/*
 * Turns raw keyboard and joypad state into hold counters in gs, then folds those into one counter
 * per game action. UpdateHoldCounters has to run before UpdateActionCounters in a frame, or the
 * actions follow the previous frame's input.
 */
#include "frame/input.h"

#include <climits>
#include <cstdint>

#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/settings.h"

namespace {

constexpr int32_t ACTION_CAP = 10000;

// Hold counters saturate instead of overflowing after years of holding.
void CountHold(int32_t& counter, bool down) {
  if (!down)
    counter = 0;
  else if (counter < INT32_MAX)
    ++counter;
}

bool KeyDown(int code) { return code >= 0 && code < 256 && gs.keyHeld[code] > 0; }

}  // namespace

ActionKeys KeysOfAction(int action) {
  if (action < 0 || action >= ACTION_COUNT) return {NO_KEY, NO_KEY};
  return {playerSettings.keys[action][0], playerSettings.keys[action][1]};
}

void UpdateHoldCounters() {
  bool padRead = false;
  uint32_t pad = 0;
  for (int k = 0; k < ACTION_COUNT; ++k) {
    // A mask of -1 skips the binding and leaves its counter as it was. The pad is read at most
    // once per call, so the bindings share one snapshot.
    if (gs.padMask[k] == -1) continue;
    if (!padRead) {
      pad = ReadJoypad(1);
      padRead = true;
    }
    CountHold(gs.padHeld[k], (pad & uint32_t(gs.padMask[k])) != 0);
  }
  uint8_t keys[256];
  ReadKeyboard(keys);
  for (int code = 0; code < 256; ++code) CountHold(gs.keyHeld[code], keys[code] != 0);
}

void UpdateActionCounters() {
  for (int k = 0; k < ACTION_COUNT; ++k) {
    // The player's keyboard map (the settings); the joypad's by its masks.
    bool held = gs.padHeld[k] > 0;
    for (int code : playerSettings.keys[k]) held = held || KeyDown(code);
    // A closed gate zeroes the counter, so a key still held when it reopens counts from 1 again.
    if (held && gs.inputEnabled == 1 && gs.actionEnabled[k] == 1) {
      if (gs.actionHeld[k] <= ACTION_CAP) ++gs.actionHeld[k];
    } else {
      gs.actionHeld[k] = 0;
    }
  }
}
