// The behaviours of the effect kinds other than tiles and windows:
// HUD, markers, filters, particles, sparks and shadows.
#pragma once

// The general behaviour of an effect entry; nothing for tile and window kinds.
void UpdateGeneralEffect(int entry);
// Kinds that present information: footprints, markers, rings, filters,
// the light, the prologue caption, the health counter, the charge silhouette.
void UpdateInterfaceEffect(int entry);
// Kinds that decorate the action: particles, shadows, smoke, sparks,
// damage numbers, birds, heal effects, afterimages, range marks.
void UpdateParticleEffect(int entry);
// Frees the lowest emotion marker (kind 15) owned by `object`.
void FreeMarkerOf(int object);
