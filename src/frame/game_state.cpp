#include "frame/game_state.h"

namespace {
// Raw storage: a global with default member values would put the whole
// block into the program's data section.
alignas(GameStateBlock) unsigned char gameStateStorage[sizeof(GameStateBlock)];
}  // namespace

GameStateBlock& gs = *reinterpret_cast<GameStateBlock*>(gameStateStorage);
