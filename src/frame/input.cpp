/*
 * Turns pad and keyboard readings into per-frame hold counts. UpdateHoldCounters fills gs.padHeld
 * and gs.keyHeld; UpdateActionCounters must run after it to merge them into gs.actionHeld.
 */
#include "frame/input.h"

#include <climits>
#include <cstdint>

#include "frame/game_state.h"
#include "frame/kit.h"

namespace {

constexpr int32_t ACTION_CAP = 10000;

constexpr ActionKeys ACTION_KEYS[ACTION_COUNT] = {
    {KEY_UP, -1},        {KEY_DOWN, -1}, {KEY_LEFT, -1},          {KEY_RIGHT, -1},
    {KEY_X, KEY_RETURN}, {KEY_Z, -1},    {KEY_SPACE, KEY_ESCAPE},
};

// Hold counters saturate instead of overflowing after years of holding.
void CountHold(int32_t& counter, bool down) {
  if (!down)
    counter = 0;
  else if (counter < INT32_MAX)
    ++counter;
}

// The range check makes -1, the code of an absent second key, read as not held.
bool KeyDown(int code) { return code >= 0 && code < 256 && gs.keyHeld[code] > 0; }

}  // namespace

ActionKeys KeysOfAction(int action) {
  return action >= 0 && action < ACTION_COUNT ? ACTION_KEYS[action] : ActionKeys{-1, -1};
}

void UpdateHoldCounters() {
  bool padRead = false;
  uint32_t pad = 0;
  for (int k = 0; k < ACTION_COUNT; ++k) {
    // A mask of -1 leaves that action's pad count untouched; with all masks at -1 the pad is not
    // read.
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
    const bool held =
        KeyDown(ACTION_KEYS[k].first) || KeyDown(ACTION_KEYS[k].second) || gs.padHeld[k] > 0;
    // A closed gate resets the count, so a key still held when it reopens counts from 1 like a new
    // press.
    if (held && gs.inputEnabled == 1 && gs.actionEnabled[k] == 1) {
      if (gs.actionHeld[k] <= ACTION_CAP) ++gs.actionHeld[k];
    } else {
      gs.actionHeld[k] = 0;
    }
  }
}
