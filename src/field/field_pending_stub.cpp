#include "field/map_file.h"

// Stub until the field map lands: every cell is open floor.
int TerrainClassAt(int column, int row) { return column >= 0 && column < 200 && row >= 0 && row < 200 ? 6 : -1; }
