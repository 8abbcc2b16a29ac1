// The three map files of the data set: 200 x 200 cells of eight values,
// each value a 4-byte decimal text field, rows top to bottom.
#pragma once

#include "maps_toolkit.h"

// The large first map: the garden and halls of stages 0 to 3, the caves of
// stage 4, the desert of stage 5, the meadow of the prologue (8, 9), the
// ruin of stage 12 and the marsh of stage 11.
void DrawFirstMap(MapCanvas& map);
// The second map: the snowfield of stage 10, the dark ruin of stage 6, the
// boss's crystal hall (7) and the ants' nest beside it.
void DrawSecondMap(MapCanvas& map);
// The final stage: an empty field.
void DrawFinalMap(MapCanvas& map);
