// Per-frame input: hold counters of keys and joypad bindings, and the seven
// game-action counters derived from them.
#pragma once

// Reads joypad 1 and the keyboard into gs.padHeld and gs.keyHeld.
void UpdateHoldCounters();

// Derives gs.actionHeld from the hold counters, the input gate and the
// per-action switches. 1 = pressed this frame; stops one above 10000.
void UpdateActionCounters();

// Keyboard codes of an action (second is -1 when it has one key).
struct ActionKeys {
  int first, second;
};
ActionKeys KeysOfAction(int action);
