// The lantern's motes. They follow the walk, not the straight line: a
// distance field over the open cells, made again when the way on moves to
// another cell, the stage changes, or now and then (walls break).
#include "story/way_cue.h"

#include <cmath>
#include <cstdint>

#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/settings.h"
#include "objects/effect_kinds.h"
#include "objects/entity_access.h"
#include "objects/object_type.h"
#include "story/messages.h"
#include "story/way_target.h"

namespace {

constexpr int SHEET_SPARKLE = 19;  // kirakira, cell 0
constexpr int MOTES = 5;
constexpr int MOTE_PERIOD = 160;       // frames a mote takes along its way
constexpr float MOTE_REACH = 300.0f;   // how far from Ruka a mote goes
constexpr float NEAR_ENOUGH = 110.0f;  // closer than this the way on is in reach
constexpr int MOTE_ALPHA = 190;
constexpr int FIELD_REFRESH_FRAMES = 30;
constexpr int PATH_CELLS = 6;
constexpr int32_t UNREACHED = -1;

// The distance field, in steps from the way on's cell (no allocation).
int32_t steps[MAP_CELLS][MAP_CELLS];
int32_t queue[MAP_CELLS * MAP_CELLS];
int fieldStage = -1, fieldColumn = -1, fieldRow = -1, fieldAge = 0;

bool Open(int column, int row) {
  if (column < 0 || row < 0 || column >= MAP_CELLS || row >= MAP_CELLS) return false;
  const int k = gs.fieldMap[column][row].terrainClass;
  return k < 0 || k > 3;  // 0..3 stop a walker; low growth and broken walls do not
}

int CellOf(float v) { return v < 0.0f ? -1 : int(v) / CELL_SIZE; }

void MakeField(int column, int row) {
  for (auto& line : steps)
    for (int32_t& s : line) s = UNREACHED;
  fieldStage = gs.stageNumber;
  fieldColumn = column;
  fieldRow = row;
  fieldAge = 0;
  if (column < 0 || row < 0 || column >= MAP_CELLS || row >= MAP_CELLS) return;
  int head = 0, tail = 0;
  steps[column][row] = 0;
  queue[tail++] = column * MAP_CELLS + row;
  static constexpr int DC[4] = {1, -1, 0, 0}, DR[4] = {0, 0, 1, -1};
  while (head < tail) {
    const int c = queue[head] / MAP_CELLS, r = queue[head] % MAP_CELLS;
    ++head;
    for (int d = 0; d < 4; ++d) {
      const int nc = c + DC[d], nr = r + DR[d];
      if (!Open(nc, nr) || steps[nc][nr] != UNREACHED) continue;
      steps[nc][nr] = steps[c][r] + 1;
      queue[tail++] = nc * MAP_CELLS + nr;
    }
  }
}

struct Point {
  float x, y;
};

// The first cells of the walk from Ruka toward the way on, as points: Ruka
// first, the way on last when it is that close. Returns the count.
int WalkPoints(Point from, Point to, Point* points) {
  int count = 0;
  points[count++] = from;
  int c = CellOf(from.x), r = CellOf(from.y);
  const bool onField = c >= 0 && r >= 0 && c < MAP_CELLS && r < MAP_CELLS;
  if (!onField || steps[c][r] == UNREACHED) {
    points[count++] = to;  // no walk found: straight toward it
    return count;
  }
  static constexpr int DC[4] = {1, -1, 0, 0}, DR[4] = {0, 0, 1, -1};
  for (int i = 0; i < PATH_CELLS && steps[c][r] > 0; ++i) {
    int bestC = c, bestR = r;
    for (int d = 0; d < 4; ++d) {
      const int nc = c + DC[d], nr = r + DR[d];
      if (!Open(nc, nr) || steps[nc][nr] == UNREACHED) continue;
      if (steps[nc][nr] < steps[bestC][bestR]) {
        bestC = nc;
        bestR = nr;
      }
    }
    if (bestC == c && bestR == r) break;
    c = bestC;
    r = bestR;
    points[count++] = {float(c * CELL_SIZE + CELL_SIZE / 2), float(r * CELL_SIZE + CELL_SIZE / 2)};
  }
  if (steps[c][r] == 0) points[count - 1] = to;
  return count;
}

// The point `distance` along the polyline, and the heading there.
Point Along(const Point* points, int count, float distance, float* heading) {
  for (int i = 0; i + 1 < count; ++i) {
    const float dx = points[i + 1].x - points[i].x, dy = points[i + 1].y - points[i].y;
    const float length = std::sqrt(dx * dx + dy * dy);
    *heading = std::atan2(dy, dx);
    if (distance <= length || i + 2 == count) {
      const float t = length > 0.0f ? std::fmin(distance / length, 1.0f) : 0.0f;
      return {points[i].x + dx * t, points[i].y + dy * t};
    }
    distance -= length;
  }
  *heading = 0.0f;
  return points[0];
}

float PolylineLength(const Point* points, int count) {
  float total = 0.0f;
  for (int i = 0; i + 1 < count; ++i)
    total += std::hypot(points[i + 1].x - points[i].x, points[i + 1].y - points[i].y);
  return total;
}

bool BossFight() {
  if (!IsObjectSlot(gs.bossIndex)) return false;
  const ObjectRecord& b = gs.objects[gs.bossIndex];
  return b.type == BOSS && b.hp > 0;
}

const ObjectRecord* Ruka() { return fx::StartedObjectOfType(gs.playerIndex, PLAYER); }

bool Quiet() {
  return playerSettings.lanternCue == 0 || gs.eventActive != 0 || gs.paused != 0 ||
         gs.fadeDirection != FADE_IDLE || gs.fadeLevel > 0 || AnyMessageWindowOpen() || BossFight() ||
         !Ruka();
}

}  // namespace

bool WayCueShown() {
  float tx, ty;
  if (Quiet() || !WayOnTarget(&tx, &ty)) return false;
  const ObjectRecord& p = *Ruka();
  return std::hypot(tx - p.x, ty - p.y) >= NEAR_ENOUGH;
}

void DrawWayCue() {
  if (!WayCueShown()) return;
  float tx, ty;
  WayOnTarget(&tx, &ty);
  const ObjectRecord& p = *Ruka();
  const int column = CellOf(tx), row = CellOf(ty);
  if (fieldStage != gs.stageNumber || column != fieldColumn || row != fieldRow ||
      ++fieldAge >= FIELD_REFRESH_FRAMES)
    MakeField(column, row);

  Point points[PATH_CELLS + 2];
  const int count = WalkPoints({p.x, p.y}, {tx, ty}, points);
  const float reach = std::fmin(MOTE_REACH, PolylineLength(points, count));
  const int handle = gs.imageSheets[SHEET_SPARKLE][0];
  SetDrawBrightness(255, 168, 60);  // lamplight, seen on snow as on grass
  for (int m = 0; m < MOTES; ++m) {
    const int phase = (p.age + m * MOTE_PERIOD / MOTES) % MOTE_PERIOD;
    const float t = float(phase) / float(MOTE_PERIOD);
    float heading;
    const Point at = Along(points, count, reach * t, &heading);
    // A gentle sway across the way, and a glow that rises and fades.
    const float sway = 6.0f * std::sin(float(phase) * 0.12f + float(m) * 1.7f);
    const float x = at.x - std::sin(heading) * sway, y = at.y + std::cos(heading) * sway - 20.0f;
    const float rise = std::fmin(t / 0.2f, 1.0f), fall = std::fmin((1.0f - t) / 0.4f, 1.0f);
    const int alpha = int(float(MOTE_ALPHA) * std::fmin(rise, fall));
    if (alpha <= 0) continue;
    SetBlendMode(BLEND_ALPHA, alpha);
    DrawImageRotated(float(int(x) - int(gs.cameraX) + 512), float(int(y) - int(gs.cameraY) + 384),
                     0.95 + 0.2 * double(std::sin(float(phase) * 0.2f)), double(phase) * 0.03,
                     handle, 1, 0);
  }
  SetBlendMode(BLEND_NONE, 255);
  SetDrawBrightness(255, 255, 255);
}
