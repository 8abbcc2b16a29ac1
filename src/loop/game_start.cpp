#include "loop/game_start.h"

#include <cstring>
#include <new>

#include "characters/character_hooks.h"
#include "field/tile_grid.h"
#include "frame/game_state.h"
#include "frontend/frontend_hooks.h"
#include "objects/effect_pool.h"
#include "objects/object_hooks.h"
#include "objects/object_pool.h"
#include "story/story_hooks.h"

// The tables are filled once; they hold only function pointers and constant
// descriptors, so a second start of the state leaves them as they are.
void RegisterLayerHooks() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterObjectHooks();
  RegisterFieldHooks();
  RegisterCharacterHooks();
  RegisterStoryHooks();
  RegisterFrontendHooks();
}

void InitGameStateBlock() {
  RegisterLayerHooks();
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
