#include "field_paths.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <queue>

#include "characters/object_types.h"
#include "frame/game_state.h"

namespace {

constexpr int BODY_RADIUS = 23;
constexpr int WALL_RADIUS = 40;
constexpr int CELLS = MAP_CELLS * MAP_CELLS;

int ClassAt(int column, int row) {
  if (column < 0 || row < 0 || column >= MAP_CELLS || row >= MAP_CELLS) return 0;
  return gs.fieldMap[column][row].terrainClass;
}

// Class 4 is drawn as a wall edge but stops nobody.
bool IsWall(int terrainClass) { return terrainClass >= 0 && terrainClass <= 3; }

float Centre(int n) { return float(n * CELL_SIZE + CELL_SIZE / 2); }

// The stage's area exits: doors move their visitor to another point of the
// same stage; the others lead off the stage.
struct Door {
  int cell;
  FieldPoint landing;
};

std::vector<Door> ExitsOfStage(bool doors) {
  std::vector<Door> found;
  for (int i = 0; i <= gs.objectHighIndex; ++i) {
    const ObjectRecord& o = gs.objects[i];
    const bool door = o.variant == 1 || o.variant == 3;
    if (o.type != AREA_EXIT || door != doors) continue;
    const int cell = CellIndexOf({o.x, o.y});
    if (cell >= 0) found.push_back({cell, {o.param2, o.param3}});
  }
  return found;
}

// Where to pass through a cell. Hiyo walks on Ruka's footprints, which lie
// at Ruka's feet, about half a cell below her middle, and sticks to a wall
// she brushes: beside a wall below or above, Ruka keeps to the far part of
// the cell so that Hiyo clears the wall.
FieldPoint WalkPoint(int cell) {
  const int c = cell / MAP_CELLS, r = cell % MAP_CELLS;
  FieldPoint p{Centre(c), Centre(r)};
  if (IsWall(ClassAt(c, r + 1)) && !IsWall(ClassAt(c, r - 1))) p.y -= 30.0f;
  if (IsWall(ClassAt(c, r - 1)) && !IsWall(ClassAt(c, r + 1))) p.y += 30.0f;
  return p;
}

}  // namespace

int CellIndexOf(FieldPoint p) {
  if (p.x < 0.0f || p.y < 0.0f) return -1;
  const int c = int(p.x) / CELL_SIZE, r = int(p.y) / CELL_SIZE;
  if (c >= MAP_CELLS || r >= MAP_CELLS) return -1;
  return c * MAP_CELLS + r;
}

bool CellWalkable(int column, int row) { return !IsWall(ClassAt(column, row)); }

bool StraightWalkClear(FieldPoint a, FieldPoint b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  const int steps = std::max(1, int(length / 8.0f));
  for (int s = 0; s <= steps; ++s) {
    const float x = a.x + dx * float(s) / float(steps), y = a.y + dy * float(s) / float(steps);
    const int c = int(x) / CELL_SIZE, r = int(y) / CELL_SIZE;
    for (int i = c - 1; i <= c + 1; ++i)
      for (int j = r - 1; j <= r + 1; ++j) {
        const int k = ClassAt(i, j);
        if (!IsWall(k)) continue;
        if (k == 0 || k == 1) {
          const float ex = Centre(i) - x, ey = Centre(j) - y;
          const float reach = float(BODY_RADIUS + WALL_RADIUS + 4);
          if (ex * ex + ey * ey < reach * reach) return false;
        } else {
          const float nx = std::clamp(x, float(i * CELL_SIZE), float(i * CELL_SIZE + CELL_SIZE));
          const float ny = std::clamp(y, float(j * CELL_SIZE), float(j * CELL_SIZE + CELL_SIZE));
          const float ex = nx - x, ey = ny - y;
          const float reach = float(BODY_RADIUS + 6);
          if (ex * ex + ey * ey < reach * reach) return false;
        }
      }
  }
  return true;
}

bool OctileWalkClear(FieldPoint a, FieldPoint b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float diagonal = std::min(std::fabs(dx), std::fabs(dy));
  const FieldPoint corner{a.x + std::copysign(diagonal, dx), a.y + std::copysign(diagonal, dy)};
  return StraightWalkClear(a, corner) && StraightWalkClear(corner, b);
}

std::vector<FieldPoint> FindWalk(FieldPoint from, FieldPoint to, const std::vector<int>& avoid) {
  const int start = CellIndexOf(from), goal = CellIndexOf(to);
  if (start < 0 || goal < 0) return {};
  std::vector<uint8_t> blocked(CELLS, 0);
  for (int c = 0; c < MAP_CELLS; ++c)
    for (int r = 0; r < MAP_CELLS; ++r) blocked[size_t(c * MAP_CELLS + r)] = !CellWalkable(c, r);
  for (int cell : avoid) blocked[size_t(cell)] = 1;
  // The walk never steps on a way off the stage by chance.
  for (const Door& e : ExitsOfStage(false)) blocked[size_t(e.cell)] = 1;
  std::vector<int> doorAt(CELLS, -1);
  const std::vector<Door> doors = ExitsOfStage(true);
  for (size_t d = 0; d < doors.size(); ++d) doorAt[size_t(doors[d].cell)] = int(d);
  blocked[size_t(goal)] = 0;
  blocked[size_t(start)] = 0;

  std::vector<int> cost(CELLS, INT32_MAX), came(CELLS, -1), via(CELLS, -1);
  using Item = std::pair<int, int>;  // estimate, cell
  std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
  const int gc = goal / MAP_CELLS, gr = goal % MAP_CELLS;
  auto estimate = [&](int cell) {
    const int dc = std::abs(cell / MAP_CELLS - gc), dr = std::abs(cell % MAP_CELLS - gr);
    return 10 * std::max(dc, dr) + 4 * std::min(dc, dr);
  };
  cost[size_t(start)] = 0;
  open.push({estimate(start), start});
  while (!open.empty()) {
    const auto [f, cell] = open.top();
    open.pop();
    if (cell == goal) break;
    if (f - estimate(cell) > cost[size_t(cell)]) continue;
    const int c = cell / MAP_CELLS, r = cell % MAP_CELLS;
    for (int dc = -1; dc <= 1; ++dc)
      for (int dr = -1; dr <= 1; ++dr) {
        if (dc == 0 && dr == 0) continue;
        const int nc = c + dc, nr = r + dr;
        if (nc < 0 || nr < 0 || nc >= MAP_CELLS || nr >= MAP_CELLS) continue;
        int next = nc * MAP_CELLS + nr;
        if (blocked[size_t(next)]) continue;
        if (dc != 0 && dr != 0 &&
            (blocked[size_t((c + dc) * MAP_CELLS + r)] || blocked[size_t(c * MAP_CELLS + r + dr)]))
          continue;
        // Cells along a wall cost more: the walk keeps to the middle of a
        // passage, where Hiyo, cutting across to the footprints, clears
        // its corners.
        int step = dc != 0 && dr != 0 ? 14 : 10;
        step += 12 * (IsWall(ClassAt(nc - 1, nr)) + IsWall(ClassAt(nc + 1, nr)) +
                      IsWall(ClassAt(nc, nr - 1)) + IsWall(ClassAt(nc, nr + 1)));
        int door = -1;
        if (doorAt[size_t(next)] >= 0 && next != goal) {
          door = doorAt[size_t(next)];
          next = CellIndexOf(doors[size_t(door)].landing);
          if (next < 0) continue;
        }
        const int total = cost[size_t(cell)] + step;
        if (total >= cost[size_t(next)]) continue;
        cost[size_t(next)] = total;
        came[size_t(next)] = cell;
        via[size_t(next)] = door;
        open.push({total + estimate(next), next});
      }
  }
  if (cost[size_t(goal)] == INT32_MAX) return {};
  std::vector<FieldPoint> walk{to};
  for (int cell = goal; came[size_t(cell)] != -1; cell = came[size_t(cell)]) {
    if (cell != goal) walk.push_back(WalkPoint(cell));
    if (via[size_t(cell)] >= 0) {
      // Arrived by a door: the step before is the door itself.
      const Door& d = doors[size_t(via[size_t(cell)])];
      walk.push_back({Centre(d.cell / MAP_CELLS), Centre(d.cell % MAP_CELLS)});
    }
  }
  std::reverse(walk.begin(), walk.end());
  return walk;
}
