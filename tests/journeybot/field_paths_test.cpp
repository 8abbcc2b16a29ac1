// The journey bot's walks: around walls without cutting their corners,
// through the doors of a stage, never onto a way off the stage by chance.
#include "field_paths.h"

#include <gtest/gtest.h>

#include <cmath>

#include "characters/object_types.h"
#include "field/open_floor.h"
#include "frame/game_state.h"
#include "loop/game_start.h"

namespace {

FieldPoint CentreOf(int column, int row) {
  return {float(column * CELL_SIZE + CELL_SIZE / 2), float(row * CELL_SIZE + CELL_SIZE / 2)};
}

void Wall(int column, int row, int terrainClass = 2) {
  gs.fieldMap[column][row].terrainClass = terrainClass;
}

// An area exit of `variant` at the middle of a cell; a door lands at `landing`.
void PlaceExit(int slot, int variant, int column, int row, FieldPoint landing = {0.0f, 0.0f}) {
  ObjectRecord& o = gs.objects[slot];
  o.type = AREA_EXIT;
  o.variant = variant;
  o.age = 0;
  const FieldPoint at = CentreOf(column, row);
  o.x = at.x;
  o.y = at.y;
  o.param1 = 5.0f;
  o.param2 = landing.x;
  o.param3 = landing.y;
  if (slot > gs.objectHighIndex) gs.objectHighIndex = slot;
}

int Column(FieldPoint p) { return int(p.x) / CELL_SIZE; }
int Row(FieldPoint p) { return int(p.y) / CELL_SIZE; }

class FieldPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitGameStateBlock();
    OpenFloor();
  }
};

// Every step of a walk is to a neighbouring open cell, and a diagonal step
// has both cells beside it open: Ruka's body would catch a wall's corner.
void ExpectSteppable(const std::vector<FieldPoint>& walk, FieldPoint from) {
  FieldPoint last = from;
  for (const FieldPoint& p : walk) {
    const int dc = Column(p) - Column(last), dr = Row(p) - Row(last);
    EXPECT_LE(std::abs(dc), 1) << "from " << Column(last) << "," << Row(last);
    EXPECT_LE(std::abs(dr), 1) << "from " << Column(last) << "," << Row(last);
    EXPECT_TRUE(CellWalkable(Column(p), Row(p))) << Column(p) << "," << Row(p);
    if (dc != 0 && dr != 0) {
      EXPECT_TRUE(CellWalkable(Column(last) + dc, Row(last)));
      EXPECT_TRUE(CellWalkable(Column(last), Row(last) + dr));
    }
    last = p;
  }
}

TEST_F(FieldPathsTest, WalksAroundWallsOfEveryStoppingClassButNotClassFour) {
  // A wall across column 20 from row 5 to row 15, one class per stretch;
  // the walk from left to right goes round its end at row 16.
  for (int row = 5; row <= 15; ++row) Wall(20, row, row % 4);
  const FieldPoint from = CentreOf(18, 10), to = CentreOf(22, 10);
  const std::vector<FieldPoint> walk = FindWalk(from, to);
  ASSERT_FALSE(walk.empty());
  ExpectSteppable(walk, from);
  EXPECT_EQ(walk.back().x, to.x);
  bool roundTheEnd = false;
  for (const FieldPoint& p : walk) roundTheEnd = roundTheEnd || Row(p) >= 16 || Row(p) <= 4;
  EXPECT_TRUE(roundTheEnd);

  // Class 4 is drawn as a wall but stops nobody: straight through.
  for (int row = 5; row <= 15; ++row) Wall(20, row, 4);
  EXPECT_EQ(FindWalk(from, to).size(), 4u);
}

TEST_F(FieldPathsTest, TakesADoorThroughAWallAndAvoidsWaysOffTheStage) {
  // A wall across the whole map at column 30; a door at (28, 40) lands at
  // (33, 40); a stage exit stands in the only gap of a second wall at row 60.
  for (int row = 0; row < MAP_CELLS; ++row) Wall(30, row);
  PlaceExit(0, 1, 28, 40, CentreOf(33, 40));
  const FieldPoint from = CentreOf(25, 40), to = CentreOf(35, 40);
  const std::vector<FieldPoint> walk = FindWalk(from, to);
  ASSERT_FALSE(walk.empty());
  bool door = false, landed = false;
  for (const FieldPoint& p : walk) {
    door = door || (Column(p) == 28 && Row(p) == 40);
    landed = landed || (door && Column(p) == 33);
  }
  EXPECT_TRUE(door);
  EXPECT_TRUE(landed);

  for (int column = 0; column < 30; ++column)
    if (column != 10) Wall(column, 60);
  PlaceExit(1, 0, 10, 60);
  EXPECT_TRUE(FindWalk(CentreOf(10, 55), CentreOf(10, 65)).empty());
  // The exit itself can be walked to.
  EXPECT_FALSE(FindWalk(CentreOf(10, 55), CentreOf(10, 60)).empty());
}

TEST_F(FieldPathsTest, EightWayWalkClearsWallCornersOnlyWhereItsLegsDo) {
  // A square wall at (11, 10): from (10, 9) to (12, 11) the diagonal leg
  // runs through it, from (10, 11) to (12, 12) it passes below it.
  Wall(11, 10);
  EXPECT_FALSE(OctileWalkClear(CentreOf(10, 9), CentreOf(12, 11)));
  EXPECT_TRUE(OctileWalkClear(CentreOf(10, 11), CentreOf(12, 12)));
  // A round wall reaches 40 pixels from its middle, Ruka 23 from hers:
  // passing one cell beside it is clear, grazing it is not.
  Wall(11, 10, 0);
  EXPECT_TRUE(StraightWalkClear(CentreOf(10, 11), CentreOf(12, 11)));
  EXPECT_FALSE(StraightWalkClear({840.0f, 870.0f}, {1000.0f, 870.0f}));
}

}  // namespace
