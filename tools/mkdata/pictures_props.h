// Exits, items, props, the story NPCs, junk and rock debris.
#pragma once

#include <cairo.h>

void PaintExitCell(cairo_t* cr, int cell, double w, double h);
void PaintItemCell(cairo_t* cr, int cell, double w, double h);
void PaintSmallPropCell(cairo_t* cr, int cell, double w, double h);
void PaintBlockPropCell(cairo_t* cr, int cell, double w, double h);
void PaintBigBlockCell(cairo_t* cr, int cell, double w, double h);
// Leaves its scale of w / 128 on the context, so save and restore around the call if more is to be
// drawn there in cell pixels.
void PaintThutariCell(cairo_t* cr, int cell, double w, double h);
void PaintKyuCell(cairo_t* cr, int cell, double w, double h);
void PaintKaburiCell(cairo_t* cr, int cell, double w, double h);
// Ignores the cell number: equal sizes give equal pictures.
void PaintJunkCell(cairo_t* cr, int cell, double w, double h);
void PaintRockCell(cairo_t* cr, int cell, double w, double h);
