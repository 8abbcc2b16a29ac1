// The cells of the ordinary enemies, chosen after their update every frame.
#include <cmath>

#include "characters/enemies.h"
#include "characters/enemies_brains.h"
#include "characters/enemies_common.h"
#include "characters/object_types.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/type_hooks.h"

namespace {

// Column offset of a facing in the ant's and the charger's sheets.
int DirOffset(int dir) {
  // Mirrored directions share a column: 1 with 7, 2 with 6 and 3 with 5.
  switch (dir) {
    case 1:
    case 7: return 3;
    case 2:
    case 6: return 1;
    case 3:
    case 5: return 4;
    case 4: return 2;
    default: return 0;
  }
}

int ShooterDirOffset(int dir) {
  // Columns are two apart because each facing has two cells, which ShooterCells alternates.
  switch (dir) {
    case 1:
    case 7: return 2;
    case 2:
    case 6: return 8;
    case 3:
    case 5: return 4;
    case 4: return 6;
    default: return 0;
  }
}

void AntCells(ObjectRecord& e) {
  const int o = DirOffset(e.dir);
  int cell;
  // Attack and recovery cells depend on the facing, but the four walking cells do not. If
  // frameBase were 5, recovery facing 2 would give 2 * 5 + 1 = 11, and variant 1 would shift that
  // to 26.
  if (e.action == 2 || e.action == 3)
    cell = e.frameBase + o;
  else if (e.action == 1)
    cell = 2 * e.frameBase + o;
  else if (e.vx != 0.0f || e.vy != 0.0f)
    cell = (e.age / 8) % 4;
  else
    cell = 0;
  if (e.variant == 1 && cell < 15) cell += 15;
  e.frame = cell;
}

void ShooterCells(ObjectRecord& e) {
  // Action 2 swaps its two cells every 4 frames, twice as fast as the other actions.
  const int s = e.action == 2 ? (e.age / 4) % 2 : (e.age / 8) % 2;
  e.frame = e.frameBase + ShooterDirOffset(e.dir) + s;
}

void ChargerCells(ObjectRecord& e) {
  const int o = DirOffset(e.dir);
  if (e.action == 2) {
    // workG counts only while this action is drawn, 7 frames to a row, and stops at 42. It is
    // cleared only in action 4, which also leaves the last cell standing.
    const int row = (e.workG / 7) % 7;
    e.frame = row * e.frameBase + o;
    if (row < 6) e.workG += 1;  // the last row holds
  } else if (e.action == 4) {
    e.workG = 0;
  } else {
    e.frame = e.frameBase + o;
  }
}

void ShuttlerCells(ObjectRecord& e) {
  const int rolling = (e.age / 8) % 6;
  // While rolling, variant 0 runs through cells 6 to 11 and variant 1 through 12 to 17, 8 frames
  // each.
  if (e.variant == 0)
    e.frame = e.action == 4 ? 6 + rolling : 1;
  else if (e.variant == 1)
    e.frame = e.action == 4 ? 12 + rolling : 0;
  else
    e.frame = 3;
}

int SuitCell(ObjectRecord& e) {
  const float t = e.auxD;
  switch (e.action) {
    case 1: return t > 20.0f ? 0 : 1;
    case 2:
      // The sound needs auxD to equal 20 exactly, so the clock must move in steps that land on it;
      // the jump sound at 10 has the same need.
      if (t == 20.0f) PlaySoundEffect(SE_JUMP_ATTACK_UP);
      if (t < 20.0f) return 1;
      if (t < 30.0f) return 2;
      if (t < 40.0f) return 3;
      if (t < 60.0f) return 4;
      return 1;
    case 4: return 1;
    case 5:
      if (t == 10.0f) PlaySoundEffect(SE_JUMP_UP);
      // SuitCells sets drawY back to y before each call, so the shift lasts only for these ten
      // frames and the real position never changes.
      if (t >= 10.0f && t < 20.0f) e.drawY = e.y + 10.0f;  // it leaps
      if (t < 10.0f) return 1;
      if (t < 15.0f) return 2;
      if (t <= 20.0f) return 4;
      return 0;
    case 6: return t > 10.0f ? 0 : 1;
    default: return 0;
  }
}

void SpawnRearmSparkles(int index, const ObjectRecord& e) {
  for (int k = 0; k < 4; ++k) {
    SpawnEffect(EFFECT_HOMING_SPARKLE, 1, e.x, e.y, 0, e.type, -1.0f, -1.0f, -1.0f, -1.0f, index);
    // Each round makes one sparkle and perhaps a second, so a call spawns between 4 and 8.
    if (StdRand() % 2 == 0)
      SpawnEffect(EFFECT_HOMING_SPARKLE, 1, e.x, e.y, 0, e.type, -1.0f, -1.0f, -1.0f, -1.0f, index);
  }
}

int RearmCell(int index, const ObjectRecord& e) {
  const float t = e.auxD;
  if (t >= 50.0f) {
    if (e.age % 3 == 0) SpawnRearmSparkles(index, e);
    return 1;
  }
  if (t <= 0.0f) return 5;
  if (t < 20.0f) return 6;
  if (t < 26.0f) return 7;
  if (t < 32.0f) return 8;
  return 9;
}

void SuitCells(int index, ObjectRecord& e) {
  e.drawX = e.x;
  e.drawY = e.y;
  if (e.variant == 0 && e.action == 7) {
    // These cells are used as they are, without the shift of 5 applied below to the other actions
    // of variant 0.
    e.frame = RearmCell(index, e);
    return;
  }
  const int cell = SuitCell(e);
  e.frame = e.variant == 0 ? cell + 5 : cell;
}

void BallEnemyCells(ObjectRecord& e) {
  // auxC sums a sine with a period of about 133 frames. Starting from 0 at age 0 it climbs to
  // about 8.5 and returns. Only drawY bobs with it, so contacts still use the steady y.
  e.auxC += std::sin(static_cast<float>(e.age) * 0.0471239f) * 0.2f;
  e.drawY = e.y - e.auxC;
  e.sortY = e.y + 30.0f;
  const float t = e.auxD;
  switch (e.action) {
    // Action 1 steps from cell 3 down to 1, 9 frames each for the first two; action 2 runs the
    // same cells the other way, 6 frames each.
    case 1: e.frame = t <= 9.0f ? 3 : t <= 18.0f ? 2 : 1; break;
    case 2: e.frame = t <= 6.0f ? 1 : t <= 12.0f ? 2 : 3; break;
    case 4: e.frame = 4 + (e.age / 5) % 2; break;
    default: e.frame = 0; break;
  }
}

}  // namespace

void AnimateEnemy(int enemy) {
  const ObjectRecord* e = LiveObject(enemy);
  if (e == nullptr) return;
  // A type without an animate entry keeps the frame it has.
  if (ObjectUpdate animate = DescriptorOf(e->type).animate) animate(enemy);
}

void AnimateAnt(int enemy) {
  FaceSideways(gs.objects[enemy]);
  AntCells(gs.objects[enemy]);
}

void AnimateShooter(int enemy) {
  FaceSideways(gs.objects[enemy]);
  ShooterCells(gs.objects[enemy]);
}

void AnimateCharger(int enemy) {
  FaceSideways(gs.objects[enemy]);
  ChargerCells(gs.objects[enemy]);
}

// The cells of the shuttler, the suit and the ball do not depend on dir, so these three leave out
// FaceSideways.
void AnimateShuttler(int enemy) { ShuttlerCells(gs.objects[enemy]); }

void AnimateSuit(int enemy) { SuitCells(enemy, gs.objects[enemy]); }

void AnimateBallEnemy(int enemy) { BallEnemyCells(gs.objects[enemy]); }
