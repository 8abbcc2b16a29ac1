#include "characters/behaviours.h"

// Stubs until the player and the stage objects land.
void UpdateAreaExit(int) {}
void UpdateJunkOrItem(int) {}
void UpdateProp(int) {}
void UpdateTrigger(int) {}
void UpdateThutari(int) {}
void UpdateKyu(int) {}
void UpdateKaburi(int) {}
void UpdateBlast(int) {}
void UpdateRockShard(int) {}
