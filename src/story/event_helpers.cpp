/*
 * Turns requests from scripts into the shared game state: walks for objects, groups of enemies,
 * and shakes for message bubbles. Nothing here waits; a call writes its fields or makes its spawns
 * and returns. SpawnWave maps a wave number to fixed positions and sends them either through Run
 * to ScatterSpawn, which tests the ground and then clears the running event, or to SpawnDirect,
 * which does neither.
 */
#include "story/event_helpers.h"

#include <cmath>

#include "characters/object_types.h"
#include "field/map_file.h"
#include "field/terrain.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/sound_ids.h"
#include "frame/sounds.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/object_pool.h"

namespace {

constexpr int CELL = 80;
constexpr int SMOKE_PUFFS = 4;

// The first number of the standard generator after seeding it with `seed`:
// the script reseeds it with the clock's seconds before every try, so every
// try within one second draws the same number.
int FirstStdRandAfterSeed(uint32_t seed) {
  // Unsigned arithmetic wraps, so any seed is fine. Seed 1 gives 2745024 >> 16 = 41, and the
  // caller's % 8 turns that into direction 1.
  return int(((seed * 214013u + 2531011u) >> 16) & 0x7FFFu);
}

bool IsWallAt(float x, float y) {
  // Must come before the division, which rounds toward zero: x = -40 would otherwise land in
  // column 0 and pass as inside the map.
  if (x < 0.0f || y < 0.0f) return true;  // outside the map: never placed
  const int terrain = CellAt(int(x) / CELL, int(y) / CELL).terrainClass;
  return terrain < 0 || HasWallTile(terrain);
}

void Place(int type, int variant, float x, float y, int dir) {
  SpawnObject(type, variant, x, y, dir, -1, -1.0f, -1.0f, -1.0f, -1.0f, -1, -1, 0.0f);
}

void Smoke(float x, float y) {
  for (int i = 0; i < SMOKE_PUFFS; ++i)
    SpawnEffect(EFFECT_SMOKE, 1, x, y, 60, BOSS, 40.0f, 40.0f, 50.0f, 70.0f, -1);
}

struct Scatter {
  int count;
  float x, y;
  int radius, type, variant, quiet;
};

void Run(const Scatter& s) {
  ScatterSpawn(s.count, s.x, s.y, s.radius, s.type, s.variant, s.quiet);
}

void SpawnDirect(int type, int variant, float x, float y, int dir, float p1, float p2) {
  SpawnObject(type, variant, x, y, dir, -1, p1, p2, -1.0f, -1.0f, -1, -1, 0.0f);
}

}  // namespace

void ScriptedWalk(int object, float x, float y, float speed, uint8_t animate) {
  if (!IsObjectSlot(object)) return;
  ObjectRecord& o = gs.objects[object];
  // The same truncation as ActorDepth, so a walk to an actor's own depth finds y == feet.
  const float feet = float(int(o.sortY));
  const float heading = std::atan2(y - feet, x - o.x);
  // An axis with no distance gets exactly 0; the cosine of a rounded quarter turn would leave a
  // tiny sideways drift.
  o.vx = x == o.x ? 0.0f : std::cos(heading) * speed;
  o.vy = y == feet ? 0.0f : std::sin(heading) * speed;
  o.speed = speed;
  o.scriptedWalk = 1;
  o.walkAnimate = animate;
  o.targetX = x;
  o.targetY = y;
}

void ScatterSpawn(int count, float x, float y, int radius, int type, int variant, int quiet) {
  // One budget for the whole group, spent only on wall hits. Radius 160 gives 320 / 80 = 4, and
  // since the loop runs down to 0, the fifth hit ends the search and the remaining spawns are
  // dropped.
  int tries = (2 * radius) / CELL;
  for (int placed = 0; placed < count; ++placed) {
    bool done = false;
    while (tries >= 0 && !done) {
      const uint32_t seconds = uint32_t(KitNowMs() / 1000);
      const float px = x + float(RandomInt(2 * radius) - radius);
      const float py = y + float(RandomInt(2 * radius) - radius);
      const int dir = type == SHUTTLER ? 0 : FirstStdRandAfterSeed(seconds) % 8;
      if (IsWallAt(px, py)) {
        --tries;
        continue;
      }
      Place(type, variant, px, py, dir);
      if (!quiet) Smoke(px, py);
      done = true;
    }
    if (!done) break;
  }
  if (!quiet) PlaySoundEffect(SE_ENEMY_APPAER);
  // Reached even when the budget ran out, so the event ends however many were placed.
  gs.eventStep = 0;
  gs.eventActive = 0;
  gs.eventId = -1;
}

void SpawnWave(int wave) {
  switch (wave) {
    case 0: Run({20, 6280, 6920, 160, SHOOTER, 0, 0}); break;
    case 1: Run({1, 1720, 9880, 0, ANT, 1, 0}); break;
    case 2:
      Run({1, 3560, 11080, 0, ANT, 1, 0});
      Run({1, 2920, 10760, 0, SHOOTER, 0, 0});
      Run({1, 2360, 11320, 0, ANT, 0, 0});
      break;
    case 3: Run({1, 2840, 14430, 0, SHUTTLER, 0, 1}); break;
    case 4: Run({1, 4360, 15080, 0, SHUTTLER, 0, 1}); break;
    case 5: Run({1, 6040, 11720, 0, ANT, 0, 1}); break;
    case 6: Run({20, 7480, 14680, 200, BALL_ENEMY, 0, 0}); break;
    case 7: {
      constexpr float points[5][2] = {
          {4200, 7400}, {4280, 7480}, {4440, 7560}, {4360, 7720}, {4200, 7800}};
      for (const auto& p : points) Run({1, p[0], p[1], 0, BALL_ENEMY, 0, 0});
      break;
    }
    case 8: {
      constexpr float shuttlers[4][2] = {
          {3640, 13800}, {3560, 13880}, {3480, 13960}, {3400, 14120}};
      constexpr float balls[3][2] = {{3560, 14280}, {3960, 14280}, {3960, 14040}};
      constexpr float shooters[2][2] = {{4800, 13960}, {4880, 13960}};
      for (const auto& p : shuttlers) SpawnDirect(SHUTTLER, 0, p[0], p[1], -1, 1.0f, 0.0f);
      for (const auto& p : balls) SpawnDirect(BALL_ENEMY, 1, p[0], p[1], -1, 0.0f, 0.0f);
      for (const auto& p : shooters) SpawnDirect(SHOOTER, 1, p[0], p[1], 6, -1.0f, -1.0f);
      break;
    }
    default: break;
  }
}

// Acts on the window active at the moment of the call, so it belongs right after the message is
// opened. The linked entry is checked for its type because its settings go into general effect
// fields; `period` loses its fraction on the way.
void ShakeMessageWindow(float amplitude, float period, int dampingStart, float damping) {
  const int window = gs.activeMessageWindow;
  if (window < 0 || window >= MESSAGE_WINDOWS) return;
  const int entry = gs.messageWindows[window].linkedEffect;
  if (entry < 0 || entry >= EFFECT_CAPACITY || gs.effects[entry].type != EFFECT_BUBBLE) return;
  EffectEntry& b = gs.effects[entry];
  b.action = 4;
  b.vx = b.vy = amplitude;
  b.damage = int(period);
  b.workA = dampingStart;
  b.speed = damping;
}
