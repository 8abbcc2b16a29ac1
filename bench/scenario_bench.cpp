// Whole play frames on the headless kit, from the default data: stage 5
// with its enemy waves out, and a play frame carrying 1000 live effect
// entries.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "backends/headless/headless_kit.h"
#include "characters/object_types.h"
#include "frame/game_state.h"
#include "harness/run_start.h"
#include "loop/game_start.h"
#include "loop/main_loop.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/object_pool.h"

namespace {

constexpr int FRAMES_PER_RUN = 300;

// The game started from the run folder, or false (with the reason given to
// the benchmark) when the data set is missing.
bool StartGame(benchmark::State& state, HeadlessKit& kit) {
  std::error_code ec;
  if (!std::filesystem::is_directory(RUKA_RUN_DIR "/mydat", ec)) {
    state.SkipWithError("no default data; run \"make data\" first");
    return false;
  }
  std::filesystem::current_path(RUKA_RUN_DIR);
  kit.recordCalls = false;
  InitGameStateBlock();
  KitUseBackend(&kit);
  return GameStartUp() == 0;
}

void Place(int type, int variant, float x, float y, int dir) {
  SpawnObject(type, variant, x, y, dir, -1, -1.0f, -1.0f, -1.0f, -1.0f, -1, -1, 0.0f);
}

// Stage 5 as the player meets its two waves: wave 7 (five ball enemies) and
// wave 0 (twenty shooters in a ring), placed as the triggers would, with
// the player and the companion in the middle of it.
void BuildStage5WithWaves() {
  LaunchStage(5);
  static const float waveSeven[5][2] = {
      {4200, 7400}, {4280, 7480}, {4440, 7560}, {4360, 7720}, {4200, 7800}};
  for (const auto& p : waveSeven) Place(BALL_ENEMY, 0, p[0], p[1], 0);
  for (int k = 0; k < 20; ++k) {
    const float x = 6280.0f - 160.0f + float(k % 5) * 80.0f;
    const float y = 6920.0f - 160.0f + float(k / 5) * 100.0f;
    Place(SHOOTER, 0, x, y, k % 8);
  }
  for (int i = 0; i <= gs.objectHighIndex; ++i)
    if (gs.objects[i].type == TRIGGER && gs.objects[i].variant == 1) ResetObject(i);
  ObjectRecord& p = gs.objects[gs.playerIndex];
  p.x = p.prevX = 5400.0f;
  p.y = p.prevY = 7200.0f;
  ObjectRecord& c = gs.objects[gs.companionIndex];
  c.x = c.prevX = 5370.0f;
  c.y = c.prevY = 7200.0f;
  gs.cameraX = 5400.0f;
  gs.cameraY = 7200.0f;
  gs.fadeDirection = FADE_IDLE;
  gs.fadeLevel = 0;
}

void BM_Stage5WavesFrame(benchmark::State& state) {
  HeadlessKit kit;
  if (!StartGame(state, kit)) return;
  for (auto _ : state) {
    state.PauseTiming();
    BuildStage5WithWaves();
    kit.input.keys[KEY_RIGHT] = 1;  // the player walks into the ring
    state.ResumeTiming();
    for (int f = 0; f < FRAMES_PER_RUN; ++f) GameFrame();
  }
  state.SetItemsProcessed(state.iterations() * FRAMES_PER_RUN);
  state.counters["objects"] = gs.objectHighIndex + 1;
  GameShutDown();
  KitUseBackend(nullptr);
}
BENCHMARK(BM_Stage5WavesFrame)->Unit(benchmark::kMillisecond);

int LiveEffects() {
  int n = 0;
  for (int i = 0; i <= gs.effectHighIndex; ++i) n += gs.effects[i].type >= 0;
  return n;
}

// One play frame of stage 5 with the effect pool topped up to 1000 live
// entries (the tile entries, the stage's own and short-lived smoke and
// energy particles around the player) before each frame.
void BM_ThousandEffectsFrame(benchmark::State& state) {
  HeadlessKit kit;
  if (!StartGame(state, kit)) return;
  BuildStage5WithWaves();
  const ObjectRecord& p = gs.objects[gs.playerIndex];
  for (auto _ : state) {
    state.PauseTiming();
    for (int k = LiveEffects(); k < EFFECT_CAPACITY; ++k) {
      const float dx = float(k % 40) * 20.0f - 400.0f, dy = float(k / 40 % 30) * 20.0f - 300.0f;
      if (k % 2 == 0)
        SpawnEffect(EFFECT_SMOKE, 1, p.x + dx, p.y + dy, 60, 9, 40.0f, 40.0f, 50.0f, 70.0f, -1);
      else
        SpawnEffect(EFFECT_ENERGY, 0, p.x + dx, p.y + dy, -1, 0, 5.0f, -1.0f, -1.0f, -1.0f, -1);
    }
    state.ResumeTiming();
    GameFrame();
  }
  state.counters["live_effects"] = LiveEffects();
  GameShutDown();
  KitUseBackend(nullptr);
}
BENCHMARK(BM_ThousandEffectsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
