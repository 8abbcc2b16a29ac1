// The object core's share of a play frame: every object moves, collides
// with the map and runs its contact pass.
#include <benchmark/benchmark.h>

#include "backends/headless/headless_kit.h"
#include "characters/object_types.h"
#include "field/map_collision.h"
#include "frame/game_state.h"
#include "loop/game_start.h"
#include "objects/contact.h"
#include "objects/motion.h"
#include "objects/object_pool.h"

namespace {

HeadlessKit benchKit;

// A walled field with `count` enemies packed `spacing` pixels apart around
// the middle of the map, all moving.
void BuildField(int count, float spacing) {
  InitGameStateBlock();
  KitUseBackend(&benchKit);
  benchKit.recordCalls = false;
  for (int c = 0; c < 200; ++c)
    for (int r = 0; r < 200; ++r)
      gs.fieldMap[c][r].terrainClass = (c % 7 == 0 && r % 5 == 0) ? 0 : (c % 11 == 0 ? 2 : 6);
  SpawnObject(PLAYER, 0, 8000, 8000, 0, -1, 0, 0, 0, 0, -1, 0, 0);
  for (int i = 1; i < count; ++i) {
    float x = 6000 + float(i % 40) * spacing, y = 6000 + float(i / 40) * spacing;
    SpawnObject(i % 3 == 0 ? SHUTTLER : ANT, 0, x, y, 0, -1, 0, 0, 0, 0, -1, 0, 0);
  }
  for (int i = 0; i <= gs.objectHighIndex; ++i) {
    ObjectRecord& o = gs.objects[i];
    o.age = 0;
    o.hp = 5;
    o.radius = 20;
    o.guard = 0;
    o.knockPower = 20;
    o.speed = 1.5f;
    o.vx = float(i % 5) - 2.0f;
    o.vy = float(i % 7) - 3.0f;
  }
  gs.objects[0].auxFlag6 = 1;
}

void RunFrame() {
  for (int i = 0; i <= gs.objectHighIndex; ++i) {
    ObjectRecord& o = gs.objects[i];
    if (o.type == -1) continue;
    o.prevX = o.x;
    o.prevY = o.y;
    o.x += o.vx;
    o.y += o.vy;
    CollideWithMap(i);
    ResolveContacts(i);
  }
}

void BM_StressFrame(benchmark::State& state) {
  BuildField(OBJECT_CAPACITY, 30.0f);
  for (auto _ : state) RunFrame();
  benchmark::DoNotOptimize(gs.objects[5].x);
}
BENCHMARK(BM_StressFrame)->Unit(benchmark::kMillisecond);

void BM_QuietFrame(benchmark::State& state) {
  BuildField(20, 200.0f);
  for (auto _ : state) RunFrame();
  benchmark::DoNotOptimize(gs.objects[5].x);
}
BENCHMARK(BM_QuietFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
// The same full pool spread out so that nothing touches: the cost of the
// pair scan alone.
void BM_FullPoolApart(benchmark::State& state) {
  BuildField(OBJECT_CAPACITY, 100.0f);
  for (auto _ : state) RunFrame();
  benchmark::DoNotOptimize(gs.objects[5].x);
}
BENCHMARK(BM_FullPoolApart)->Unit(benchmark::kMillisecond);
}  // namespace
