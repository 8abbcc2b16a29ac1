// The player character.
#pragma once

// Standing animation and every pose; also run by the event-mode update.
void AnimatePlayer(int object);
// Walking animation; also run by the event-mode update.
void AnimatePlayerWalk(int object);
