// The front end's full-screen pictures: the game-over screen and the ending.
#pragma once

#include <cairo.h>

void PaintGameOverCell(cairo_t* cr, int cell, double w, double h);
void PaintEndingCell(cairo_t* cr, int cell, double w, double h);
