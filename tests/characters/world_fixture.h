// A fresh game state with the headless kit, for the behaviour tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "backends/headless/headless_kit.h"
#include "field/open_floor.h"
#include "frame/game_state.h"
#include "loop/game_start.h"
#include "support/object_queries.h"

class WorldTest : public ::testing::Test {
 protected:
  HeadlessKit kit;

  void SetUp() override {
    InitGameStateBlock();
    KitUseBackend(&kit);
    OpenFloor();
  }
  void TearDown() override { KitUseBackend(nullptr); }

  // One frame of input: the listed actions are held (their counters count
  // up from 1), all others released.
  void Hold(std::initializer_list<int> actions) {
    for (int a = 0; a < ACTION_COUNT; ++a) {
      bool held = false;
      for (int h : actions) held = held || h == a;
      gs.actionHeld[a] = held ? gs.actionHeld[a] + 1 : 0;
    }
  }
};
