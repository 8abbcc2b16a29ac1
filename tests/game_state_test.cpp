#include <gtest/gtest.h>

#include "backends/headless/headless_kit.h"
#include "frame/game_state.h"

TEST(GameState, StartValues) {
  InitGameStateBlock();
  EXPECT_EQ(gs.sceneState, SCENE_TITLE);
  EXPECT_EQ(gs.objectHighIndex, -1);
  EXPECT_EQ(gs.effectHighIndex, -1);
  EXPECT_EQ(gs.hitStopFrames, -1);
  EXPECT_EQ(gs.carriedCompanionHp, 10);
  EXPECT_EQ(gs.objects[5].type, 0);  // never-used slots are all zero
  EXPECT_LE(sizeof(GameStateBlock), 16u * 1024 * 1024);
}

TEST(GameState, HashFollowsState) {
  InitGameStateBlock();
  KitSeedRandom(1);
  uint64_t a = GameStateHash();
  gs.objects[999].hitList[999] = 1;
  EXPECT_NE(a, GameStateHash());
  gs.objects[999].hitList[999] = 0;
  EXPECT_EQ(a, GameStateHash());
}
