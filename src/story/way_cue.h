// Ruka's lantern shows the way: a few faint motes drift from her along the
// walk toward the way on. Drawing only: it reads the state and changes
// nothing the simulation sees.
#pragma once

// The motes of this frame, under every text and window; nothing in scenes,
// while a window is open, during fades and pauses, in the boss fight, or
// when the player switched the cue off.
void DrawWayCue();

// Whether the cue shows this frame (the conditions above, and a way on
// farther than a few steps).
bool WayCueShown();
