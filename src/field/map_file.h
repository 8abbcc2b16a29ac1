// The tile map of the field and its file.
#pragma once

#include "field/field_state.h"

// Reads the map file of gs.stageNumber into the field map. A missing file
// keeps the old map; a short one fills the cells it reaches.
void LoadStageMap();

// The map file of a stage number; nullptr outside 0..13.
const char* StageMapPath(int stageNumber);

// Reads one 4-byte field as decimal text: leading white space, an optional
// sign, digits up to the first non-digit (or NUL); no digits give 0.
int ParseMapField(const char field[4]);

// The cell at (column, row); outside the map both class and pattern are -1.
MapCell CellAt(int column, int row);
// The live cell for run-time changes; nullptr outside the map.
MapCell* EditCellAt(int column, int row);

// A broken wall: class 5, pattern 5 when it was 2, else 0.
void MarkCellBroken(int column, int row);
