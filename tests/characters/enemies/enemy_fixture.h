// A cleared game state with the headless kit, a player and optionally a
// companion placed by hand (their own behaviours do not run), and a pass
// that updates the enemy-side objects in slot order.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "backends/common/media_check.h"
#include "backends/headless/headless_kit.h"
#include "characters/behaviours.h"
#include "characters/enemies_common.h"
#include "characters/object_types.h"
#include "field/open_floor.h"
#include "frame/game_state.h"
#include "loop/game_start.h"
#include "objects/object_pool.h"
#include "scratch_dir.h"
#include "support/object_queries.h"

class EnemyFixture : public ::testing::Test {
 public:
  HeadlessKit kit;

  void SetUp() override {
    KitUseBackend(&kit);
    kit.Startup();
    Fresh();
    KitSeedRandom(7);
  }
  // A cleared game state on an open map.
  static void Fresh() {
    InitGameStateBlock();
    OpenFloor();
  }
  void TearDown() override { KitUseBackend(nullptr); }

  // Spawns an object into the lowest free slot and returns that slot.
  static int Spawn(int type, int variant, float x, float y, int dir = 0, float param1 = 0.0f,
                   int ownerIndex = -1) {
    const int slot = NextObjectSlot();
    SpawnObject(type, variant, x, y, dir, -1, param1, -1.0f, -1.0f, -1.0f, ownerIndex, -1, 0.0f);
    return slot;
  }

  // An enemy-side object, initialised by its first update.
  static int SpawnReady(int type, int variant, float x, float y, int dir = 0, float param1 = 0.0f) {
    const int slot = Spawn(type, variant, x, y, dir, param1);
    Update(slot);
    return slot;
  }

  // A hand-placed player or companion of radius 20.
  static int Place(int type, float x, float y) {
    const int slot = Spawn(type, 0, x, y);
    ObjectRecord& o = gs.objects[slot];
    o.age = 0;
    o.radius = 20;
    o.hp = type == PLAYER ? 0 : 10;
    o.action = 0;
    o.ownerIndex = -1;
    return slot;
  }

  static void Update(int slot) {
    UpdateEnemy(slot);
    UpdateAttack(slot);
    UpdateMushroom(slot);
  }

  // One object pass over the enemy-side objects.
  static void Frame() {
    for (int i = 0; i <= gs.objectHighIndex; ++i) Update(i);
  }
  static void Frames(int n) {
    for (int k = 0; k < n; ++k) Frame();
  }

  // Gives every sound slot its own loaded handle.
  void LoadSounds() {
    const std::string path = ProcessScratchDir() + "enemy_fixture_sound.wav";
    WriteStandInSound(path.c_str());
    for (int i = 0; i < SE_COUNT; ++i) gs.seHandles[i] = LoadSound(path.c_str(), 3);
  }
  // How often sound slot `se` was played (or stopped) since the last clear.
  int Played(int se, SoundCall::Kind kind = SoundCall::PLAY) const {
    int n = 0;
    for (const SoundCall& c : kit.sounds)
      if (c.kind == kind && c.handle == gs.seHandles[se]) ++n;
    return n;
  }
};
