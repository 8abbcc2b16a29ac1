// A headless game with every sound and the overlay loaded from one small
// file, so tests can see which effects play and what is drawn.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "backends/common/media_check.h"
#include "backends/headless/headless_kit.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/sound_ids.h"
#include "loop/game_start.h"
#include "loop/main_loop.h"
#include "scratch_dir.h"

// Reports a one-shot sound as playing until it is stopped, like a real
// mixer does for a sound longer than a frame.
class LongSoundsKit : public HeadlessKit {
 public:
  int IsSoundPlaying(int handle) override {
    for (auto it = sounds.rbegin(); it != sounds.rend(); ++it)
      if (it->handle == handle) return it->kind == SoundCall::PLAY ? 1 : 0;
    return everPlayed.count(handle) ? 1 : 0;
  }
  void PlaySound(int handle, int mode, int fromStart) override {
    HeadlessKit::PlaySound(handle, mode, fromStart);
    everPlayed.insert(handle);
  }
  void StopSound(int handle) override {
    HeadlessKit::StopSound(handle);
    everPlayed.erase(handle);
  }
  std::set<int> everPlayed;
};

template <typename Kit = HeadlessKit>
class FrameFixtureT : public ::testing::Test {
 protected:
  Kit kit;

  void SetUp() override {
    InitGameStateBlock();
    KitUseBackend(&kit);
    kit.Startup();
    const std::string file = ProcessScratchDir() + "frame_fixture_asset.bin";
    const std::string picture = ProcessScratchDir() + "frame_fixture_picture.bin";
    WriteStandInSound(file.c_str());
    WriteStandInPicture(picture.c_str());
    for (int i = 0; i < SE_COUNT; ++i) gs.seHandles[i] = kit.LoadSound(file.c_str(), 3);
    kit.LoadImageSheet(picture.c_str(), 1, 1, 1, 1, 1, gs.imageSheets[SHEET_FADE_FILTER]);
  }
  void TearDown() override { KitUseBackend(nullptr); }

  void Press(int key) { kit.SetKey(key, true); }
  void Release(int key) { kit.SetKey(key, false); }
  // Runs n frames; false when the loop ended.
  bool Frames(int n = 1) {
    for (int i = 0; i < n; ++i)
      if (!GameFrame()) return false;
    return true;
  }
  // A key down for one frame, then up for one frame.
  void Tap(int key) {
    Press(key);
    Frames();
    Release(key);
    Frames();
  }

  // Plays of a sound effect in the last frame.
  int Plays(int se) const {
    int n = 0;
    for (const SoundCall& c : kit.sounds)
      if (c.kind == SoundCall::PLAY && c.handle == gs.seHandles[se]) ++n;
    return n;
  }
  bool Drew(const std::string& sjis) const {
    for (const DrawCall& c : kit.draws)
      if (c.kind == DrawCall::TEXT && c.text == sjis) return true;
    return false;
  }
};

using FrameFixture = FrameFixtureT<>;

// A scene value that runs nothing: the frame only counts input.
constexpr int SCENE_NONE = 99;
