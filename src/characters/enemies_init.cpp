// The initial values of each enemy type, applied on its first update after
// the values every enemy shares.
#include "characters/boss.h"
#include "characters/enemies_brains.h"
#include "characters/enemies_common.h"
#include "characters/object_types.h"
#include "frame/game_state.h"
#include "objects/geometry.h"

namespace {

// One row of starting values per type. A -1 leaves the record's own value as it was, which is why
// ApplyRow tests those columns before writing.
struct EnemyValues {
  int radius;
  int hp;
  float speed;
  int reach;        // gaugeA = gaugeB; -1 = not set
  int strikeReach;  // gaugeC = gaugeD; -1 = not set
  int slot1;
  int frame;  // frameBase and frame; -1 = set by the type below
  float depth;
  int cullMargin;
  bool shadow;
};

// Rows for types 3..8.
constexpr EnemyValues VALUES[6] = {
    {40, 16, 2.0f, 500, 60, 3, 5, 16.0f, 64, true},   // ant
    {30, 10, 0.0f, -1, 650, 5, 0, 30.0f, 701, true},  // shooter
    {30, 24, 2.0f, -1, 310, 6, 5, 12.0f, 56, false},  // charger
    {35, 16, 0.0f, 350, 25, 6, -1, 24.0f, 48, true},  // shuttler
    {35, 1, 1.5f, 550, 200, 7, 0, 30.0f, 56, true},   // suit
    {30, 16, 1.7f, 400, -1, 6, 0, 30.0f, 56, true},   // ball enemy
};

// Must run before AdjustByVariant, which overwrites some of these values. The record's y must
// already be set, since sortY is derived from it.
void ApplyRow(ObjectRecord& e, const EnemyValues& v) {
  e.radius = v.radius;
  e.hp = v.hp;
  e.speed = v.speed;
  if (v.reach >= 0) e.gaugeA = e.gaugeB = v.reach;
  if (v.strikeReach >= 0) e.gaugeC = e.gaugeD = v.strikeReach;
  e.slot1 = v.slot1;
  if (v.frame >= 0) e.frameBase = e.frame = v.frame;
  e.sortY = e.y + v.depth;
  e.cullMargin = v.cullMargin;
  e.knockPower = 20.0f;
  e.slotIndex = 0;
}

// Replaces row values for particular variants: an ant of variant 1 goes from 16 to 32 hp and from
// a reach of 500 to 2400.
void AdjustByVariant(ObjectRecord& e) {
  switch (e.type) {
    case ANT:
      if (e.variant == 1) {
        e.hp = 32;
        e.speed = 3.0f;
        e.gaugeA = e.gaugeB = 2400;
        e.guard = 3;
      }
      break;
    case SHOOTER:
      if (e.variant == 2) e.gaugeC = e.gaugeD = 900;
      if (e.variant == 3) {
        e.gaugeC = e.gaugeD = 240;
        e.speed = 2.0f;
      }
      break;
    case CHARGER: e.workG = 0; break;
    case SHUTTLER: {
      // The row's speed of 0 gives way to the one handed over in param1.
      e.speed = e.param1;
      e.frame = e.variant == 0 ? 1 : e.variant == 1 ? 0 : 3;
      // DirToDegrees is asked only for directions 0 to 7; any other dir gives a heading of -1
      // degree.
      const float degrees = e.dir >= 0 && e.dir <= 7 ? DirToDegrees(e.dir) : -1.0f;
      e.angle = degrees * PI_F / 180.0f;
      if (e.variant == 2) e.guard = 3;
      break;
    }
    case BALL_ENEMY: e.auxC = 0.0f; break;
    default: break;
  }
}

}  // namespace

void InitEnemyType(int index) {
  ObjectRecord& e = gs.objects[index];
  if (e.type == BOSS) {
    InitBoss(index);
    return;
  }
  // Keeps the table index within its six rows: type 3 reads row 0 and type 8 reads row 5. The boss
  // has left by then, having its own set-up.
  if (e.type < ANT || e.type > BALL_ENEMY) return;
  const EnemyValues& v = VALUES[e.type - ANT];
  ApplyRow(e, v);
  AdjustByVariant(e);
  if (v.shadow) SpawnShadow(index);
}
