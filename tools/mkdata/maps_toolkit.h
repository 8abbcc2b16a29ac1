// A small toolkit for drawing the map files in code: a 200 x 200 grid of
// (terrain class, tile pattern) cells that starts as solid rock, rooms and
// passages carved into it, and the file bytes it becomes.
#pragma once

#include <cstdint>
#include <string>

#include "field/terrain.h"  // the terrain classes the canvas draws

constexpr int kMapCells = 200;
constexpr int kMapValuesPerCell = 8;
constexpr int kMapFieldBytes = 4;

// Floor looks (patterns 0..11) and wall looks (patterns 0..7) of the tiles.
enum FloorLook {
  kGrass,
  kSoil,
  kSand,
  kPaving,
  kPlanks,
  kCave,
  kSnow,
  kMoss,
  kBrick,
  kDark,
  kMarsh,
  kCrystal
};
enum WallLook { kRock, kTree, kSandstone, kStoneBrick, kTimber, kCaveRock, kIce, kRuin };

// The floor look the floor picture of a cell shows: its pattern for open
// floor; for a wall, growth or broken cell the look of the ground it stands
// on, which the tile pictures fix per class and pattern. A round wall or
// growth belongs on that ground, so the floor under it matches the room:
//   round (class 0): rock on soil, tree on grass, sandstone on sand, stone
//     post on paving, timber post on planks, cave rock on cave floor, ice on
//     crystal, ruin stone on the dark floor;
//   round (class 1): breakable rock on soil, swaying tree on grass,
//     breakable sandstone on sand, swaying tree on marsh, (4 unused), ruin
//     post on brick, ice on snow, ruin stone on moss;
//   growth (class 4): its pattern's ground, with 8..11 for brick, dark,
//     crystal and marsh;
//   broken (class 5, what a breakable wall becomes): soil (pattern 0) and
//     sand (pattern 5), the grounds of the two breakable kinds.
// -1 for a cell with no floor picture.
int FloorLookOf(int terrainClass, int pattern);

// Patterns of the round walls (class 1) and growth (class 4) that stand on
// grounds other than their pattern's (see FloorLookOf).
constexpr int kMarshTree = 3;      // class 1: a swaying tree on marsh
constexpr int kBrickRoadPost = 5;  // class 1: a ruin post on brick
constexpr int kSnowIce = 6;        // class 1: ice on snow
constexpr int kMossRuin = 7;       // class 1: a ruin stone on moss
constexpr int kBrickGrowth = 8;    // class 4: tufts on brick
constexpr int kMarshGrowth = 11;   // class 4: tufts on marsh

// A rectangle of cells, both corners included.
struct CellRect {
  int c0, r0, c1, r1;
};

// The cell of a world coordinate (80 pixels a cell).
constexpr int Cell(int world) { return world / 80; }

class MapCanvas {
 public:
  // Every cell a hard block of `wallPattern`.
  explicit MapCanvas(int wallPattern);

  void Set(int column, int row, int terrainClass, int pattern);
  int ClassAt(int column, int row) const;
  int PatternAt(int column, int row) const;
  bool IsOpen(int column, int row) const;

  // Solid rock of another look over a rectangle (only over rock).
  void Rock(CellRect area, int wallPattern);
  // Open floor of one look.
  void Floor(CellRect area, int floorPattern);
  // A straight passage of `width` cells from (c0, r0) to (c1, r1): first
  // along the row, then along the column; the path's cells are the top-left
  // of its width.
  void Passage(int c0, int r0, int c1, int r1, int width, int floorPattern);
  // One wall cell of any class.
  void Wall(int column, int row, int terrainClass, int pattern);
  // Round walls every `step` cells over a rectangle, starting at its corner.
  void Pillars(CellRect area, int step, int terrainClass, int pattern);
  // About one open cell in `oneIn` of a rectangle turns dotted (class 7),
  // chosen by a fixed hash of the cell and `seed`.
  void Dot(CellRect area, int oneIn, int seed);
  // Low growth (class 4) on open cells of a rectangle that touch a hard
  // wall, about one in `oneIn`, by the same hash.
  void Fringe(CellRect area, int oneIn, int pattern, int seed);
  // Finishing touches: a hard block whose right neighbour is open becomes
  // the end piece of its run, and the outer ring is always walled.
  void Finish();

  // The file: rows top to bottom, cells left to right, eight 4-byte
  // decimal fields per cell ("6,  ").
  std::string Bytes() const;

 private:
  struct Square {
    int8_t terrainClass;
    int8_t pattern;
  };
  Square cells_[kMapCells][kMapCells];  // [row][column]
  bool Inside(int column, int row) const;
};

// A fixed hash of a cell, for scattered details that come out the same on
// every run.
uint32_t CellHash(int column, int row, int seed);
