// Breaking and shaking wall cells, with their sparks, debris and sounds.
#include <cmath>

#include "field/map_collision.h"
#include "field/map_file.h"
#include "field/terrain.h"
#include "frame/game_state.h"
#include "frame/sounds.h"
#include "objects/effect_kinds.h"
#include "objects/motion.h"
#include "objects/object_pool.h"
#include "objects/object_type.h"
#include "objects/sparks.h"

namespace {
constexpr float WALL_RADIUS = 40.0f;
float CellCentre(int n) { return float(CELL_SIZE * n + CELL_SIZE / 2); }
}  // namespace

// The angle runs from the object to (px, py), so subtracting puts the spark 40 units short of that
// point, on the object's side: an object at (0, 0) and a point at (100, 0) give a spark at (60,
// 0).
void AttackWallSpark(int object, float px, float py) {
  if (!ValidObject(object)) return;
  const ObjectRecord& o = gs.objects[object];
  PlaySoundEffect(SE_TEXT_VES_K);
  float theta = std::atan2(py - o.y, px - o.x);
  SpawnSpark(0, px - std::cos(theta) * WALL_RADIUS, py - std::sin(theta) * WALL_RADIUS,
             o.ownerType != 0 ? 5.0f : 8.0f, -1);
}

// A null from EditCellAt ends this before any spark, sound or debris. The angle runs from the cell
// centre to the object, so here the offset is added to reach the side facing it.
void BreakWallCell(int terrainClass, int column, int object, int row) {
  if (!ValidObject(object) || !EditCellAt(column, row)) return;
  const ObjectRecord& o = gs.objects[object];
  float cx = CellCentre(column), cy = CellCentre(row);
  float theta = std::atan2(o.y - cy, o.x - cx);
  SpawnSpark(0, cx + std::cos(theta) * WALL_RADIUS, cy + std::sin(theta) * WALL_RADIUS, 8.0f,
             object);
  PlaySoundEffect(SE_ROCK_BREAK);
  int ownerType = o.type;
  for (int i = 0; i < 6; ++i)
    SpawnObject(ROCK_DEBRIS, terrainClass, cx, cy, i < 3 ? 0 : 1, ownerType, 0.0f, -1.0f, -1.0f,
                -1.0f, object, -1, 0.0f);
  MarkCellBroken(column, row);
}

// The tile entry is found by cx, cy but the map cell by column, row, so the caller must pass both
// for the same cell.
void StrikeWallTile(int object, int terrainClass, float cx, float cy, int column, int row) {
  if (!ValidObject(object) || !IsRoundWall(terrainClass)) return;
  for (int e = 0; e <= gs.effectHighIndex; ++e) {
    EffectEntry& tile = gs.effects[e];
    // Once workH is set to 20 below, later strikes skip the tile until workH is negative again.
    if (tile.type != EFFECT_WALL_TILE || tile.workH >= 0) continue;
    if (std::fabs(tile.x - cx) > 5.0f || std::fabs(tile.y - cy) > 5.0f) continue;
    const MapCell* cell = EditCellAt(column, row);
    if (!cell) return;
    int pattern = cell->tilePattern;
    if (IsSwayingPattern(pattern)) {
      tile.workH = 20;
    } else if (IsBreakablePattern(pattern)) {
      BreakWallCell(terrainClass, column, object, row);
      const ObjectRecord& o = gs.objects[object];
      if (terrainClass == TERRAIN_ROUND_WALL) {
        // r points from the cell to the striker; negating both parts turns the 10-long vector away
        // from it, so a striker directly to the right gives (-10, 0).
        float r = std::atan2(o.y - cy, o.x - cx);
        SpawnObject(ROCK_SHARD, 0, cx, cy, 0, o.type, 1.0f, -std::cos(r) * 10.0f,
                    -std::sin(r) * 10.0f, -1.0f, object, -1, 0.0f);
      }
      if (o.type == OFFSET_FIELD && ValidObject(o.ownerIndex))
        gs.objects[o.ownerIndex].attackCountered = 1;
    }
  }
}
