/*
 * Checks the values a fresh state block starts with, and that the state hash follows a change deep
 * in the pool and returns when the change is undone.
 */
#include <gtest/gtest.h>

#include "backends/headless/headless_kit.h"
#include "frame/game_state.h"
#include "harness/state_hash.h"
#include "loop/game_start.h"

TEST(GameState, StartValues) {
  InitGameStateBlock();
  EXPECT_EQ(gs.sceneState, SCENE_TITLE);
  EXPECT_EQ(gs.objectHighIndex, -1);
  EXPECT_EQ(gs.effectHighIndex, -1);
  EXPECT_EQ(gs.hitStopFrames, -1);
  EXPECT_EQ(gs.carriedCompanionHp, 10);
  // Never-used pool slots hold the free values that spawning relies on.
  EXPECT_EQ(gs.objects[5].type, -1);
  EXPECT_EQ(gs.objects[999].scale, 1.0f);
  EXPECT_EQ(gs.objects[999].walkAnimate, 1);
  EXPECT_EQ(gs.effects[5].type, -1);
  EXPECT_EQ(gs.effects[999].scale, 1.0f);
  EXPECT_LE(sizeof(GameStateBlock), 16u * 1024 * 1024);
}

TEST(GameState, HashFollowsState) {
  InitGameStateBlock();
  KitSeedRandom(1);
  gs.objectHighIndex = OBJECT_CAPACITY - 1;  // every slot live
  uint64_t a = GameStateHash();
  // Touches the far end of the pool, which a hash that stopped early would miss.
  gs.objects[999].hitList[999] = 1;
  EXPECT_NE(a, GameStateHash());
  gs.objects[999].hitList[999] = 0;
  // The hash depends on the state alone, not on earlier calls.
  EXPECT_EQ(a, GameStateHash());
}
