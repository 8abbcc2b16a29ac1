// The tile map of the field and its file.
#pragma once

// Reads the map file of gs.stageNumber into the field map; a short or
// missing file keeps the old map.
void LoadStageMap();

// Terrain class of the map cell (column, row): 0..4 walls; -1 outside the map.
int TerrainClassAt(int column, int row);
