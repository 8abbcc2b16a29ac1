// Floor tiles (8 cells per pattern, one per terrain class) and wall tiles
// (5 cells per pattern, one per wall class).
#pragma once

#include <cairo.h>

void PaintFloorCell(cairo_t* cr, int cell, double w, double h);
void PaintWallCell(cairo_t* cr, int cell, double w, double h);
