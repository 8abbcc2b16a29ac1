// A fresh game state with the headless kit, and helpers to place objects.
#pragma once

#include <gtest/gtest.h>

#include "backends/headless/headless_kit.h"
#include "field/field_state.h"
#include "field/open_floor.h"
#include "frame/game_state.h"
#include "loop/game_start.h"
#include "objects/object_pool.h"
#include "support/object_queries.h"

class ObjectFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    InitGameStateBlock();
    KitUseBackend(&kit);
  }
  // Unhooks the kit while it still exists, since the member is destroyed only after TearDown has
  // returned.
  void TearDown() override { KitUseBackend(nullptr); }

  // Spawns an initialised object (age 0, hp 1) and returns its slot.
  int Place(int type, float x, float y, int radius, int variant = 0) {
    // Asked before the spawn, because afterwards the same query would name the next free slot. The
    // pool must have room, as a full one drops the spawn.
    const int slot = NextObjectSlot();
    SpawnObject(type, variant, x, y, 0, -1, 0, 0, 0, 0, -1, 0, 0);
    ObjectRecord& o = gs.objects[slot];
    o.age = 0;
    o.radius = radius;
    o.hp = 1;
    o.ownerIndex = -1;
    o.workA = o.workB = o.workC = o.workE = o.workF = o.workG = o.workH = -1;
    o.auxA = o.auxB = o.auxC = o.auxD = -1.0f;
    o.marker = -1;
    o.emote = -1;
    o.scale = 1.0f;
    return slot;
  }
  // Writes straight into the map, column index first; both indices must lie on the map, since
  // nothing here checks them.
  static void SetCell(int column, int row, int terrainClass, int pattern) {
    gs.fieldMap[column][row].terrainClass = terrainClass;
    gs.fieldMap[column][row].tilePattern = pattern;
  }
  HeadlessKit kit;
};
