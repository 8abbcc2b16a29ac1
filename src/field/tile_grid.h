// The tile entries (effect kinds 0 and 3) that show the floor and walls.
// Each of the 192 screen-relative slots (16 columns x 12 rows, slot number in
// the entry's `variant`) re-reads the map cell under it every frame.
#pragma once

constexpr int TILE_GRID_COLUMNS = 16;
constexpr int TILE_GRID_ROWS = 12;

// The map cell under tile slot `slot` at the current camera.
void TileSlotCell(int slot, int* column, int* row);
// Class and pattern of that cell; -1 when it lies off the map.
int TileSlotTerrain(int slot);
int TileSlotPattern(int slot);

// The tile behaviour of an effect entry; nothing for other kinds.
void UpdateTileEffect(int entry);

// The field's entries in the object core's effect table: the floor and
// wall tiles.
void RegisterFieldHooks();
