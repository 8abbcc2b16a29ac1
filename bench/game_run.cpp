/*
 * Starts the game for a benchmark and times its frames one by one. StartGameForBench has to
 * succeed before TimeFrames runs, because the frames work on the global state and the backend it
 * sets up. That backend stays installed on return, so the caller keeps it alive until the last
 * frame.
 */
#include "game_run.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

#include "frame/game_state.h"
#include "frame/kit.h"
#include "loop/game_start.h"
#include "loop/main_loop.h"

bool StartGameForBench(benchmark::State& state, KitBackend& backend, int tries) {
  if (chdir(RUKA_RUN_DIR) != 0 || access("mydat/map", F_OK) != 0) {
    state.SkipWithError("no generated data in " RUKA_RUN_DIR " (make data)");
    return false;
  }
  InitGameStateBlock();
  KitUseBackend(&backend);
  KitSeedRandom(20061213);
  // A window kit started right after another one shut down is sometimes
  // refused by the display: try again.
  int result = GameStartUp();
  // With `tries` at 3, at most two restarts follow the first start, each after a shutdown.
  for (int i = 1; i < tries && result != 0; ++i) {
    GameShutDown();
    result = GameStartUp();
  }
  if (result != 0) {
    state.SkipWithError("the kit did not start");
    return false;
  }
  return true;
}

void TimeFrames(benchmark::State& state, const std::function<void()>& setUp, int renewEvery) {
  using Clock = std::chrono::steady_clock;
  setUp();
  int sinceSetUp = 0;
  double worst = 0, total = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    // With `renewEvery` at 300, frames 1 to 300 share one scene and `setUp` runs again before
    // frame 301.
    if (sinceSetUp == renewEvery) {
      state.PauseTiming();
      setUp();
      sinceSetUp = 0;
      state.ResumeTiming();
    }
    const auto start = Clock::now();
    GameFrame();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    worst = std::max(worst, ms);
    total += ms;
    ++frames;
    ++sinceSetUp;
  }
  const double mean = frames ? total / double(frames) : 0;
  state.counters["ms_mean"] = mean;
  state.counters["ms_worst"] = worst;
  state.counters["of_16.7ms"] = mean / (1000.0 / 60.0);
}

double PeakRssMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in KiB.
  return double(usage.ru_maxrss) / 1024.0;
}
