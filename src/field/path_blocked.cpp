// PathBlocked: walks the cells a straight path crosses and looks for a wall
// circle in its way.
#include <cmath>

#include "field/map_collision.h"
#include "field/map_file.h"
#include "field/terrain.h"
#include "objects/motion.h"

namespace {

struct Point {
  float x, y;
};

float Side(Point a, Point b, Point p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// The end points of each lie on opposite sides of, or on, the other's line.
bool SegmentsIntersect(Point p1, Point p2, Point q1, Point q2) {
  return Side(q1, q2, p1) * Side(q1, q2, p2) <= 0.0f && Side(p1, p2, q1) * Side(p1, p2, q2) <= 0.0f;
}

bool Crosses(Point p1, Point p2, int column, int row) {
  float left = float(column * CELL_SIZE), top = float(row * CELL_SIZE);
  float right = left + CELL_SIZE, bottom = top + CELL_SIZE;
  Point corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  for (int i = 0; i < 4; ++i)
    if (SegmentsIntersect(p1, p2, corners[i], corners[(i + 1) % 4])) return true;
  return false;
}

// The ray from p1 toward p2 meets the wall circle of the cell ahead of p1,
// with p1 outside it; `hit` gets the first point on the circle.
bool RayMeetsWall(Point p1, Point p2, int column, int row, Point* hit) {
  float cx = float(column * CELL_SIZE + CELL_SIZE / 2), cy = float(row * CELL_SIZE + CELL_SIZE / 2);
  float length = std::sqrt((p2.x - p1.x) * (p2.x - p1.x) + (p2.y - p1.y) * (p2.y - p1.y));
  if (length == 0.0f) return false;
  float ux = (p2.x - p1.x) / length, uy = (p2.y - p1.y) / length;
  float rx = p1.x - cx, ry = p1.y - cy;
  float b = rx * ux + ry * uy;
  float disc = b * b - (rx * rx + ry * ry - 1600.0f);
  if (std::fabs(disc) < 1e-6f) disc = 0.0f;
  if (disc < 0.0f) return false;
  float root = std::sqrt(disc);
  float t = -b - root;
  if (t < 0.0f || root - b < 0.0f) return false;
  *hit = {p1.x + ux * t, p1.y + uy * t};
  return true;
}

bool Blocks(Point p1, Point p2, int column, int row, Point* hit) {
  MapCell cell = CellAt(column, row);
  return BlocksPath(cell.terrainClass, cell.tilePattern) && RayMeetsWall(p1, p2, column, row, hit);
}

}  // namespace

bool PathBlocked(float x1, float y1, float x2, float y2, float* hitX, float* hitY) {
  Point p1{x1, y1}, p2{x2, y2};
  int cx = int(x1 / CELL_SIZE), cy = int(y1 / CELL_SIZE);
  int ex = int(x2 / CELL_SIZE), ey = int(y2 / CELL_SIZE);
  float theta = std::atan2(y1 - y2, x1 - x2) * 180.0f / 3.14159265358979f;
  int sx, sy;
  if (theta > 90.0f)
    sx = 1, sy = -1;
  else if (theta <= -90.0f)
    sx = 1, sy = 1;
  else if (theta <= 0.0f)
    sx = -1, sy = 1;
  else
    sx = -1, sy = -1;

  // Cells looked at and found not crossed. The walk only moves toward the
  // end, so it needs at most two looks per cell of the map's width and height.
  constexpr int MAX_LOOKS = 4 * MAP_CELLS + 8;
  int seenColumn[MAX_LOOKS], seenRow[MAX_LOOKS], seen = 0;
  auto crossed = [&](int column, int row) {
    for (int i = 0; i < seen; ++i)
      if (seenColumn[i] == column && seenRow[i] == row) return false;
    if (Crosses(p1, p2, column, row)) return true;
    if (seen < MAX_LOOKS) seenColumn[seen] = column, seenRow[seen] = row, ++seen;
    return false;
  };

  Point hit{0.0f, 0.0f};
  bool blocked = false;
  for (int looks = 0; looks < MAX_LOOKS && !blocked; ++looks) {
    if (cy != ey && crossed(cx, cy + sy)) {
      if (Blocks(p1, p2, cx, cy + sy, &hit))
        blocked = true;
      else
        cy += sy;
      continue;
    }
    if (cx == ex) break;
    if (!crossed(cx + sx, cy)) break;
    if (Blocks(p1, p2, cx + sx, cy, &hit))
      blocked = true;
    else
      cx += sx;
  }
  if (blocked) {
    if (hitX) *hitX = hit.x;
    if (hitY) *hitY = hit.y;
  }
  return blocked;
}
