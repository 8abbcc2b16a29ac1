/*
 * Stateless maths behind contact tests and facing codes. Two angle conventions meet here: AngleTo
 * gives the true direction, while FanContact, DirToDegrees and DegreesToDir use the backward
 * angle, 180 degrees away from it. Mixing them turns a fan or a facing the wrong way round.
 */
#include "objects/geometry.h"

#include <cmath>

#include "frame/kit.h"

float Square(float v) { return v * v; }

float Distance(float x1, float y1, float x2, float y2) {
  return std::sqrt(Square(x1 - x2) + Square(y1 - y2));
}

float AngleTo(float x1, float y1, float x2, float y2) { return std::atan2(y2 - y1, x2 - x1); }

bool CirclesOverlap(int r1, int r2, float x1, float y1, float x2, float y2) {
  return Square(float(r1 + r2)) > Square(x1 - x2) + Square(y1 - y2);
}

float PointLineDistance(float px, float py, float ax, float ay, float bx, float by) {
  float length = Distance(ax, ay, bx, by);
  if (length == 0.0f) return Distance(px, py, ax, ay);
  return std::fabs((py - ay) * (bx - ax) - (px - ax) * (by - ay)) / length;
}

// Beyond the line-distance test, the two dot products place p's foot along a-b: opposite signs, or
// a zero, mean it lies between the ends. Otherwise just the nearer end can be within r.
bool SegmentNearPoint(float px, float py, float r, float ax, float ay, float bx, float by) {
  if (ax == bx && ay == by) return Distance(px, py, ax, ay) <= r;
  if (PointLineDistance(px, py, ax, ay, bx, by) > r) return false;
  float ex = bx - ax, ey = by - ay;
  float fromA = (px - ax) * ex + (py - ay) * ey;
  float fromB = (px - bx) * ex + (py - by) * ey;
  if (fromA * fromB <= 0.0f) return true;
  return Distance(px, py, ax, ay) <= r || Distance(px, py, bx, by) <= r;
}

bool FanContact(int rOther, float x, float y, int rSelf, float headingDeg, float halfDeg, float ox,
                float oy) {
  constexpr float DEG = PI_F / 180.0f;
  if (CirclesOverlap(rSelf, rOther, x, y, ox, oy)) {
    // Measured from the other circle back to the fan, to match the backward heading. Differences
    // over 180 are folded, so 350 counts as 10.
    float toward = std::atan2(y - oy, x - ox) / DEG;
    float diff = std::fabs(std::fmod(toward - headingDeg, 360.0f));
    if (diff > 180.0f) diff = 360.0f - diff;
    if (diff <= halfDeg) return true;
  }
  // A circle centred outside the angle can still touch a straight side. Adding 180 turns the
  // backward angle into the side's true direction.
  const float edges[2] = {headingDeg + halfDeg + 180.0f, headingDeg - halfDeg + 180.0f};
  for (float edge : edges) {
    float ex = x + std::cos(edge * DEG) * float(rSelf);
    float ey = y + std::sin(edge * DEG) * float(rSelf);
    if (SegmentNearPoint(ox, oy, float(rOther), x, y, ex, ey)) return true;
  }
  return false;
}

float DirToDegrees(int dir) {
  static constexpr float DEGREES[8] = {-90.0f, -135.0f, 180.0f, 135.0f, 90.0f, 45.0f, 0.0f, -45.0f};
  return dir >= 0 && dir < 8 ? DEGREES[dir] : -90.0f;
}

int DegreesToDir(float deg) {
  // Tested first with both ends included, so exactly 22.5 gives 6, not 5.
  if (deg >= -22.5f && deg <= 22.5f) return 6;
  if (deg >= 22.5f && deg < 67.5f) return 5;
  if (deg >= 67.5f && deg < 112.5f) return 4;
  if (deg >= 112.5f && deg < 157.5f) return 3;
  if ((deg >= 157.5f && deg <= 180.0f) || (deg >= -180.0f && deg < -157.5f)) return 2;
  if (deg >= -157.5f && deg < -112.5f) return 1;
  if (deg >= -112.5f && deg < -67.5f) return 0;
  if (deg >= -67.5f && deg < -22.5f) return 7;
  return -1;
}

int RandomSign() { return RandomInt(1) * 2 - 1; }
