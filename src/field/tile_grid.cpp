#include "field/tile_grid.h"

// Stub until the tile grid lands.
void UpdateTileEffect(int) {}
