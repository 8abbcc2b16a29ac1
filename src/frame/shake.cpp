#include "frame/shake.h"

#include "frame/game_state.h"

namespace {
// How far the shakes have moved the camera from where it would be without
// them, for drawing without the shake. Kept outside the game state: it
// changes no play.
float shiftX = 0.0f, shiftY = 0.0f;
}  // namespace

float ShakeOffsetX() { return shiftX; }
float ShakeOffsetY() { return shiftY; }

void ScaleShakeOffset(float keep) {
  shiftX *= keep;
  shiftY *= keep;
}

void StartShake(int mode, float ampX, float ampY, int period, int decayDelay, float decay) {
  gs.shakeMode = mode;
  gs.shakeAmpX = ampX;
  gs.shakeAmpY = ampY;
  gs.shakePeriod = period;
  gs.shakeDecayDelay = decayDelay;
  gs.shakeDecay = decay;
}

void UpdateShake() {
  if (gs.shakeMode == -1) return;
  if (++gs.shakeFrames > 9999999) gs.shakeFrames = 0;
  const int f = gs.shakeFrames;

  gs.cameraX -= gs.shakeAmpX;
  gs.cameraY -= gs.shakeAmpY;
  shiftX -= gs.shakeAmpX;
  shiftY -= gs.shakeAmpY;

  // A period below 1 would divide by zero; it flips every frame instead.
  const int period = gs.shakePeriod < 1 ? 1 : gs.shakePeriod;
  if (f % period == 0) {
    gs.shakeAmpX = -gs.shakeAmpX;
    gs.shakeAmpY = -gs.shakeAmpY;
  }
  if (gs.shakeMode == 2) {
    if (f % 2 == 0) gs.shakeAmpY = -gs.shakeAmpY;
    if (f % 3 == 0) gs.shakeAmpX = -gs.shakeAmpX;
  } else if (gs.shakeMode == 3) {
    gs.shakeAmpX = -gs.shakeAmpX;
    if (f % 3 == 0) gs.shakeAmpY = -gs.shakeAmpY;
  }

  gs.cameraX += gs.shakeAmpX;
  gs.cameraY += gs.shakeAmpY;
  shiftX += gs.shakeAmpX;
  shiftY += gs.shakeAmpY;

  if (gs.shakeDecayDelay >= 1 && f > gs.shakeDecayDelay) {
    if (f % 10 == 0) {
      gs.shakeAmpX *= gs.shakeDecay;
      gs.shakeAmpY *= gs.shakeDecay;
    }
    if (gs.shakeAmpX * gs.shakeAmpX < 0.01f && gs.shakeAmpY * gs.shakeAmpY < 0.01f) StopShake();
  }
}

void StopShake() {
  gs.shakeMode = -1;
  gs.shakeAmpX = 0.0f;
  gs.shakeAmpY = 0.0f;
  gs.shakePeriod = -1;
  gs.shakeDecayDelay = -1;
  gs.shakeDecay = 0.0f;
  gs.shakeFrames = 0;
}
