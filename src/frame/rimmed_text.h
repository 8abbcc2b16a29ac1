// Text with a rim of another colour all round it, so it reads in its own
// colour on whatever lies under it.
#pragma once

#include <cstdint>

// `sjis` at (x, y) in `colour` over a one-pixel rim in `rim`; `font` is a
// kit font handle (KIT_DEFAULT_FONT for the default font).
void DrawRimmedString(int x, int y, const char* sjis, uint32_t colour, uint32_t rim, int font);
