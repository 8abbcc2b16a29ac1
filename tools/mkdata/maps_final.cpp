#include "maps.h"

// Nothing is placed on the last stage: a wide snowfield ringed by ice.
void DrawFinalMap(MapCanvas& map) {
  map.Floor({1, 1, kMapCells - 2, kMapCells - 2}, kSnow);
  map.Dot({1, 1, kMapCells - 2, kMapCells - 2}, 9, 13);
}
