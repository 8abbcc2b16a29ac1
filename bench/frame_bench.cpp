// Whole play frames on the headless kit: a quiet stage, stage 5 with both
// of its waves released, the boss stage in its last phase, a stress frame
// with full pools; replay speed of the stage-5 fight; start-up time and the
// size of the state block.
#include <benchmark/benchmark.h>

#include <string>

#include "backends/headless/headless_kit.h"
#include "characters/object_types.h"
#include "frame/game_state.h"
#include "game_run.h"
#include "harness/replay.h"
#include "harness/run_start.h"
#include "harness/state_hash.h"
#include "loop/game_start.h"
#include "loop/main_loop.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/object_pool.h"
#include "story/event_helpers.h"

namespace {

// Lets the stage's fade-in pass, so the frames measured are play frames.
void SettleFrames(int n) {
  for (int i = 0; i < n; ++i) GameFrame();
}

void BM_QuietStageFrame(benchmark::State& state) {
  HeadlessKit kit;
  kit.recordCalls = false;
  if (!StartGameForBench(state, kit)) return;
  TimeFrames(state, [] {
    LaunchStage(0);
    SettleFrames(60);
  });
}
BENCHMARK(BM_QuietStageFrame)->Unit(benchmark::kMillisecond);

void BM_Stage5WavesFrame(benchmark::State& state) {
  HeadlessKit kit;
  kit.recordCalls = false;
  if (!StartGameForBench(state, kit)) return;
  TimeFrames(
      state,
      [] {
        LaunchStage(5);
        SpawnWave(7);
        SpawnWave(0);
        SettleFrames(60);
      },
      300);
}
BENCHMARK(BM_Stage5WavesFrame)->Unit(benchmark::kMillisecond);

void BM_BossLastPhaseWholeFrame(benchmark::State& state) {
  HeadlessKit kit;
  kit.recordCalls = false;
  if (!StartGameForBench(state, kit)) return;
  TimeFrames(
      state,
      [] {
        LaunchStage(7);
        SettleFrames(60);
        if (gs.bossIndex >= 0) gs.objects[gs.bossIndex].hp = 100;  // below 30 %: the spiral barrage
        SettleFrames(60);
      },
      300);
}
BENCHMARK(BM_BossLastPhaseWholeFrame)->Unit(benchmark::kMillisecond);

// Fills both pools to their last slot around the player.
void FillPools() {
  const ObjectRecord& p = gs.objects[gs.playerIndex >= 0 ? gs.playerIndex : 0];
  constexpr int TYPES[] = {ANT, SHUTTLER, SHOOTER, CHARGER};
  for (int i = 0; gs.objectHighIndex < OBJECT_CAPACITY - 1 && i < 4 * OBJECT_CAPACITY; ++i)
    SpawnObject(TYPES[i % 4], 0, p.x - 1200 + float(i % 40) * 60,
                p.y - 900 + float(i / 40 % 30) * 60, 0, -1, 0, 0, 0, 0, -1, -1, 0);
  constexpr int KINDS[] = {EFFECT_SPARKLE, EFFECT_SMOKE, EFFECT_SPARK, EFFECT_SHADOW};
  for (int i = 0; gs.effectHighIndex < EFFECT_CAPACITY - 1 && i < 4 * EFFECT_CAPACITY; ++i)
    SpawnEffect(KINDS[i % 4], 0, p.x - 500 + float(i % 50) * 20,
                p.y - 380 + float(i / 50 % 40) * 20, 0, -1, 0, 0, 0, 0, -1);
}

void BM_FullPoolsWholeFrame(benchmark::State& state) {
  HeadlessKit kit;
  kit.recordCalls = false;
  if (!StartGameForBench(state, kit)) return;
  int objects = 0, effects = 0;
  TimeFrames(
      state,
      [&] {
        LaunchStage(0);
        SettleFrames(60);
        FillPools();
        objects = gs.objectHighIndex + 1;
        effects = gs.effectHighIndex + 1;
      },
      30);
  state.counters["objects"] = objects;
  state.counters["effects"] = effects;
}
BENCHMARK(BM_FullPoolsWholeFrame)->Unit(benchmark::kMillisecond);

// The frames of the stage-5 fight's recording, run as a replay: with
// `hashing`, each frame's state hash is taken as `playtest --replay` does
// (not compared: the run folder's save may differ from the clean one the
// recording was made in); without, the bare simulation.
void ReplayStage5Fight(benchmark::State& state, bool hashing) {
  Recording rec;
  std::string error;
  if (!LoadRecording(RUKA_SOURCE_DIR "/tests/replays/stage5_fight.rec", rec, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  HeadlessKit kit(rec.seed);
  kit.recordCalls = false;
  if (!StartGameForBench(state, kit)) return;
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    InitGameStateBlock();
    KitSeedRandom(rec.seed);
    GameStartUp();
    LaunchRun(rec.stage, rec.event);
    InputPlayer player(rec);
    state.ResumeTiming();
    for (int64_t f = 0; f < rec.frames; ++f) {
      const FrameInput& in = player.NextFrame();
      std::copy(std::begin(in.keys), std::end(in.keys), kit.input.keys);
      kit.input.pad = in.pad;
      kit.input.padCount = in.padCount;
      GameFrame();
      if (hashing) benchmark::DoNotOptimize(GameStateHash());
    }
    frames += rec.frames;
  }
  // A rate per second of CPU time.
  state.counters["frames_per_s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}

void BM_ReplayStage5Fight(benchmark::State& state) { ReplayStage5Fight(state, false); }
BENCHMARK(BM_ReplayStage5Fight)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReplayStage5FightHashed(benchmark::State& state) { ReplayStage5Fight(state, true); }
BENCHMARK(BM_ReplayStage5FightHashed)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StartUpToFirstFrameHeadless(benchmark::State& state) {
  for (auto _ : state) {
    HeadlessKit kit;
    kit.recordCalls = false;
    if (!StartGameForBench(state, kit)) return;
    GameFrame();
  }
  state.counters["state_block_MiB"] = double(sizeof(GameStateBlock)) / (1024.0 * 1024.0);
  state.counters["peak_rss_MiB"] = PeakRssMiB();
}
BENCHMARK(BM_StartUpToFirstFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
