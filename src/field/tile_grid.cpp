/*
 * Covers the view with a grid of floor and wall tile entries and gives each the picture of the map
 * cell it currently stands for. An entry belongs to a grid slot, kept in its variant, not to a
 * cell: TileSlotCell and PlaceTile both work from the camera, and they must agree on when the grid
 * shifts by a cell. The map is read again at each update, so a changed cell shows without any
 * notice to its tile. RegisterFieldHooks has to run before the effect updates can reach this code.
 */
#include "field/tile_grid.h"

#include "field/map_file.h"
#include "field/terrain.h"
#include "frame/game_state.h"
#include "objects/effect_hooks.h"
#include "objects/effect_kinds.h"

namespace {

const MapCell* SlotCell(int slot) {
  int column, row;
  TileSlotCell(slot, &column, &row);
  return EditCellAt(column, row);
}

// Puts the entry of `slot` where its cell lies relative to the camera.
void PlaceTile(EffectEntry& e, int slot) {
  int cx = int(gs.cameraX), cy = int(gs.cameraY);
  int column = slot % TILE_GRID_COLUMNS, row = slot / TILE_GRID_COLUMNS;
  // With cameraX 1000, grid column 8 stands for map column 12, and x becomes 640 - 40 - 80 + 488 -
  // 8 = 1000, the centre of that cell.
  e.x = float(80 * column - cx % 80 - 80) + (gs.cameraX - 512.0f) - 8.0f;
  e.y = (gs.cameraY - 384.0f) + float(80 * row - cy % 80 + 40) + 4.0f;
}

void UpdateFloor(EffectEntry& e) {
  if (e.age == -1) {
    e.age = 0;
    e.drawX = e.x;
    e.drawY = e.y;
    e.frameBase = 1;
    e.drawMode = 0;
  }
  int slot = e.variant;
  const MapCell* cell = SlotCell(slot);
  if (!cell) {
    e.frame = -1;
  } else {
    int c = cell->terrainClass, p = cell->tilePattern;
    e.flip = 0;
    if (c == TERRAIN_BLOCK_END) {
      if (p == 8)
        p = 0;
      else if (p == 15)
        p = 7, e.flip = 1;
      else if (p == 16)
        p = 8;
    }
    e.frameBase = 8 * p;
    e.frame = 8 * p + c;
  }
  PlaceTile(e, slot);
  e.sortY = e.y;
  e.drawX = e.x;
  e.drawY = e.y;
}

// Wall classes 3 and 4 reuse pictures, some mirrored.
void WallPicture(int c, int& p, uint8_t& flip) {
  // Reset first, because the same entry shows other cells as the camera moves.
  flip = 0;
  if (c == 3 && p >= 8 && p <= 15) {
    p -= 8;
    flip = 1;
  } else if (c == 4) {
    static constexpr int PATTERN[7] = {4, 5, 6, 7, 5, 6, 7};  // patterns 5..11
    static constexpr uint8_t FLIP[7] = {1, 0, 0, 0, 1, 1, 1};
    if (p >= 5 && p <= 11) {
      flip = FLIP[p - 5];
      p = PATTERN[p - 5];
    }
  }
}

void UpdateWall(EffectEntry& e) {
  if (e.age == -1) {
    e.drawMode = -1;
    e.drawX = e.x;
    e.drawY = e.y;
    e.age = 0;
    e.frame = -1;
    e.workD = 5;
  }
  e.frameBase = 0;
  e.drawMode = 0;
  e.frame = -1;
  int slot = e.variant;
  PlaceTile(e, slot);
  // Brings y from 20 px below the cell's centre up to it. DrawDepthMerged relies on sortY lying 50
  // px below that centre.
  e.y -= 20.0f;
  e.sortY = e.y + 50.0f;
  // Sways the picture while workH counts down to -1. Starting from 4, the offsets are 5, -5, -5,
  // 5, 5, and then the wall rests.
  if (e.workH >= 0) {
    e.drawX = e.x + float(e.workD);
    if (e.workH % 2 == 0) e.workD = -e.workD;
    e.workH -= 1;
  } else {
    e.drawX = e.x;
  }
  e.drawY = e.y;
  const MapCell* cell = SlotCell(slot);
  if (!cell || !HasWallTile(cell->terrainClass)) return;
  int c = cell->terrainClass, p = cell->tilePattern;
  WallPicture(c, p, e.flip);
  e.frameBase = 5 * p;
  e.frame = 5 * p + c;
}

}  // namespace

void TileSlotCell(int slot, int* column, int* row) {
  *column = int(gs.cameraX) / CELL_SIZE + slot % TILE_GRID_COLUMNS - 8;
  *row = int(gs.cameraY) / CELL_SIZE + slot / TILE_GRID_COLUMNS - 5;
}

int TileSlotTerrain(int slot) {
  int column, row;
  TileSlotCell(slot, &column, &row);
  return CellAt(column, row).terrainClass;
}

int TileSlotPattern(int slot) {
  int column, row;
  TileSlotCell(slot, &column, &row);
  return CellAt(column, row).tilePattern;
}

void UpdateTileEffect(int entry) {
  if (entry < 0 || entry >= EFFECT_CAPACITY) return;
  EffectEntry& e = gs.effects[entry];
  if (e.type == EFFECT_FLOOR_TILE)
    UpdateFloor(e);
  else if (e.type == EFFECT_WALL_TILE)
    UpdateWall(e);
}

void RegisterFieldHooks() {
  SetEffectUpdate(EFFECT_FLOOR_TILE, EFFECT_PHASE_GROUND, UpdateTileEffect);
  SetEffectUpdate(EFFECT_WALL_TILE, EFFECT_PHASE_GROUND, UpdateTileEffect);
}
