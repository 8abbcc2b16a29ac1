// Shared set-up for the companion, ability and effect tests: a fresh game
// state, the headless kit with a distinct handle per sound effect, and
// helpers that place a ready player and companion.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "backends/common/media_check.h"
#include "backends/headless/headless_kit.h"
#include "characters/behaviours.h"
#include "characters/object_types.h"
#include "field/open_floor.h"
#include "frame/game_state.h"
#include "loop/game_start.h"
#include "objects/object_pool.h"
#include "scratch_dir.h"
#include "support/object_queries.h"

class AbilityFixture : public ::testing::Test {
 protected:
  HeadlessKit kit;

  void SetUp() override {
    InitGameStateBlock();
    OpenFloor();
    KitUseBackend(&kit);
    KitSeedRandom(HeadlessKit::DEFAULT_SEED);
    std::string path = ProcessScratchDir() + "fx_sound.wav";
    WriteStandInSound(path.c_str());
    for (int i = 0; i < SE_COUNT; ++i) gs.seHandles[i] = LoadSound(path.c_str(), 3);
  }
  void TearDown() override { KitUseBackend(nullptr); }

  // Times sound effect `se` was started since the last ClearScreen.
  int Plays(int se) const {
    int n = 0;
    for (const SoundCall& s : kit.sounds)
      if (s.kind == SoundCall::PLAY && s.handle == gs.seHandles[se]) ++n;
    return n;
  }

  // A player standing ready at (x, y), as its own update would leave it.
  int PlacePlayer(float x, float y) {
    SpawnObject(PLAYER, 0, x, y, 0, -1, 0.0f, 0.0f, 0.0f, 0.0f, -1, 1, 0.0f);
    int i = gs.playerIndex;
    ObjectRecord& p = gs.objects[i];
    p.age = 0;
    p.radius = 23;
    p.speed = 4.0f;
    p.sortY = y + 30.0f;
    p.spawnTag = 1;
    p.runState = -1;
    p.workE = -1;
    p.workG = 100;
    p.hp = 0;
    p.action = 0;
    p.guard = 0;
    return i;
  }

  // A companion at (x, y), initialised by her own first update.
  int PlaceCompanion(float x, float y) {
    SpawnObject(COMPANION, 0, x, y, 0, -1, 0.0f, 0.0f, 0.0f, 0.0f, -1, -1, 0.0f);
    int i = gs.companionIndex;
    gs.objects[i].emote = -1;
    UpdateCompanion(i);
    return i;
  }
};
