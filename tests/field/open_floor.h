// Test maps: a cleared game state's map is all zeros, which is all circular
// walls (class 0); tests that do not test walls open it first.
#pragma once

#include "field/field_state.h"
#include "frame/game_state.h"

// Every cell open floor (class 6); a test that wants walls sets its cells.
inline void OpenFloor() {
  for (auto& column : gs.fieldMap)
    for (MapCell& cell : column) cell.terrainClass = 6;
}
