// The start of a game state: every field at its start value, every pool slot
// free, and each layer's entries in the object core's tables. The game, the
// launcher, the tests and the benchmarks all start here.
#pragma once

void InitGameStateBlock();
// Only the layers' entries in the tables, once (InitGameStateBlock runs it;
// the data tools need the types' sheets without a game state).
void RegisterLayerHooks();
