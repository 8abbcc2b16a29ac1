// The terrain classes of the field map's cells and what each means to the
// game: how a body meets it, what breaks, what blocks the line of a path.
// The map generator, the map checker and the journey bot use the same names.
#pragma once

enum TerrainClass : int {
  TERRAIN_ROUND_WALL = 0,       // a wall circle of radius 40 at the cell's centre
  TERRAIN_ROUND_BREAKABLE = 1,  // a round wall that breaks (patterns 0, 2) or sways (1, 3)
  TERRAIN_BLOCK = 2,            // a hard wall: the whole cell
  TERRAIN_BLOCK_END = 3,        // a hard wall that ends a run of blocks
  TERRAIN_GROWTH = 4,           // low growth: drawn with a wall tile, stops nobody
  TERRAIN_BROKEN = 5,           // a broken wall, written at run time
  TERRAIN_FLOOR = 6,            // open floor
  TERRAIN_FLOOR_DOTTED = 7,     // open floor with flowers or pebbles
};
// The classes a cell may hold below the open floor; any other value is open floor too.
constexpr int TERRAIN_WALL_TILE_LAST = TERRAIN_GROWTH;

// Round walls: a body is pushed off their circle.
constexpr bool IsRoundWall(int terrainClass) {
  return terrainClass == TERRAIN_ROUND_WALL || terrainClass == TERRAIN_ROUND_BREAKABLE;
}
// Hard walls: a body is put back on the axis it moved along.
constexpr bool IsHardWall(int terrainClass) {
  return terrainClass == TERRAIN_BLOCK || terrainClass == TERRAIN_BLOCK_END;
}
// The walkability of the field: round and hard walls stop a walker; growth,
// broken walls and the floors do not.
constexpr bool StopsWalker(int terrainClass) {
  return IsRoundWall(terrainClass) || IsHardWall(terrainClass);
}
// Classes 0..4 receive an upper wall tile and are never a spawn point.
constexpr bool HasWallTile(int terrainClass) {
  return terrainClass >= TERRAIN_ROUND_WALL && terrainClass <= TERRAIN_WALL_TILE_LAST;
}

// Tile patterns of the round walls: 0 and 2 break, 1 and 3 sway when struck.
constexpr bool IsBreakablePattern(int tilePattern) { return tilePattern == 0 || tilePattern == 2; }
constexpr bool IsSwayingPattern(int tilePattern) { return tilePattern == 1 || tilePattern == 3; }
// A cracked rock or post that a blow breaks open.
constexpr bool IsBreakableWall(int terrainClass, int tilePattern) {
  return terrainClass == TERRAIN_ROUND_BREAKABLE && IsBreakablePattern(tilePattern);
}
// The walls a straight path cannot see through: every solid round wall and
// every breakable one that does not sway; hard walls and growth never block it.
constexpr bool BlocksPath(int terrainClass, int tilePattern) {
  return terrainClass == TERRAIN_ROUND_WALL ||
         (terrainClass == TERRAIN_ROUND_BREAKABLE && !IsSwayingPattern(tilePattern));
}
