// The field's tile entries on a game that has just started: their slots
// were never used, yet the tiles must be drawn at full size.
#include <gtest/gtest.h>

#include "backends/headless/headless_kit.h"
#include "field/scene.h"
#include "frame/game_state.h"
#include "frontend/stage_setup.h"
#include "loop/game_start.h"
#include "objects/effect_pool.h"

TEST(TileEntries, FreshSlotsAreDrawnAtFullSize) {
  InitGameStateBlock();
  HeadlessKit kit;
  KitUseBackend(&kit);
  gs.stageNumber = 1;
  SetUpStage();
  UpdateEffects();
  int tiles = 0;
  for (int i = 0; i <= gs.effectHighIndex; ++i) {
    const EffectEntry& e = gs.effects[i];
    if (e.type != 0 && e.type != 3) continue;
    ++tiles;
    EXPECT_EQ(e.scale, 1.0f) << "entry " << i;
    EXPECT_EQ(e.rotation, 0.0f) << "entry " << i;
  }
  EXPECT_EQ(tiles, 384);
  KitUseBackend(nullptr);
}
