// The effect kinds whose behaviour reads the story's state or draws with its
// fonts: message windows, the HUD, emotion markers, damage numbers.
#pragma once

// Interface kinds: footprints, the companion's off-screen marker, rings,
// filters, the light, the prologue caption, the health counter, the charge
// silhouette; then markers and numbers.
void UpdateFootprintPicture(int entry);
void UpdateCompanionMarker(int entry);
void UpdateRing(int entry);
void UpdateFilter(int entry);
void UpdateLight(int entry);
void UpdatePrologue(int entry);
void UpdateHealthCounter(int entry);
void UpdateChargeSilhouette(int entry);
void UpdateEmotionMarker(int entry);
void UpdateDamageNumber(int entry);

// The window kinds (frame, choice cursor, bubble, tail) and their links to
// their windows.
void RegisterWindowEffects();
// Fills the object core's effect table with the kinds above and the window
// kinds.
void RegisterStoryEffects();
