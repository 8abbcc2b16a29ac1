#include "frame/game_state.h"

#include <cstring>
#include <new>

#include "objects/effect_pool.h"
#include "objects/object_pool.h"

namespace {
// Raw storage: a global with default member values would put the whole
// block into the program's data section.
alignas(GameStateBlock) unsigned char gameStateStorage[sizeof(GameStateBlock)];
}  // namespace

GameStateBlock& gs = *reinterpret_cast<GameStateBlock*>(gameStateStorage);

void InitGameStateBlock() {
  // Zero first so padding bytes are the same in every run, then construct
  // in place: the block is far too large for a temporary on the stack.
  std::memset(static_cast<void*>(&gs), 0, sizeof gs);
  new (&gs) GameStateBlock();
  // Every pool slot starts as a freed one. Spawning writes only a few fields
  // and the behaviours rely on the rest holding the free values (a scale of
  // 1, the walk animation on); zeros would draw tiles and characters at
  // size 0 until a slot had been used once.
  for (int i = 0; i < OBJECT_CAPACITY; ++i) ResetObject(i);
  for (int i = 0; i < EFFECT_CAPACITY; ++i) FreeEffect(i);
}
