// Pieces of the companion's behaviour shared between its files.
#pragma once

#include "frame/game_state.h"

// Following the footprint trail, her mood, the anxiety meter and regeneration.
void FollowTrail(int object);
// Spawns an emotion marker of `variant` above object `owner`.
void SpawnMarkerAbove(int owner, int variant, float param2, float param3);
// Three circling stars (emotion marker 9) above her: panic or a hit.
void SpawnPanicStars(int object);
// An anxiety icon (a circling bird) at her position; param1 1.0 or 2.0.
void SpawnAnxietyIcon(int object, float atY, float param1);
