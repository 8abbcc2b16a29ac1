// A plain labelled cell: a tinted rounded shape with the cell number. Used
// for cells that carry no meaning of their own.
#pragma once

#include <cairo.h>

void PaintPlaceholder(cairo_t* cr, int cell, double w, double h);
