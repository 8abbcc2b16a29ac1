// Effect pictures: footprints, particles, sparkles, shadows, smoke, small
// explosions, the boss aura, birds, sparks, the heal effect, the light, the
// big explosion, the tornado and the reflect field. Pictures the game tints
// are drawn in white or light colours.
#pragma once

#include <cairo.h>

void PaintFootprintCell(cairo_t* cr, int cell, double w, double h);
void PaintEnergyCell(cairo_t* cr, int cell, double w, double h);
void PaintSparkleCell(cairo_t* cr, int cell, double w, double h);
void PaintShadowCell(cairo_t* cr, int cell, double w, double h);
void PaintSmokeCell(cairo_t* cr, int cell, double w, double h);
void PaintMiniExplosionCell(cairo_t* cr, int cell, double w, double h);
void PaintBirdCell(cairo_t* cr, int cell, double w, double h);
void PaintSparkCell(cairo_t* cr, int cell, double w, double h);
void PaintHealCell(cairo_t* cr, int cell, double w, double h);
void PaintBallRangeCell(cairo_t* cr, int cell, double w, double h);
void PaintLightCell(cairo_t* cr, int cell, double w, double h);
void PaintExplosionCell(cairo_t* cr, int cell, double w, double h);
void PaintTornadoCell(cairo_t* cr, int cell, double w, double h);
void PaintReflectFieldCell(cairo_t* cr, int cell, double w, double h);
