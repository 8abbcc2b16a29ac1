// State owned by the characters: the footprint trail and per-type globals.
#pragma once

#include <cstdint>

struct CharactersState {
  int32_t reservedForCharacters = 0;  // placeholder until the subsystem adds its fields
  // Slot of the reflect field kept by its update; -1 none (cleared by ResetGame).
  int32_t offsetFieldIndex = -1;

  // The boss: its wander target (-1.0 = none) and the intro spin-up, which
  // plays once per run of the program (never reset by a stage).
  float bossTargetX = -1.0f;
  float bossTargetY = -1.0f;
  int32_t bossIntroCount = 0;
  int32_t bossIntroTurn = 0;
};
