/*
 * Moves the level of a black overlay one step per draw, switching input off when a fade-out starts
 * and on when a fade-in ends.
 */
#include "frame/fade.h"

#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/kit.h"

void DrawFadeOverlay() {
  if (gs.fadeDirection == FADE_OUT) gs.fadeLevel += FADE_STEP;
  if (gs.fadeDirection == FADE_IN) {
    gs.fadeLevel -= FADE_STEP;
    // From 255, level 0 comes on the 17th step; the 18th gives -15 and ends the fade.
    if (gs.fadeLevel < 0) {
      gs.inputEnabled = 1;
      gs.fadeDirection = FADE_IDLE;
    }
  }
  SetDrawBrightness(0, 0, 0);
  SetBlendMode(BLEND_ALPHA, gs.fadeLevel);
  DrawImageRotated(512, 384, 1.0, 0.0, gs.imageSheets[SHEET_FADE_FILTER][0], 1, 0);
  SetDrawBrightness(255, 255, 255);
  SetBlendMode(BLEND_NONE, 255);
}

void StartFadeOut() {
  if (gs.fadeLevel >= FADE_BLACK) return;
  gs.fadeDirection = FADE_OUT;
  gs.inputEnabled = 0;
}

bool FadeOutFinished() { return gs.fadeLevel >= FADE_BLACK; }
