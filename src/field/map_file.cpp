/*
 * Picks the data file of a stage, reads it as a run of 4-byte decimal text fields into
 * gs.fieldMap, and gives bounds-checked access to the cells. LoadStageMap takes the fields in
 * order, ParseMapField turns each into a number, and StoreField finds its cell from the field's
 * index alone. gs.stageNumber must be set before loading. Run-time changes go straight into the
 * same array, so a broken wall stays broken until a load overwrites its cell.
 */
#include "field/map_file.h"

#include <cstdio>

#include "field/terrain.h"
#include "frame/data_folders.h"
#include "frame/game_state.h"
#include "frame/regular_file.h"

namespace {

// 200 * 200 cells of 8 fields; it must change together with MAP_CELLS.
constexpr int MAP_FIELD_COUNT = 320000;
constexpr int FIELDS_PER_CELL = 8;
constexpr int FIELD_BYTES = 4;

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Columns run fastest in the file, although the array is indexed by column first. Field 1609
// belongs to cell 201, so it is column 1, row 1, and its remainder 1 makes it the tilePattern.
void StoreField(int k, int value) {
  int column = (k / FIELDS_PER_CELL) % MAP_CELLS;
  int row = k / (FIELDS_PER_CELL * MAP_CELLS);
  MapCell& cell = gs.fieldMap[column][row];
  int n = k % FIELDS_PER_CELL;
  if (n == 0)
    cell.terrainClass = value;
  else if (n == 1)
    cell.tilePattern = value;
  else
    cell.extra[n - 2] = value;
}

}  // namespace

const char* StageMapPath(int stageNumber) {
  switch (stageNumber) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 8:
    case 9:
    case 11:
    case 12: return "./mydat/map/demoStage01.pkd";
    case 6:
    case 7:
    case 10: return "./mydat/map/stage-001_1.pkd";
    case 13: return "./mydat/map/zero.pkd";
    default: return nullptr;
  }
}

int ParseMapField(const char field[4]) {
  int i = 0;
  while (i < FIELD_BYTES && IsBlank(field[i])) ++i;
  bool negative = false;
  if (i < FIELD_BYTES && (field[i] == '+' || field[i] == '-')) {
    negative = field[i] == '-';
    ++i;
  }
  int value = 0;
  for (; i < FIELD_BYTES && field[i] >= '0' && field[i] <= '9'; ++i)
    value = value * 10 + (field[i] - '0');
  return negative ? -value : value;
}

void LoadStageMap() {
  const char* path = StageMapPath(gs.stageNumber);
  if (!path) return;
  std::FILE* file = OpenRegularFile(DataFilePath(path).c_str(), "map");
  if (!file) return;
  // A field cut short by the end of the file reads the bytes that are there;
  // a read that finds no bytes at all stores nothing.
  for (int k = 0; k < MAP_FIELD_COUNT; ++k) {
    // Zero-filled so that after a short read the missing bytes end the number.
    char field[FIELD_BYTES] = {};
    size_t got = std::fread(field, 1, FIELD_BYTES, file);
    if (got == 0) break;
    StoreField(k, ParseMapField(field));
    if (got < FIELD_BYTES) break;
  }
  std::fclose(file);
}

MapCell CellAt(int column, int row) {
  if (const MapCell* cell = EditCellAt(column, row)) return *cell;
  MapCell none{};
  none.terrainClass = -1;
  none.tilePattern = -1;
  return none;
}

MapCell* EditCellAt(int column, int row) {
  if (column < 0 || column >= MAP_CELLS || row < 0 || row >= MAP_CELLS) return nullptr;
  return &gs.fieldMap[column][row];
}

void MarkCellBroken(int column, int row) {
  MapCell* cell = EditCellAt(column, row);
  if (!cell) return;
  cell->tilePattern = cell->tilePattern == 2 ? 5 : 0;
  cell->terrainClass = TERRAIN_BROKEN;
}
