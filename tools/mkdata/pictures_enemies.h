// Enemy pictures. Top-down figures turn with their facing; the five facing
// offsets of the sheets are down, left, up, down-left and up-left (the game
// mirrors them for the right).
#pragma once

#include <cairo.h>

void PaintAntCell(cairo_t* cr, int cell, double w, double h);
void PaintShooterCell(cairo_t* cr, int cell, double w, double h);
void PaintChargerCell(cairo_t* cr, int cell, double w, double h);
void PaintShuttlerCell(cairo_t* cr, int cell, double w, double h);
void PaintSuitCell(cairo_t* cr, int cell, double w, double h);
void PaintBallEnemyCell(cairo_t* cr, int cell, double w, double h);
void PaintSnowHareCell(cairo_t* cr, int cell, double w, double h);
void PaintMushroomCell(cairo_t* cr, int cell, double w, double h);
void PaintCapturedBallCell(cairo_t* cr, int cell, double w, double h);
void PaintAttackCell(cairo_t* cr, int cell, double w, double h);
