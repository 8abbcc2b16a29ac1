// The behaviours of the effect kinds other than tiles and windows:
// HUD, markers, filters, particles, sparks and shadows.
#pragma once

// The interface and particle phases of an entry, then its draw position;
// nothing but the draw position for tile and window kinds.
void UpdateGeneralEffect(int entry);
// Frees the lowest emotion marker (kind 15) owned by `object`.
void FreeMarkerOf(int object);
