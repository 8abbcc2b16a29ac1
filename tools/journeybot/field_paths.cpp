#include "field_paths.h"

#include <algorithm>
#include <cmath>

#include "characters/object_types.h"
#include "frame/game_state.h"

namespace {

constexpr int BODY_RADIUS = 23;
constexpr int WALL_RADIUS = 40;

// Outside the map counts as a wall.
int ClassAt(int column, int row) {
  if (column < 0 || row < 0 || column >= MAP_CELLS || row >= MAP_CELLS) return TERRAIN_ROUND_WALL;
  return gs.fieldMap[column][row].terrainClass;
}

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
  if (StopsWalker(ClassAt(c, r + 1)) && !StopsWalker(ClassAt(c, r - 1))) p.y -= 30.0f;
  if (StopsWalker(ClassAt(c, r - 1)) && !StopsWalker(ClassAt(c, r + 1))) p.y += 30.0f;
  return p;
}

}  // namespace

int CellIndexOf(FieldPoint p) {
  if (p.x < 0.0f || p.y < 0.0f) return -1;
  const int c = int(p.x) / CELL_SIZE, r = int(p.y) / CELL_SIZE;
  if (c >= MAP_CELLS || r >= MAP_CELLS) return -1;
  return c * MAP_CELLS + r;
}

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
        if (!StopsWalker(k)) continue;
        if (IsRoundWall(k)) {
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
  WalkMap map(FieldMapCell);
  for (int cell : avoid) map.Close(cell);
  // The walk never steps on a way off the stage by chance.
  for (const Door& e : ExitsOfStage(false)) map.Close(e.cell);
  const std::vector<Door> doors = ExitsOfStage(true);
  std::vector<WalkDoor> walkDoors;
  for (const Door& d : doors) walkDoors.push_back({d.cell, CellIndexOf(d.landing)});
  map.Reopen(goal);
  map.Reopen(start);
  // Cells along a wall cost more: the walk keeps to the middle of a
  // passage, where Hiyo, cutting across to the footprints, clears its
  // corners.
  WalkRules rules;
  rules.eightWays = true;
  rules.wallSideCost = 12;
  const std::vector<WalkStep> steps = FindCellWalk(map, {start}, goal, rules, walkDoors);
  if (steps.empty()) return {};
  std::vector<FieldPoint> walk{to};
  for (size_t k = steps.size() - 1; k >= 1; --k) {
    if (k + 1 != steps.size()) walk.push_back(WalkPoint(steps[k].cell));
    if (steps[k].door >= 0) {
      // Arrived by a door: the step before is the door itself.
      const Door& d = doors[size_t(steps[k].door)];
      walk.push_back({Centre(d.cell / MAP_CELLS), Centre(d.cell % MAP_CELLS)});
    }
  }
  std::reverse(walk.begin(), walk.end());
  return walk;
}
