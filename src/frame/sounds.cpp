/*
 * Plays, stops and queries effects by index, with the range check kept in one place.
 */
#include "frame/sounds.h"

#include "frame/game_state.h"
#include "frame/kit.h"

namespace {
// An index outside 0..SE_COUNT - 1 becomes handle 0 instead of reading past the array.
int HandleOf(int index) { return index >= 0 && index < SE_COUNT ? gs.seHandles[index] : 0; }
}  // namespace

void PlaySoundEffect(int index) { PlaySound(HandleOf(index), PLAY_BACK, 1); }

void PlaySoundEffectUnlessPlaying(int index) {
  if (!SoundEffectPlaying(index)) PlaySoundEffect(index);
}

void StopSoundEffect(int index) { StopSound(HandleOf(index)); }

bool SoundEffectPlaying(int index) { return IsSoundPlaying(HandleOf(index)) == 1; }
