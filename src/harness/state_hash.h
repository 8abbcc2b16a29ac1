// The state hash of recordings and replays: a 64-bit digest of the live
// game state, taken after every frame, so a replay names the first frame
// whose state differs. It lives in the tester's harness, not in the game.
#pragma once

#include <cstdint>

// The digest of the live part of the game state block and the kit's random
// state: every field outside the large arrays, the object and effect pools
// up to their high index, the message windows up to the last one opened,
// the used part of the event text table and the whole field map. Equal
// digests mean equal live states; free slots past a high index are left
// out (a slot enters the digest again when the high index reaches it), and
// so are the kit's handles of pictures and sounds, which any new picture
// sheet or sound renumbers without changing what the game does.
uint64_t GameStateHash();
