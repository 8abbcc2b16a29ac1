// Message windows, speech bubbles, the choice cursor, the title picture, the
// prologue caption, full-screen filters and the HUD pictures.
#pragma once

#include <cairo.h>

void PaintWindowCell(cairo_t* cr, int cell, double w, double h);
void PaintCursorCell(cairo_t* cr, int cell, double w, double h);
void PaintBubbleCell(cairo_t* cr, int cell, double w, double h);
void PaintBubbleTailCell(cairo_t* cr, int cell, double w, double h);
void PaintTitleCell(cairo_t* cr, int cell, double w, double h);
void PaintPrologueCell(cairo_t* cr, int cell, double w, double h);
void PaintFilterCell(cairo_t* cr, int cell, double w, double h);
void PaintCompanionMarkerCell(cairo_t* cr, int cell, double w, double h);
void PaintCompanionHealthCell(cairo_t* cr, int cell, double w, double h);
void PaintEmotionMarkerCell(cairo_t* cr, int cell, double w, double h);
void PaintPlayerRingCell(cairo_t* cr, int cell, double w, double h);
void PaintWeaponHudCell(cairo_t* cr, int cell, double w, double h);
void PaintTranceCell(cairo_t* cr, int cell, double w, double h);
