/*
 * Searches for walks over a square grid of cells. WalkMap turns terrain into open and wall flags,
 * and Run does the search for both FindCellWalk, which traces the route back from the goal, and
 * ReachedCells, which only asks which cells got a cost. A walker wider than one cell is handled by
 * its top-left cell throughout, so starts, costs and results all name that cell.
 */
#include "harness/field_walks.h"

#include <algorithm>
#include <climits>
#include <queue>
#include <tuple>

#include "field/map_file.h"

namespace {

constexpr int CELLS = MAP_CELLS * MAP_CELLS;

bool Inside(int column, int row) {
  return column >= 0 && row >= 0 && column < MAP_CELLS && row < MAP_CELLS;
}

// The distance from a span of `width` cells starting at `first` to `n`.
int SpanGap(int first, int width, int n) {
  // With first 4 and width 2 the span is cells 4 and 5: n = 3 gives 1, n = 5 gives 0, n = 7 gives
  // 2.
  return n < first ? first - n : n >= first + width ? n - (first + width - 1) : 0;
}

// Per cell: the cheapest cost so far (INT_MAX for unreached), the cell it was reached from and the
// door index used, both -1 for none.
struct Search {
  std::vector<int> cost, came, via;
  int reached = -1;  // the square popped on the goal, -1 when none was
};

// The four straight steps, then the four diagonal ones.
constexpr int STEPS[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

// A* over the squares of the rules' footprint, ties to the lower cell
// number; or, breadth first, Dijkstra's order with ties to the square found
// first. Without a goal it visits everything reachable.
Search Run(const WalkMap& map, const std::vector<int>& starts, int goal, const WalkRules& rules,
           const std::vector<WalkDoor>& doors) {
  const int fp = std::max(1, rules.footprint);
  auto open = [&](int c, int r) {
    for (int i = 0; i < fp; ++i)
      for (int j = 0; j < fp; ++j)
        if (!map.Open(c + i, r + j)) return false;
    return true;
  };
  const int gc = goal >= 0 ? goal / MAP_CELLS : 0, gr = goal >= 0 ? goal % MAP_CELLS : 0;
  auto gap = [&](int cell) {
    const int dc = SpanGap(cell / MAP_CELLS, fp, gc), dr = SpanGap(cell % MAP_CELLS, fp, gr);
    // The cost over open ground: 3 columns and 2 rows away gives 30 + 8 = 38, which is two
    // diagonal steps (28) and one straight (10). With straight steps alone the same way costs 50,
    // so the estimate stays below it.
    return 10 * std::max(dc, dr) + 4 * std::min(dc, dr);
  };
  auto estimate = [&](int cell) { return goal < 0 || rules.breadthFirst ? 0 : gap(cell); };
  auto covers = [&](int cell) { return goal >= 0 && gap(cell) == 0; };
  std::vector<int> doorAt(CELLS, -1);
  for (size_t d = 0; d < doors.size(); ++d)
    if (doors[d].cell >= 0 && doors[d].cell < CELLS) doorAt[size_t(doors[d].cell)] = int(d);

  Search s;
  s.cost.assign(CELLS, INT_MAX);
  s.came.assign(CELLS, -1);
  s.via.assign(CELLS, -1);
  using Item = std::tuple<int, int, int>;  // estimate, tie, cell
  std::priority_queue<Item, std::vector<Item>, std::greater<Item>> todo;
  int found = 0;
  // The running number makes equal costs leave the queue in the order they were found; otherwise
  // the cell number breaks the tie.
  auto push = [&](int f, int cell) { todo.push({f, rules.breadthFirst ? found++ : cell, cell}); };
  for (int start : starts) {
    // A cost of 0 marks a start already queued, so duplicates are pushed once.
    if (start < 0 || start >= CELLS || s.cost[size_t(start)] == 0) continue;
    s.cost[size_t(start)] = 0;
    push(estimate(start), start);
  }
  while (!todo.empty()) {
    const auto [f, tie, cell] = todo.top();
    todo.pop();
    // Tested when a square is popped, not when it is found, since a cheaper way to it may turn up
    // while it waits.
    if (covers(cell)) {
      s.reached = cell;
      break;
    }
    // The queue cannot lower an entry, so a cell found again at less cost is pushed twice. An
    // entry pushed at cost 40 is skipped here once the cell's cost is 30.
    if (f - estimate(cell) > s.cost[size_t(cell)]) continue;
    const int c = cell / MAP_CELLS, r = cell % MAP_CELLS;
    for (int k = 0; k < (rules.eightWays ? 8 : 4); ++k) {
      const int dc = STEPS[k][0], dr = STEPS[k][1];
      const int nc = c + dc, nr = r + dr;
      // The whole square must fit: with a footprint of 2 the last column allowed is MAP_CELLS - 2.
      if (nc < 0 || nr < 0 || nc > MAP_CELLS - fp || nr > MAP_CELLS - fp) continue;
      if (!open(nc, nr)) continue;
      // A diagonal step needs both straight neighbours open, or the walker would cut a corner.
      if (dc != 0 && dr != 0 && (!open(c + dc, r) || !open(c, r + dr))) continue;
      int step = dc != 0 && dr != 0 ? 14 : 10;
      step += rules.wallSideCost * (map.Wall(nc - 1, nr) + map.Wall(nc + 1, nr) +
                                    map.Wall(nc, nr - 1) + map.Wall(nc, nr + 1));
      int next = WalkCell(nc, nr), door = -1;
      // Stepping on a door puts the walker on its landing at the cost of that one step. The walk
      // then lists the landing with the door's index, and the door's own cell does not appear.
      if (doorAt[size_t(next)] >= 0 && !covers(next)) {
        door = doorAt[size_t(next)];
        next = doors[size_t(door)].landing;
        if (next < 0 || next >= CELLS) continue;
      }
      const int total = s.cost[size_t(cell)] + step;
      if (total >= s.cost[size_t(next)]) continue;
      s.cost[size_t(next)] = total;
      s.came[size_t(next)] = cell;
      s.via[size_t(next)] = door;
      push(total + estimate(next), next);
    }
  }
  return s;
}

}  // namespace

TerrainCell FieldMapCell(int column, int row) {
  const MapCell cell = CellAt(column, row);
  return {cell.terrainClass, cell.tilePattern};
}

bool CellWalkable(int column, int row) {
  return Inside(column, row) && !StopsWalker(FieldMapCell(column, row).terrainClass);
}

// The two flags are kept apart: a breakable rock can be open and still be a wall, so it goes on
// adding wallSideCost to the cells beside it. Close and Reopen touch only the open flag.
WalkMap::WalkMap(const TerrainReader& terrain, bool breaksRocks)
    : open_(CELLS, 0), wall_(CELLS, 0) {
  for (int c = 0; c < MAP_CELLS; ++c)
    for (int r = 0; r < MAP_CELLS; ++r) {
      const TerrainCell k = terrain(c, r);
      const bool wall = StopsWalker(k.terrainClass);
      wall_[size_t(WalkCell(c, r))] = wall;
      open_[size_t(WalkCell(c, r))] =
          !wall || (breaksRocks && IsBreakableWall(k.terrainClass, k.pattern));
    }
}

bool WalkMap::Open(int column, int row) const {
  return Inside(column, row) && open_[size_t(WalkCell(column, row))];
}

bool WalkMap::Wall(int column, int row) const {
  return !Inside(column, row) || wall_[size_t(WalkCell(column, row))];
}

void WalkMap::Close(int cell) {
  if (cell >= 0 && cell < CELLS) open_[size_t(cell)] = 0;
}

void WalkMap::Reopen(int cell) {
  if (cell >= 0 && cell < CELLS) open_[size_t(cell)] = 1;
}

std::vector<int> SquaresHolding(const WalkMap& map, int column, int row, int footprint) {
  std::vector<int> squares;
  // For column 5 and a footprint of 2, the squares tried start at columns 4 and 5. Those reaching
  // outside the map drop out, because Open is false there.
  for (int c = column - footprint + 1; c <= column; ++c)
    for (int r = row - footprint + 1; r <= row; ++r) {
      bool open = true;
      for (int i = 0; i < footprint; ++i)
        for (int j = 0; j < footprint; ++j) open = open && map.Open(c + i, r + j);
      if (open) squares.push_back(WalkCell(c, r));
    }
  return squares;
}

std::vector<WalkStep> FindCellWalk(const WalkMap& map, const std::vector<int>& starts, int goal,
                                   const WalkRules& rules, const std::vector<WalkDoor>& doors) {
  if (goal < 0 || goal >= CELLS) return {};
  const Search s = Run(map, starts, goal, rules, doors);
  if (s.reached < 0) return {};
  std::vector<WalkStep> walk;
  // Follows the cells back to a start, whose came is -1, so the list is built goal first and then
  // reversed.
  for (int cell = s.reached; cell >= 0; cell = s.came[size_t(cell)])
    walk.push_back({cell, s.via[size_t(cell)]});
  std::reverse(walk.begin(), walk.end());
  return walk;
}

std::vector<bool> ReachedCells(const WalkMap& map, const std::vector<int>& starts,
                               const WalkRules& rules) {
  // With goal -1 no square ends the search, so it runs until the queue is empty.
  const Search s = Run(map, starts, -1, rules, {});
  std::vector<bool> reached(CELLS, false);
  for (int cell = 0; cell < CELLS; ++cell) reached[size_t(cell)] = s.cost[size_t(cell)] != INT_MAX;
  return reached;
}
