/*
 * Turns and moves single pool objects by rewriting their records in gs; an index outside the pool
 * is ignored. Object angles are radians with y downward, so 90 degrees points down the screen and
 * is facing 0. The tornado's angle is the exception, read as degrees.
 */
#include "objects/motion.h"

#include <cmath>

#include "frame/game_state.h"
#include "frame/kit.h"
#include "objects/geometry.h"
#include "objects/object_type.h"
#include "objects/sparks.h"

void FaceTowardPoint(int object, float px, float py) {
  if (!ValidObject(object)) return;
  ObjectRecord& o = gs.objects[object];
  o.angle = std::atan2(py - o.y, px - o.x);
  float d = o.angle * 180.0f / PI_F;
  if (d >= 68 && d < 112)
    o.dir = 0;
  else if (d >= 22 && d < 68)
    o.dir = 1;
  else if (d >= -22 && d < 22)
    o.dir = 2;
  else if (d >= -68 && d < -22)
    o.dir = 3;
  else if (d >= -112 && d < -68)
    o.dir = 4;
  else if (d >= -158 && d < -112)
    o.dir = 5;
  else if ((d >= 158 && d <= 180) || (d >= -180 && d < -158))
    o.dir = 6;
  else if (d >= 112 && d < 158)
    o.dir = 7;
}

void FaceAlongMotion(int object, float px, float py) {
  if (!ValidObject(object)) return;
  ObjectRecord& o = gs.objects[object];
  // Velocity only decides whether to turn at all; the facing itself comes from the point.
  if (o.vx == 0.0f && o.vy == 0.0f) return;
  float dx = px - o.x, dy = py - o.sortY;
  float length = std::sqrt(dx * dx + dy * dy);
  if (length == 0.0f) return;  // the point itself: no direction to face
  dx /= length;
  dy /= length;
  // Downward near-diagonals take facing 1 and leave flip alone: an offset of (3, 4) scales to
  // (0.6, 0.8), a difference of 0.2. Upward ones fall through to the axis tests.
  if (std::fabs(std::fabs(dx) - std::fabs(dy)) < 0.3f && dy > 0) {
    o.dir = 1;
  } else if (dy * dy >= dx * dx + 0.1f) {
    o.dir = dy > 0 ? 0 : 4;
  } else if (dx > 0) {
    o.flip = 1;
    o.dir = 2;
  } else if (dx < 0) {
    o.flip = 0;
    o.dir = 6;
  }
}

void BounceShuttle(int object) {
  if (!ValidObject(object)) return;
  ObjectRecord& o = gs.objects[object];
  if (o.type != SHUTTLER || o.held) return;
  float turn = PI_F;
  if (o.variant == 1) turn = (90.0f + float(RandomInt(10000)) / 10000.0f * 180.0f) * PI_F / 180.0f;
  o.angle += turn;
  // One subtraction is enough while the angle starts below a full circle, as the turn is at most
  // 270 degrees.
  if (o.angle >= 2.0f * PI_F) o.angle -= 2.0f * PI_F;
  o.vx = std::cos(o.angle) * o.speed;
  o.vy = std::sin(o.angle) * o.speed;
}

void OrbitWithTornado(int object) {
  if (!ValidObject(object) || !ValidObject(gs.tornadoIndex)) return;
  ObjectRecord& o = gs.objects[object];
  const ObjectRecord& t = gs.objects[gs.tornadoIndex];
  // -180 and 180 are the same heading; unifying them makes a change between the two count as no
  // turn. param1 is the heading before the turn.
  float facing = t.angle == -180.0f ? 180.0f : t.angle;
  float previous = t.param1 == -180.0f ? 180.0f : t.param1;
  float turn = (facing - previous) * PI_F / 180.0f;
  if (turn == 0.0f) return;
  float d = Distance(o.x, o.y, t.x, t.y);
  // g points from the object to the tornado, so adding PI_F below points back out, and d keeps the
  // radius unchanged.
  float g = std::atan2(t.y - o.y, t.x - o.x) + turn;
  o.x = t.x + std::cos(g + PI_F) * d;
  o.y = t.y + std::sin(g + PI_F) * d;
}
