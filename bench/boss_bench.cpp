// Per-frame update cost of the boss in its last barrage phase, with the
// shots it keeps in the air.
#include <benchmark/benchmark.h>

#include "backends/headless/headless_kit.h"
#include "characters/behaviours.h"
#include "characters/object_types.h"
#include "frame/game_state.h"
#include "loop/game_start.h"
#include "objects/object_pool.h"

namespace {

void BM_BossLastPhaseFrame(benchmark::State& state) {
  HeadlessKit kit;
  kit.recordCalls = false;
  KitUseBackend(&kit);
  kit.Startup();
  InitGameStateBlock();
  SpawnObject(PLAYER, 0, 9800.0f, 1100.0f, 0, -1, 0, 0, 0, 0, -1, -1, 0);
  gs.objects[0].age = 0;
  gs.objects[0].radius = 20;
  SpawnObject(BOSS, 0, 9800.0f, 700.0f, 0, -1, 0, 0, 0, 0, -1, -1, 0);
  gs.cameraX = 9800.0f;
  gs.cameraY = 700.0f;
  const int boss = gs.bossIndex;
  UpdateEnemy(boss);
  ObjectRecord& b = gs.objects[boss];
  b.hp = 100;  // below 30 %: a shot every second frame, circling
  b.action = 4;
  b.auxD = 100.0f;
  b.workA = 1 << 30;
  for (auto _ : state) {
    for (int i = 0; i <= gs.objectHighIndex; ++i) {
      UpdateEnemy(i);
      UpdateAttack(i);
    }
    benchmark::DoNotOptimize(gs.objectHighIndex);
  }
  KitUseBackend(nullptr);
}
BENCHMARK(BM_BossLastPhaseFrame);

}  // namespace
