// Starting sound effects by their index in gs.seHandles (see sound_ids.h).
#pragma once

// Plays the effect from the start, in the background. Bad indices play nothing.
void PlaySoundEffect(int index);
// Plays the effect unless it is already playing.
void PlaySoundEffectUnlessPlaying(int index);
