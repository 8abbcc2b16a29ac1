// The field as a walker sees it, for the tools and the tests: which cells
// a walker may stand on (the game's own terrain classes, field/terrain.h),
// and one search for the cheapest way over them. The journey bot walks the
// game's map with it; the map checker walks the maps the generator draws.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "field/field_state.h"
#include "field/terrain.h"

// (terrain class, tile pattern) of a cell; class -1 outside the map.
struct TerrainCell {
  int terrainClass;
  int pattern;
};
using TerrainReader = std::function<TerrainCell(int column, int row)>;

// The game's field map as a reader.
TerrainCell FieldMapCell(int column, int row);
// A cell of the game's field map a walker may stand on: inside the map, and
// no wall that stops a walker.
bool CellWalkable(int column, int row);

// Cells are numbered column * MAP_CELLS + row.
constexpr int WalkCell(int column, int row) { return column * MAP_CELLS + row; }

// The cells open to a walker: inside the map, whose terrain does not stop a
// walker, and, for one who breaks them, the cracked rocks. Cells may be
// closed or opened by hand after that.
class WalkMap {
 public:
  explicit WalkMap(const TerrainReader& terrain, bool breaksRocks = false);
  bool Open(int column, int row) const;
  // The terrain stops a walker; always outside the map.
  bool Wall(int column, int row) const;
  void Close(int cell);
  void Reopen(int cell);

 private:
  std::vector<uint8_t> open_, wall_;
};

struct WalkRules {
  int footprint = 1;       // the walker's square, in cells a side (2: a party of two abreast)
  bool eightWays = false;  // diagonal steps too, never cutting a wall's corner
  int wallSideCost = 0;    // added to a step for each wall beside the cell stepped on
  // Breadth first: no estimate toward the goal, ties to the square found
  // first (the walk a flood fill finds); otherwise A*, ties to the lower cell.
  bool breadthFirst = false;
};
// A door: a walker stepping on `cell` comes out on `landing` (-1: nowhere).
struct WalkDoor {
  int cell;
  int landing;
};
// One place of a walk: the top-left cell of the walker's square, and the
// door it came through (an index into the doors, -1 for none).
struct WalkStep {
  int cell;
  int door;
};

// The open squares of `footprint` cells a side that hold the cell (column,
// row): where a walker of that size standing there may be, the top-left
// cells column by column.
std::vector<int> SquaresHolding(const WalkMap& map, int column, int row, int footprint);

// The cheapest walk from one of `starts` (pushed as given, open or not) to
// a square that holds the cell `goal`: straight steps cost 10, diagonal 14,
// plus the rule's wall cost; doors are taken on the way but never on the
// goal itself. The steps run from the start to the goal; empty when the
// goal cannot be reached.
std::vector<WalkStep> FindCellWalk(const WalkMap& map, const std::vector<int>& starts, int goal,
                                   const WalkRules& rules, const std::vector<WalkDoor>& doors = {});
// Every cell (the top-left of a square) that one of `starts` reaches.
std::vector<bool> ReachedCells(const WalkMap& map, const std::vector<int>& starts,
                               const WalkRules& rules);
