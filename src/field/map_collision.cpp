// CollideWithMap: which cells a circle can reach, and what each wall class
// does to the object that touches it.
#include <cmath>

#include "field/map_collision.h"
#include "field/map_file.h"
#include "field/terrain.h"
#include "frame/game_state.h"
#include "frame/sounds.h"
#include "objects/geometry.h"
#include "objects/motion.h"
#include "objects/object_type.h"
#include "objects/sparks.h"

namespace {

// The axis of a test decides which coordinate a hard wall restores; round walls ignore it.
constexpr int AXIS_X = 0;
constexpr int AXIS_Y = 1;
constexpr int WALL_RADIUS = 40;

float CellCentre(int n) { return float(CELL_SIZE * n + CELL_SIZE / 2); }

// dx, dy run from the object to the wall's centre, and squared is their squared length. The object
// moves back along that line until the circles just touch: with radius 20 at distance 50 the
// overlap is 60 - 50 = 10 px. At distance 0 there is no direction to push in, so it stays.
void PushOutOfCircle(int object, float cx, float cy, float dx, float dy, float squared, int k,
                     int column, int row) {
  ObjectRecord& o = gs.objects[object];
  float d = std::sqrt(squared);
  float overlap = float(o.radius + WALL_RADIUS) - d;
  if (d != 0.0f) {
    o.x -= dx / d * overlap;
    o.y -= dy / d * overlap;
  }
  if (o.type == PLAYER) o.sortY = o.y + 35.0f;
  BounceShuttle(object);
  bool companionKnocked = o.type == COMPANION && o.action == 1;
  bool playerKnocked = o.type == PLAYER && o.action == 5;
  if (companionKnocked || playerKnocked) {
    // Mirrors the flight at the wall. The push ran along the line to the centre, so its angle n
    // still holds, and the new angle is 2n + pi - angle: flying at 0 into a wall at n = 0 gives
    // pi, straight back.
    o.angle = 2.0f * std::atan2(cy - o.y, cx - o.x) + PI_F - o.angle;
    float speed = companionKnocked ? 7.0f : o.knockPower;
    o.vx = std::cos(o.angle) * speed;
    o.vy = std::sin(o.angle) * speed;
  }
  if (IsEnemyOrMushroom(o.type) && o.launched) StrikeWallTile(object, k, cx, cy, column, row);
}

void TestCell(int object, int column, int row, int axis) {
  const MapCell* cell = EditCellAt(column, row);
  if (!cell) return;
  ObjectRecord& o = gs.objects[object];
  float cx = CellCentre(column), cy = CellCentre(row);
  int k = cell->terrainClass;
  // A hard wall has no distance test: being asked about counts as contact, so the caller must pass
  // only cells within reach.
  if (IsHardWall(k)) {
    if (o.type == ENEMY_ATTACK) {
      AttackWallSpark(object, cx, cy);
      return;
    }
    // Only the tested axis goes back, so the object can still slide along the wall on the other.
    if (axis == AXIS_X)
      o.x = o.prevX;
    else
      o.y = o.prevY;
    if (o.type == PLAYER) o.sortY = o.y + 35.0f;
    return;
  }
  if (!IsRoundWall(k)) return;
  float dx = cx - o.x, dy = cy - o.y;
  float squared = dx * dx + dy * dy;
  float bound = Square(float(o.radius + WALL_RADIUS));
  // 2304 is 48 squared: this attack touches a solid wall at less than 48 px between centres,
  // whatever its radius.
  if (o.type == ENEMY_ATTACK && o.variant == 0 && k == TERRAIN_ROUND_WALL) bound = 2304.0f;
  if (!(bound > squared)) return;
  switch (o.type) {
    case ENEMY_ATTACK: AttackMeetsWall(object, column, row); break;
    case OFFSET_FIELD: StrikeWallTile(object, k, cx, cy, column, row); break;
    case ROCK_SHARD:
    case CAPTURED_BALL:
      // Once reflected, these are no longer pushed: a solid wall sets their hp to 0, a breakable
      // pattern breaks, and any other lets them pass.
      if (!o.reflected) {
        PushOutOfCircle(object, cx, cy, dx, dy, squared, k, column, row);
      } else if (k == TERRAIN_ROUND_WALL) {
        AttackWallSpark(object, cx, cy);
        o.hp = 0;
        StrikeWallTile(object, TERRAIN_ROUND_WALL, cx, cy, column, row);
      } else if (IsBreakablePattern(cell->tilePattern)) {
        BreakWallCell(TERRAIN_ROUND_BREAKABLE, column, object, row);
      }
      break;
    default: PushOutOfCircle(object, cx, cy, dx, dy, squared, k, column, row); break;
  }
}

// How many cells past the near and the far edge a circle of radius r reaches,
// `nearGap` pixels from the near edge.
struct Reach {
  int nearCount, farCount;
};
// The far edge lies CELL_SIZE - nearGap away, so adding nearGap to r counts the cells past it.
// With r = 100 and nearGap = 30, nearCount is 70 / 80 + 1 = 1 and farCount is 130 / 80 = 1.
Reach ReachAcross(int r, int nearGap) {
  Reach reach;
  reach.nearCount = nearGap >= r - nearGap ? 0 : (r - nearGap) / CELL_SIZE + 1;
  reach.farCount = (r + nearGap) / CELL_SIZE;
  return reach;
}

// Step 3 or 4 of the pass along one axis: the near neighbour, further near
// cells, then the far cells; `step` is the near side's sign.
template <typename CellFn>
void TestLine(const Reach& reach, int step, CellFn testAt) {
  testAt(step);
  for (int n = 2; n <= reach.nearCount; ++n) testAt(step * n);
  for (int n = 1; n <= reach.farCount; ++n) testAt(-step * n);
}

}  // namespace

void CollideWithMap(int object) {
  if (!ValidObject(object)) return;
  const ObjectRecord& o = gs.objects[object];
  int r = o.radius;
  if (o.type == ENEMY_ATTACK && o.variant == 0 && o.param2 == 1.0f) r = 80;
  // The cells are chosen once from the starting position, but each TestCell may move the object,
  // and later ones measure from where it then stands.
  int tx = int(o.x), ty = int(o.y);
  int c = tx / CELL_SIZE, w = ty / CELL_SIZE;
  int ox = tx % CELL_SIZE, oy = ty % CELL_SIZE;
  bool nearLeft = ox <= 40, nearTop = oy <= 40;
  int hNear = nearLeft ? ox : CELL_SIZE - ox;
  int vNear = nearTop ? oy : CELL_SIZE - oy;

  // The object's own cell needs both tests, as each restores one axis from a hard wall.
  TestCell(object, c, w, AXIS_X);
  TestCell(object, c, w, AXIS_Y);

  bool rows = r >= hNear, columns = r >= vNear;
  Reach across{0, 0}, down{0, 0};
  if (rows) {
    across = ReachAcross(r, hNear);
    TestLine(across, nearLeft ? -1 : 1, [&](int dc) { TestCell(object, c + dc, w, AXIS_X); });
  }
  if (columns) {
    down = ReachAcross(r, vNear);
    TestLine(down, nearTop ? -1 : 1, [&](int dr) { TestCell(object, c, w + dr, AXIS_Y); });
  }
  // Diagonal cells count only when the circle reaches an edge on both axes. They come last, after
  // the straight neighbours have corrected the position.
  if (!rows || !columns) return;

  int right = nearLeft ? across.farCount : across.nearCount;
  int left = nearLeft ? across.nearCount : across.farCount;
  int below = nearTop ? down.farCount : down.nearCount;
  int above = nearTop ? down.nearCount : down.farCount;
  auto block = [&](int columnsOut, int columnSign, int rowsOut, int rowSign) {
    for (int i = 1; i <= columnsOut; ++i)
      for (int j = 1; j <= rowsOut; ++j)
        TestCell(object, c + columnSign * i, w + rowSign * j, AXIS_Y);
  };
  block(right, 1, below, 1);
  block(right, 1, above, -1);
  block(left, -1, below, 1);
  block(left, -1, above, -1);
}

void AttackMeetsWall(int attack, int column, int row) {
  if (!ValidObject(attack)) return;
  const MapCell* cell = EditCellAt(column, row);
  if (!cell) return;
  ObjectRecord& a = gs.objects[attack];
  float cx = CellCentre(column), cy = CellCentre(row);
  bool playersAttack = gs.playerIndex != -1 && a.ownerIndex == gs.playerIndex;
  if (cell->terrainClass == TERRAIN_ROUND_BREAKABLE) {
    if (!IsBreakablePattern(cell->tilePattern)) return;
    if (playersAttack) {
      BreakWallCell(TERRAIN_ROUND_BREAKABLE, column, attack, row);
      AttackWallSpark(attack, cx, cy);
    } else {
      AttackWallSpark(attack, cx, cy);
      a.action = 1;
    }
    return;
  }
  if (cell->terrainClass != TERRAIN_ROUND_WALL) return;
  if (IsBreakablePattern(cell->tilePattern)) {
    // workA spaces the sparks by age: 6 gives ages 0, 6, 12. Zero cannot be a divisor, so it means
    // age 0 only.
    bool onBeat = a.workA == 0 ? a.age == 0 : a.age % a.workA == 0;
    if (playersAttack && a.param2 != 1.0f && onBeat) {
      PlaySoundEffect(SE_REFLECT);
      float phi = std::atan2(cy - a.y, cx - a.x);
      SpawnSpark(1, cx - std::cos(phi) * WALL_RADIUS, cy - std::sin(phi) * WALL_RADIUS, 10.0f, -1);
    }
  } else if (a.reflected) {
    StrikeWallTile(attack, TERRAIN_ROUND_WALL, cx, cy, column, row);
  }
  AttackWallSpark(attack, cx, cy);
  a.action = 1;
}
