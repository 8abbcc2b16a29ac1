/*
 * Holds the shared settings and passes three of them to the kit on request.
 */
#include "frame/settings.h"

PlayerSettings playerSettings;

void ApplyDisplaySettings() {
  KitSetFullscreen(playerSettings.fullscreen);
  SetDrawFilter(playerSettings.smoothScaling);
  KitSetFramePace(playerSettings.gameSpeed);
}
