// The boss and its aura.
#pragma once

#include <cairo.h>

// 0 floating, 1..8 the crystals turning while it gathers and fires,
// 10 and 11 exhausted, 12 stunned; spare cells show it floating.
void PaintBossCell(cairo_t* cr, int cell, double w, double h);
// The aura: the boss's outline glowing, cell = boss cell + 9 x strength.
void PaintBossAuraCell(cairo_t* cr, int cell, double w, double h);
