#include "characters/player.h"

// Stubs until the player lands.
void AnimatePlayer(int) {}
void AnimatePlayerWalk(int) {}
