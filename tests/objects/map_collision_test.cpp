/*
 * Checks how moving circles and straight paths react to wall cells in gs.fieldMap, which are 80 px
 * square, so cell (5, 5) spans 400 to 480 with its centre at 440. Tests lay walls over an open
 * floor, place an object with a previous and a current position, call CollideWithMap by hand and
 * read the corrected object, cell or effects from the shared gs. The path tests need no object,
 * and the facing test needs no wall.
 */
#include <cmath>

#include "characters/object_types.h"
#include "field/map_collision.h"
#include "field/map_file.h"
#include "object_fixture.h"
#include "objects/effect_pool.h"
#include "objects/geometry.h"
#include "objects/motion.h"

class MapCollision : public ObjectFixture {
 protected:
  // The base set-up comes first because it initialises the whole game state; the floor written
  // afterwards would otherwise be lost.
  void SetUp() override {
    ObjectFixture::SetUp();
    OpenFloor();
  }
  // Makes an object that has just stepped from one point to the other. The start goes into prevX
  // and prevY, which a hard wall restores from, while Place has already put the object at the end
  // point.
  int Mover(float fromX, float fromY, float toX, float toY, int radius, int type = ANT) {
    int o = Place(type, toX, toY, radius);
    gs.objects[o].prevX = fromX;
    gs.objects[o].prevY = fromY;
    return o;
  }
};

TEST_F(MapCollision, SmallCircleInsideItsCellTestsOnlyItsCell) {
  // Rings cell (5, 5) with eight hard walls, so testing a neighbour that is out of reach would
  // show up as a restored coordinate.
  for (int dc = -1; dc <= 1; ++dc)
    for (int dr = -1; dr <= 1; ++dr)
      if (dc || dr) SetCell(5 + dc, 5 + dr, 2, 0);
  int o = Mover(420, 440, 430, 441, 10);  // 30 px from the left edge, 39 from the top
  CollideWithMap(o);
  EXPECT_EQ(gs.objects[o].x, 430);
  EXPECT_EQ(gs.objects[o].y, 441);
  // At x 430 the left edge is exactly 30 px away, so equality counts as contact and x returns to
  // 420. The bottom edge is 39 px away, so y stays.
  gs.objects[o].radius = 30;  // now it reaches the left neighbour (r >= distance)
  CollideWithMap(o);
  EXPECT_EQ(gs.objects[o].x, 420);
  EXPECT_EQ(gs.objects[o].y, 441);
}

TEST_F(MapCollision, HardWallsRestoreOnlyTheTestedAxis) {
  struct Case {
    const char* what;
    int wallColumn, wallRow;
    float toX, toY;
    float expectX, expectY;
  } cases[] = {
      {"row neighbour: x restored, slides in y", 4, 5, 405, 440, 410, 440},
      {"column neighbour: y restored, slides in x", 5, 4, 440, 405, 440, 410},
      {"diagonal neighbour: always the y axis", 4, 4, 405, 405, 405, 410},
      {"far side on the right (radius past the far edge)", 6, 5, 405, 440, 405, 440},
  };
  for (const Case& c : cases) {
    // Clears the previous case's wall, so each row of the table meets a single wall.
    OpenFloor();
    SetCell(c.wallColumn, c.wallRow, 3, 0);
    int o = Mover(410, 410, c.toX, c.toY, 20);
    CollideWithMap(o);
    EXPECT_EQ(gs.objects[o].x, c.expectX) << c.what;
    EXPECT_EQ(gs.objects[o].y, c.expectY) << c.what;
    ResetObject(o);
  }
  // A radius that reaches past the far edge tests the far side too.
  OpenFloor();
  // From x 405 the right edge at 480 is 75 px away: radius 20 in the table misses it, radius 80
  // here reaches it.
  SetCell(6, 5, 2, 0);
  int o = Mover(410, 440, 405, 440, 80);
  CollideWithMap(o);
  EXPECT_EQ(gs.objects[o].x, 410);
}

TEST_F(MapCollision, CircularWallPushesOutAlongTheCentreLine) {
  SetCell(5, 5, 0, 1);  // centre (440, 440)
  int o = Mover(380, 440, 390, 440, 20);
  // The radii add up to 20 + 40 = 60 but the centres are 50 apart, so the mover is pushed 10 px
  // left, from 390 to 380.
  CollideWithMap(o);
  EXPECT_FLOAT_EQ(gs.objects[o].x, 380);
  EXPECT_FLOAT_EQ(gs.objects[o].y, 440);
  // Diagonal approach: pushed back to exactly radius + 40 from the centre.
  int p = Mover(0, 0, 400, 400, 20, PLAYER);
  // At (400, 400) the centre distance is about 56.6, less than 60, so this one overlaps too. The
  // player's sortY must follow the corrected y, not the one before the push.
  CollideWithMap(p);
  EXPECT_NEAR(Distance(gs.objects[p].x, gs.objects[p].y, 440, 440), 60.0f, 1e-3);
  EXPECT_FLOAT_EQ(gs.objects[p].sortY, gs.objects[p].y + 35);
}

TEST_F(MapCollision, KnockedBackRicochet) {
  SetCell(5, 5, 0, 1);
  struct Case {
    int type, action;
    float knockPower, speed;
  } cases[] = {{PLAYER, 5, 12.0f, 12.0f}, {COMPANION, 1, 3.0f, 7.0f}};
  // Heading 0 meets the wall head on and turns to pi, so all the speed ends up in negative vx. The
  // companion's row shows that the rebound speed need not equal knockPower: 3 gives 7.
  for (const Case& c : cases) {
    int o = Mover(380, 440, 390, 440, 20, c.type);
    gs.objects[o].action = c.action;
    gs.objects[o].angle = 0.0f;  // moving right, into the wall
    gs.objects[o].knockPower = c.knockPower;
    CollideWithMap(o);
    EXPECT_NEAR(gs.objects[o].angle, PI_F, 1e-5);
    EXPECT_NEAR(gs.objects[o].vx, -c.speed, 1e-4);
    EXPECT_NEAR(gs.objects[o].vy, 0.0f, 1e-4);
    ResetObject(o);
  }
  // Not knocked back: no bounce.
  int o = Mover(380, 440, 390, 440, 20, PLAYER);
  CollideWithMap(o);
  EXPECT_EQ(gs.objects[o].vx, 0.0f);
}

TEST_F(MapCollision, AttacksBreakOnlyWhenThePlayerOwnsThem) {
  int player = Place(PLAYER, 100, 100, 10);
  SetCell(5, 5, 1, 2);
  int shot = Mover(380, 440, 390, 440, 12, ENEMY_ATTACK);
  gs.objects[shot].variant = 1;
  // Slot 7 is not the player's, so the attack is used up against the wall and leaves an effect,
  // but the cell keeps its class.
  gs.objects[shot].ownerIndex = 7;
  CollideWithMap(shot);
  EXPECT_EQ(gs.objects[shot].action, 1);  // spent
  EXPECT_EQ(CellAt(5, 5).terrainClass, 1);
  EXPECT_EQ(CountObjects(ROCK_DEBRIS), 0);
  EXPECT_EQ(CountEffects(28, 0), 1);

  int mine = Mover(380, 440, 390, 440, 12, ENEMY_ATTACK);
  gs.objects[mine].variant = 1;
  // Same type, variant and position as the first shot; the owner alone differs, and now the cell
  // turns into class 5, pattern 5 and throws debris.
  gs.objects[mine].ownerIndex = player;
  CollideWithMap(mine);
  EXPECT_EQ(CellAt(5, 5).terrainClass, 5);
  EXPECT_EQ(CellAt(5, 5).tilePattern, 5);
  EXPECT_EQ(CountObjects(ROCK_DEBRIS), 6);
  EXPECT_EQ(gs.objects[mine].action, 0);
}

TEST_F(MapCollision, FlungEnemyShakesUnbreakableWallsAndBreaksBreakableOnes) {
  SpawnEffect(3, 0, 440, 440, 0, -1, 0, 0, 0, 0, -1);  // the wall tile over cell (5, 5)
  // Set to a known value so that the 20 checked below can only come from the collision; the index
  // is 0 because this is the first effect spawned.
  gs.effects[0].workH = -1;
  SetCell(5, 5, 0, 3);
  int enemy = Mover(380, 440, 390, 440, 20, ANT);
  gs.objects[enemy].launched = 1;
  CollideWithMap(enemy);
  EXPECT_EQ(gs.effects[0].workH, 20);
  EXPECT_EQ(CellAt(5, 5).terrainClass, 0);

  gs.effects[0].workH = -1;
  SetCell(5, 5, 0, 0);
  // The first collision moved the enemy out of the circle, so it is put back into overlap before
  // the wall is tried again.
  gs.objects[enemy].x = 390;
  CollideWithMap(enemy);
  EXPECT_EQ(CellAt(5, 5).terrainClass, 5);
  EXPECT_EQ(CountObjects(ROCK_DEBRIS), 6);
  EXPECT_EQ(CountObjects(ROCK_SHARD), 1);  // class 0 also throws a fragment
}

TEST_F(MapCollision, CellsOffTheMapAreNotTested) {
  int o = Mover(5, 5, 2, 3, 60);
  CollideWithMap(o);  // would index column/row -1
  EXPECT_EQ(gs.objects[o].x, 2);
  // 15999 / 80 falls in column and row 199, and radius 60 reaches on into 200, which checks the
  // far border as well.
  gs.objects[o].x = 15999;
  gs.objects[o].y = 15999;
  CollideWithMap(o);
  EXPECT_EQ(gs.objects[o].x, 15999);
}

TEST_F(MapCollision, PathBlocked) {
  // The paths below run along row centres: row 5 at y 440, row 8 at 680, row 10 at 840 and row 12
  // at 1000.
  SetCell(5, 5, 0, 0);   // circular wall
  SetCell(5, 8, 1, 1);   // unbreakable swaying wall: lets the path through
  SetCell(5, 10, 2, 0);  // hard wall: never blocks
  SetCell(5, 12, 1, 2);  // breakable circular wall: blocks
  struct Case {
    const char* what;
    float x1, y1, x2, y2;
    bool blocked;
    float hitX;
  } cases[] = {
      {"through the circle", 200, 440, 700, 440, true, 400},
      {"backward through the circle", 700, 440, 200, 440, true, 480},
      {"past the circle's edge", 200, 481, 700, 481, false, 0},
      {"class 1 pattern 1", 200, 680, 700, 680, false, 0},
      {"hard wall", 200, 840, 700, 840, false, 0},
      {"class 1 pattern 2", 200, 1000, 700, 1000, true, 400},
      {"diagonal across", 360, 360, 520, 520, true, 440 - 40 / std::sqrt(2.0f)},
      {"ends before the wall's cell", 200, 440, 390, 440, false, 0},
  };
  // The hit is where the path enters the circle of radius 40: 440 - 40 = 400 from the left, 480
  // from the right, about 411.7 on the diagonal. At y 481 the path passes 41 px from the centre
  // and misses.
  for (const Case& c : cases) {
    float hx = -1, hy = -1;
    EXPECT_EQ(PathBlocked(c.x1, c.y1, c.x2, c.y2, &hx, &hy), c.blocked) << c.what;
    if (c.blocked) {
      EXPECT_NEAR(hx, c.hitX, 0.01) << c.what;
    }
  }
  // A path of no length is not blocked, and null hit pointers are accepted for it.
  EXPECT_FALSE(PathBlocked(100, 100, 100, 100, nullptr, nullptr));
}

TEST_F(MapCollision, Facing) {
  int o = Place(ANT, 400, 400, 10);
  struct Case {
    float px, py;
    int dir;
  } cases[] = {{400, 500, 0}, {300, 400, 6}, {500, 400, 2},
               {400, 300, 4}, {500, 500, 1}, {300, 500, 7}};
  // Directions go in steps of 45 degrees from 0 at larger y, through 2 at larger x and 4 at
  // smaller y, to 6 at smaller x.
  for (const Case& c : cases) {
    FaceTowardPoint(o, c.px, c.py);
    EXPECT_EQ(gs.objects[o].dir, c.dir) << c.px << "," << c.py;
  }
}
