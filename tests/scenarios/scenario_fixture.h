// Whole-game scenarios: the real start-up and frame loop on the headless kit,
// run from a scratch folder linking the default data, with a stage built the
// way the game builds it and the keys pressed as a player would.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

#include "backends/headless/headless_kit.h"
#include "characters/object_types.h"
#include "frame/game_state.h"
#include "harness/run_start.h"
#include "loop/game_start.h"
#include "loop/main_loop.h"
#include "objects/object_pool.h"
#include "replays/run_folder.h"
#include "scratch_dir.h"
#include "support/object_queries.h"

class ScenarioTest : public ::testing::Test {
 protected:
  HeadlessKit kit;

  // The folder the game runs in: a scratch folder linking the default data,
  // with a save folder of its own (a stage change writes the save file).
  virtual std::filesystem::path RunFolder() {
    const std::string folder = ProcessScratchDir() + "scenario_run";
    std::string error;
    if (!MakeCleanRunFolder(RUKA_RUN_DIR, folder, error)) ADD_FAILURE() << error;
    return folder;
  }

  void SetUp() override {
    namespace fs = std::filesystem;
    if (!fs::is_directory(fs::path(RUKA_RUN_DIR) / "mydat"))
      GTEST_SKIP() << "no default data in " RUKA_RUN_DIR "; run \"make data\" first";
    oldDir_ = fs::current_path();
    fs::current_path(RunFolder());
    InitGameStateBlock();
    KitUseBackend(&kit);
    ASSERT_EQ(GameStartUp(), 0);
    started_ = true;
  }
  void TearDown() override {
    if (started_) GameShutDown();
    KitUseBackend(nullptr);
    if (!oldDir_.empty()) std::filesystem::current_path(oldDir_);
  }

  // Builds `stage` as the launcher does and plays until the fade-in is over.
  void Launch(int stage) {
    LaunchStage(stage);
    ASSERT_TRUE(RunUntil([] { return gs.fadeDirection == FADE_IDLE; }, 300));
  }

  // Exactly these keys are down from the next frame on.
  void Keys(std::initializer_list<int> keys) {
    kit.ReleaseAll();
    for (int k : keys) kit.SetKey(k, true);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(GameFrame());
  }
  // Plays frames until `done` holds (checked after each frame); false when
  // it still does not hold after `limit` frames.
  bool RunUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (!GameFrame()) return false;
      if (done()) return true;
    }
    return false;
  }
  // One press: down for a frame, then up.
  void Tap(int key) {
    kit.SetKey(key, true);
    Frames(1);
    kit.SetKey(key, false);
  }

  // Walks the player with the arrow keys toward (x, y) until `done` holds;
  // the keys are released afterwards. False when it does not hold within
  // `limit` frames.
  bool WalkUntil(float x, float y, const std::function<bool()>& done, int limit) {
    bool held = false;
    for (int i = 0; i < limit && !held; ++i) {
      const ObjectRecord& p = Player();
      kit.ReleaseAll();
      if (x - p.x > 2.0f) kit.SetKey(KEY_RIGHT, true);
      if (x - p.x < -2.0f) kit.SetKey(KEY_LEFT, true);
      if (y - p.y > 2.0f) kit.SetKey(KEY_DOWN, true);
      if (y - p.y < -2.0f) kit.SetKey(KEY_UP, true);
      if (!GameFrame()) break;
      held = done();
    }
    kit.ReleaseAll();
    return held;
  }
  // Walks until the player's centre is within `near` pixels of (x, y).
  bool WalkTo(float x, float y, float near, int limit) {
    return WalkUntil(
        x, y, [=] { return std::hypot(x - Player().x, y - Player().y) <= near; }, limit);
  }

  static ObjectRecord& Obj(int index) { return gs.objects[index]; }
  static ObjectRecord& Player() { return gs.objects[gs.playerIndex]; }
  static ObjectRecord& Companion() { return gs.objects[gs.companionIndex]; }

  // Spawns a placed object (no owner) and returns its slot.
  static int Place(int type, int variant, float x, float y, int dir, float p1 = -1.0f,
                   float p2 = -1.0f) {
    const int slot = NextObjectSlot();
    SpawnObject(type, variant, x, y, dir, -1, p1, p2, -1.0f, -1.0f, -1, -1, 0.0f);
    return slot;
  }
  static float Distance(const ObjectRecord& a, const ObjectRecord& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
  }
  // Moves the player (and keeps the camera on it) without walking.
  static void PutPlayer(float x, float y, int dir) {
    ObjectRecord& p = Player();
    p.x = p.prevX = p.drawX = x;
    p.y = p.prevY = p.drawY = y;
    p.dir = dir;
    gs.cameraX = x;
    gs.cameraY = y;
  }

 private:
  std::filesystem::path oldDir_;
  bool started_ = false;
};
