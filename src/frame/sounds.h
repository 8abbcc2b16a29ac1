// Starting and stopping sound effects by their index in gs.seHandles.
#pragma once

#include "frame/sound_ids.h"

// Plays the effect from the start, in the background. Bad indices play nothing.
void PlaySoundEffect(int index);
// Plays the effect unless it is already playing.
void PlaySoundEffectUnlessPlaying(int index);
// Stops the effect; nothing for a bad index.
void StopSoundEffect(int index);
// The effect is playing; false for a bad index.
bool SoundEffectPlaying(int index);
