/*
 * Plays a sound effect by index and ignores an index outside the handle table.
 */
#include "characters/sound_ids.h"

#include "frame/game_state.h"
#include "frame/kit.h"

void PlaySe(int index) {
  if (index >= 0 && index < SE_COUNT) PlaySound(gs.seHandles[index], PLAY_BACK, 1);
}
