#include "frame/game_state.h"

#include <cstring>
#include <new>

#include "frame/kit.h"
#include "objects/effect_pool.h"
#include "objects/object_pool.h"

namespace {
// Raw storage: a global with default member values would put the whole
// block into the program's data section.
alignas(GameStateBlock) unsigned char gameStateStorage[sizeof(GameStateBlock)];
}  // namespace

GameStateBlock& gs = *reinterpret_cast<GameStateBlock*>(gameStateStorage);

void InitGameStateBlock() {
  // Zero first so padding bytes hash the same in every run, then construct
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

uint64_t GameStateHash() {
  // 64-bit multiply-xor over 8-byte words; the block's size is a multiple of 4.
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&gs);
  size_t size = sizeof gs;
  uint64_t h = 0xCBF29CE484222325ull ^ KitRandomState();
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    h = (h ^ word) * 0x100000001B3ull;
    h ^= h >> 29;
  }
  for (; i < size; ++i) h = (h ^ bytes[i]) * 0x100000001B3ull;
  return h;
}
