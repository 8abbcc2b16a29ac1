#include <gtest/gtest.h>

#include <cmath>

#include "backends/headless/headless_kit.h"
#include "objects/geometry.h"

TEST(Geometry, CirclesOverlapIsStrict) {
  EXPECT_FALSE(CirclesOverlap(10, 10, 0, 0, 20, 0));
  EXPECT_TRUE(CirclesOverlap(10, 10, 0, 0, 19.9f, 0));
  EXPECT_TRUE(CirclesOverlap(0, 1, 0, 0, 0, 0));
  EXPECT_FALSE(CirclesOverlap(0, 0, 0, 0, 0, 0));
  EXPECT_FLOAT_EQ(Distance(0, 0, 3, 4), 5.0f);
  EXPECT_FLOAT_EQ(AngleTo(0, 0, 0, 5), PI_F / 2);
}

TEST(Geometry, SegmentNearPoint) {
  struct Case {
    float px, py, r;
    bool near;
  } cases[] = {
      {5, 3, 3, true},                         // over the middle, distance equal to r
      {5, 3.1f, 3, false},  {-2, 0, 2, true},  // past end a, within r of it (inclusive)
      {-2.1f, 0, 2, false}, {12, 1, 3, true},  // past end b, within r
      {14, 0, 3, false},                       // on the line but too far past b
      {0, -3, 3, true},                        // projection exactly at a
  };
  for (const Case& c : cases)
    EXPECT_EQ(SegmentNearPoint(c.px, c.py, c.r, 0, 0, 10, 0), c.near) << c.px << "," << c.py;
  // A zero-length segment is its one point, not every point on no line.
  EXPECT_FALSE(SegmentNearPoint(50, 50, 3, 1, 1, 1, 1));
  EXPECT_TRUE(SegmentNearPoint(1, 3, 2, 1, 1, 1, 1));
  EXPECT_FLOAT_EQ(PointLineDistance(3, 4, 0, 0, 10, 0), 4.0f);
}

// A fan at the origin facing right: backward heading 180 (vector (-cos, -sin) = (1, 0)).
TEST(Geometry, FanContact) {
  struct Case {
    const char* what;
    float ox, oy;
    int rOther;
    bool hit;
  } cases[] = {
      {"straight ahead", 50, 0, 10, true},
      {"behind", -50, 0, 10, false},
      {"23 degrees off axis", 50 * std::cos(23 * PI_F / 180), 50 * std::sin(23 * PI_F / 180), 1,
       true},
      {"30 degrees off, clear of the edge", 50 * std::cos(30 * PI_F / 180),
       50 * std::sin(30 * PI_F / 180), 1, false},
      {"30 degrees off, touching the edge", 50 * std::cos(30 * PI_F / 180),
       50 * std::sin(30 * PI_F / 180), 6, true},
      {"out of range ahead", 71, 0, 10, false},
      {"side, far", 0, 60, 10, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FanContact(c.rOther, 0, 0, 60, 180.0f, 24.0f, c.ox, c.oy), c.hit) << c.what;
  // The heading difference folds across +-180: heading -170 still sees straight ahead.
  EXPECT_TRUE(FanContact(5, 0, 0, 60, -170.0f, 24.0f, 50, 0));
}

TEST(Geometry, DirToDegreesRoundTrip) {
  for (int dir = 0; dir < 8; ++dir) EXPECT_EQ(DegreesToDir(DirToDegrees(dir)), dir) << dir;
  EXPECT_EQ(DirToDegrees(8), -90.0f);
  EXPECT_EQ(DirToDegrees(-1), -90.0f);
}

TEST(Geometry, DegreesToDirSectorEdges) {
  struct Case {
    float deg;
    int dir;
  } cases[] = {
      {-22.5f, 6}, {22.5f, 6},   {22.6f, 5},    {67.5f, 4},   {112.5f, 3},  {157.5f, 2},
      {180.0f, 2}, {-180.0f, 2}, {-157.5f, 1},  {-157.6f, 2}, {-112.5f, 0}, {-67.5f, 7},
      {-22.6f, 7}, {180.1f, -1}, {-180.1f, -1}, {NAN, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(DegreesToDir(c.deg), c.dir) << c.deg;
}

TEST(Geometry, RandomSignIsOnlyPlusOrMinusOne) {
  HeadlessKit kit;
  KitUseBackend(&kit);
  bool seen[2] = {};
  for (int i = 0; i < 200; ++i) {
    int s = RandomSign();
    ASSERT_TRUE(s == -1 || s == 1) << s;
    seen[s > 0] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1]);
  KitUseBackend(nullptr);
}
