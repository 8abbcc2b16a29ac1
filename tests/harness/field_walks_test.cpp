// The field's one walkability model and walk search, as the journey bot and
// the map checker use them: which classes stop a walker or a straight path,
// how wide a gap a walker of each size passes, cracked rocks, corners,
// doors, and the map's edge.
#include "harness/field_walks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

TEST(TerrainModel, EachClassStopsWalkersAndPathsAsTheCollisionDoes) {
  const struct {
    int terrainClass, pattern;
    bool stopsWalker, wallTile, blocksPath, breaks;
  } cases[] = {
      {TERRAIN_ROUND_WALL, 0, true, true, true, false},
      {TERRAIN_ROUND_WALL, 1, true, true, true, false},
      {TERRAIN_ROUND_BREAKABLE, 0, true, true, true, true},
      {TERRAIN_ROUND_BREAKABLE, 2, true, true, true, true},
      {TERRAIN_ROUND_BREAKABLE, 1, true, true, false, false},  // a swaying tree
      {TERRAIN_ROUND_BREAKABLE, 3, true, true, false, false},
      {TERRAIN_ROUND_BREAKABLE, 5, true, true, true, false},
      {TERRAIN_BLOCK, 0, true, true, false, false},
      {TERRAIN_BLOCK_END, 8, true, true, false, false},
      {TERRAIN_GROWTH, 0, false, true, false, false},
      {TERRAIN_BROKEN, 0, false, false, false, false},
      {TERRAIN_FLOOR, 0, false, false, false, false},
      {TERRAIN_FLOOR_DOTTED, 0, false, false, false, false},
      {-1, -1, false, false, false, false},  // outside the map: the search's edge stops it
      {44, 0, false, false, false, false},   // any other value is open floor
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("class " + std::to_string(c.terrainClass) + " pattern " +
                 std::to_string(c.pattern));
    EXPECT_EQ(StopsWalker(c.terrainClass), c.stopsWalker);
    EXPECT_EQ(HasWallTile(c.terrainClass), c.wallTile);
    EXPECT_EQ(BlocksPath(c.terrainClass, c.pattern), c.blocksPath);
    EXPECT_EQ(IsBreakableWall(c.terrainClass, c.pattern), c.breaks);
  }
}

// A drawn map: open floor over columns and rows 1..20, hard rock around it,
// and the cells set by each case.
struct Drawn {
  std::vector<TerrainCell> cells = std::vector<TerrainCell>(MAP_CELLS * MAP_CELLS, {2, 0});
  Drawn() {
    for (int c = 1; c <= 20; ++c)
      for (int r = 1; r <= 20; ++r) Set(c, r, TERRAIN_FLOOR);
  }
  void Set(int c, int r, int terrainClass, int pattern = 0) {
    cells[size_t(WalkCell(c, r))] = {terrainClass, pattern};
  }
  // A wall down column 10 with open rows `from`..`to` (none when from > to).
  void WallWithGap(int from, int to, int gapClass = TERRAIN_FLOOR, int gapPattern = 0) {
    for (int r = 1; r <= 20; ++r) Set(10, r, TERRAIN_BLOCK);
    for (int r = from; r <= to; ++r) Set(10, r, gapClass, gapPattern);
  }
  TerrainReader Reader() const {
    return [this](int c, int r) {
      if (c < 0 || r < 0 || c >= MAP_CELLS || r >= MAP_CELLS) return TerrainCell{-1, -1};
      return cells[size_t(WalkCell(c, r))];
    };
  }
};

int StepsAcross(const Drawn& d, const WalkRules& rules, bool breaksRocks = false) {
  const std::vector<WalkStep> walk =
      FindCellWalk(WalkMap(d.Reader(), breaksRocks), {WalkCell(5, 10)}, WalkCell(15, 10), rules);
  return int(walk.size()) - 1;  // -1: no way
}

TEST(FieldWalks, AWalkerPassesTheGapsItsSquareFits) {
  WalkRules one, party, partyFlood;
  party.footprint = partyFlood.footprint = 2;
  partyFlood.breadthFirst = true;
  const struct {
    const char* what;
    int from, to, gapClass, gapPattern;
    bool breaksRocks;
    bool one, party;  // whether each gets across
  } cases[] = {
      {"no gap", 1, 0, TERRAIN_FLOOR, 0, false, false, false},
      {"a gap one cell wide", 10, 10, TERRAIN_FLOOR, 0, false, true, false},
      {"a gap two cells wide", 10, 11, TERRAIN_FLOOR, 0, false, true, true},
      {"growth in the gap", 10, 11, TERRAIN_GROWTH, 0, false, true, true},
      {"a broken wall in the gap", 10, 11, TERRAIN_BROKEN, 0, false, true, true},
      {"cracked rocks in the gap", 10, 11, TERRAIN_ROUND_BREAKABLE, 0, false, false, false},
      {"cracked rocks broken on the way", 10, 11, TERRAIN_ROUND_BREAKABLE, 2, true, true, true},
      {"swaying trees never break", 10, 11, TERRAIN_ROUND_BREAKABLE, 1, true, false, false},
      {"round walls never break", 10, 11, TERRAIN_ROUND_WALL, 0, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Drawn d;
    d.WallWithGap(c.from, c.to, c.gapClass, c.gapPattern);
    EXPECT_EQ(StepsAcross(d, one, c.breaksRocks) >= 0, c.one);
    EXPECT_EQ(StepsAcross(d, party, c.breaksRocks) >= 0, c.party);
    // Breadth first finds a walk exactly where A* does, and as short.
    EXPECT_EQ(StepsAcross(d, partyFlood, c.breaksRocks), StepsAcross(d, party, c.breaksRocks));
  }
}

TEST(FieldWalks, StepsAreToNeighboursAndNeverCutAWallCorner) {
  Drawn d;
  d.WallWithGap(12, 12);
  d.Set(11, 11, TERRAIN_ROUND_WALL);  // a corner beside the gap's far side
  WalkRules eight;
  eight.eightWays = true;
  const WalkMap map(d.Reader());
  const std::vector<WalkStep> walk = FindCellWalk(map, {WalkCell(5, 5)}, WalkCell(15, 5), eight);
  ASSERT_FALSE(walk.empty());
  EXPECT_EQ(walk.front().cell, WalkCell(5, 5));
  EXPECT_EQ(walk.back().cell, WalkCell(15, 5));
  for (size_t k = 1; k < walk.size(); ++k) {
    const int c0 = walk[k - 1].cell / MAP_CELLS, r0 = walk[k - 1].cell % MAP_CELLS;
    const int c = walk[k].cell / MAP_CELLS, r = walk[k].cell % MAP_CELLS;
    SCOPED_TRACE(std::to_string(c) + "," + std::to_string(r));
    EXPECT_TRUE(map.Open(c, r));
    EXPECT_LE(std::abs(c - c0), 1);
    EXPECT_LE(std::abs(r - r0), 1);
    if (c != c0 && r != r0) {
      EXPECT_TRUE(map.Open(c, r0));
      EXPECT_TRUE(map.Open(c0, r));
    }
  }
  // Four ways only: every step along one axis.
  const std::vector<WalkStep> straight =
      FindCellWalk(map, {WalkCell(5, 5)}, WalkCell(15, 5), WalkRules{});
  ASSERT_FALSE(straight.empty());
  for (size_t k = 1; k < straight.size(); ++k) {
    const int dc = straight[k].cell / MAP_CELLS - straight[k - 1].cell / MAP_CELLS;
    const int dr = straight[k].cell % MAP_CELLS - straight[k - 1].cell % MAP_CELLS;
    EXPECT_EQ(std::abs(dc) + std::abs(dr), 1);
  }
}

TEST(FieldWalks, DoorsClosedCellsAndTheMapsEdge) {
  Drawn d;
  d.WallWithGap(1, 0);
  WalkMap map(d.Reader());
  const WalkRules rules;
  // Through a door in the wall's near side, out on the far side.
  const std::vector<WalkDoor> doors = {{WalkCell(9, 10), WalkCell(11, 10)}};
  const std::vector<WalkStep> walk =
      FindCellWalk(map, {WalkCell(5, 10)}, WalkCell(15, 10), rules, doors);
  ASSERT_FALSE(walk.empty());
  int doorSteps = 0;
  for (const WalkStep& s : walk)
    if (s.door == 0) {
      ++doorSteps;
      EXPECT_EQ(s.cell, WalkCell(11, 10));
    }
  EXPECT_EQ(doorSteps, 1);
  // A door that is the goal is stepped on, not taken.
  const std::vector<WalkStep> toDoor =
      FindCellWalk(map, {WalkCell(5, 10)}, WalkCell(9, 10), rules, doors);
  ASSERT_FALSE(toDoor.empty());
  EXPECT_EQ(toDoor.back().cell, WalkCell(9, 10));
  EXPECT_EQ(toDoor.back().door, -1);

  // A closed cell is walked around, and a goal closed in reached never.
  map.Close(WalkCell(6, 10));
  for (const WalkStep& s : FindCellWalk(map, {WalkCell(5, 10)}, WalkCell(8, 10), rules))
    EXPECT_NE(s.cell, WalkCell(6, 10));
  for (int cell : {WalkCell(7, 9), WalkCell(7, 11), WalkCell(6, 10), WalkCell(8, 10)})
    map.Close(cell);
  EXPECT_TRUE(FindCellWalk(map, {WalkCell(5, 10)}, WalkCell(7, 10), rules).empty());
  EXPECT_FALSE(ReachedCells(map, {WalkCell(5, 10)}, rules)[size_t(WalkCell(7, 10))]);
  map.Reopen(WalkCell(6, 10));
  EXPECT_TRUE(ReachedCells(map, {WalkCell(5, 10)}, rules)[size_t(WalkCell(7, 10))]);

  // The squares a party of two standing on a cell may fill: all four in the
  // open, only the one inside against the rock of a corner.
  const WalkMap open(Drawn().Reader());
  EXPECT_EQ(SquaresHolding(open, 5, 5, 2),
            (std::vector<int>{WalkCell(4, 4), WalkCell(4, 5), WalkCell(5, 4), WalkCell(5, 5)}));
  EXPECT_EQ(SquaresHolding(open, 1, 1, 2), std::vector<int>{WalkCell(1, 1)});
  EXPECT_EQ(SquaresHolding(open, 1, 1, 1), std::vector<int>{WalkCell(1, 1)});
  EXPECT_EQ(SquaresHolding(open, 0, 0, 1), std::vector<int>{});

  // The edge of the map: open floor up to it, a wall beyond it; a goal
  // outside has no walk.
  Drawn edge;
  for (int r = 0; r < MAP_CELLS; ++r) edge.Set(0, r, TERRAIN_FLOOR);
  const WalkMap edgeMap(edge.Reader());
  EXPECT_TRUE(edgeMap.Open(0, 5));
  EXPECT_FALSE(edgeMap.Open(-1, 5));
  EXPECT_TRUE(edgeMap.Wall(-1, 5));
  EXPECT_TRUE(edgeMap.Wall(0, MAP_CELLS));
  EXPECT_FALSE(FindCellWalk(edgeMap, {WalkCell(0, 5)}, WalkCell(0, 150), rules).empty());
  EXPECT_TRUE(FindCellWalk(edgeMap, {WalkCell(0, 5)}, -1, rules).empty());
  EXPECT_TRUE(FindCellWalk(edgeMap, {WalkCell(0, 5)}, MAP_CELLS * MAP_CELLS, rules).empty());
}

}  // namespace
