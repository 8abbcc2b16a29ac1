// The behaviours of the effect kinds other than tiles and windows:
// HUD, markers, filters, particles, sparks and shadows.
#pragma once

// The general behaviour of an effect entry; nothing for tile and window kinds.
void UpdateGeneralEffect(int entry);
