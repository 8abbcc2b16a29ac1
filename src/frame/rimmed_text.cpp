/*
 * Draws eight copies in the rim colour, one pixel off each way, then the text over them.
 */
#include "frame/rimmed_text.h"

#include "frame/kit.h"

void DrawRimmedString(int x, int y, const char* sjis, uint32_t colour, uint32_t rim, int font) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx != 0 || dy != 0) DrawStringWithFont(x + dx, y + dy, sjis, rim, font);
  DrawStringWithFont(x, y, sjis, colour, font);
}
