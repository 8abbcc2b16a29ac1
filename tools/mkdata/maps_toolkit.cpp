/*
 * Builds a map as a grid of terrain class and tile pattern pairs and turns it into the bytes of a
 * map file. The constructor fills the grid with hard block, the drawing methods overwrite cells in
 * call order, so a later call wins, and all writes go through Set, which drops cells outside the
 * grid. Finish belongs after the drawing, because it looks at the final neighbours of each block,
 * and Bytes then reads the result. Scattered details depend only on cell and seed, so the same
 * calls give the same map.
 */
#include "maps_toolkit.h"

#include <algorithm>
#include <cstdio>

// The casts make the products wrap in unsigned arithmetic, where signed overflow would be
// undefined. The shifts afterwards fold high bits into the low ones, which decide the remainder
// that Dot and Fringe take.
uint32_t CellHash(int column, int row, int seed) {
  uint32_t h =
      uint32_t(column) * 73856093u ^ uint32_t(row) * 19349663u ^ uint32_t(seed) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

int FloorLookOf(int terrainClass, int pattern) {
  // Indexed directly by terrain class, so kRoundWall and kRoundBreakable must stay 0 and 1. Class
  // 1 with pattern 6 gives kSnow, for example, while class 0 with the same pattern gives kCrystal.
  static constexpr int kUnderRound[2][8] = {
      {kSoil, kGrass, kSand, kPaving, kPlanks, kCave, kCrystal, kDark},
      {kSoil, kGrass, kSand, kMarsh, kPlanks, kBrick, kSnow, kMoss},
  };
  static constexpr int kUnderGrowth[12] = {kSoil, kGrass, kSand,  kPaving, kPlanks,  kCave,
                                           kSnow, kMoss,  kBrick, kDark,   kCrystal, kMarsh};
  if (pattern < 0 || pattern > 11) return -1;
  switch (terrainClass) {
    case kRoundWall:
    // The table has eight columns; patterns 8 to 11 are returned unchanged instead of reading past
    // its end.
    case kRoundBreakable: return pattern < 8 ? kUnderRound[terrainClass][pattern] : pattern;
    case kGrowth: return kUnderGrowth[pattern];
    case 5: return pattern == 0 ? kSoil : pattern == 5 ? kSand : pattern;
    case kFloor:
    case kFloorDotted:
    case kBlock:
    case kBlockEnd: return pattern;
    default: return -1;
  }
}

MapCanvas::MapCanvas(int wallPattern) {
  for (auto& row : cells_)
    for (Square& s : row) s = {kBlock, int8_t(wallPattern)};
}

bool MapCanvas::Inside(int column, int row) const {
  return column >= 0 && column < kMapCells && row >= 0 && row < kMapCells;
}

// Ignoring cells outside the grid lets the rectangle methods run over the border without checks of
// their own.
void MapCanvas::Set(int column, int row, int terrainClass, int pattern) {
  if (Inside(column, row)) cells_[row][column] = {int8_t(terrainClass), int8_t(pattern)};
}

int MapCanvas::ClassAt(int column, int row) const {
  return Inside(column, row) ? cells_[row][column].terrainClass : -1;
}

int MapCanvas::PatternAt(int column, int row) const {
  return Inside(column, row) ? cells_[row][column].pattern : -1;
}

bool MapCanvas::IsOpen(int column, int row) const {
  // Outside the grid ClassAt gives -1, so the surroundings of the map count as closed.
  int c = ClassAt(column, row);
  return c == kFloor || c == kFloorDotted;
}

// Touches kBlock cells only, so floor already carved keeps its look. End pieces set by Finish are
// kBlockEnd and would not be recoloured, so this has to come first.
void MapCanvas::Rock(CellRect area, int wallPattern) {
  for (int r = area.r0; r <= area.r1; ++r)
    for (int c = area.c0; c <= area.c1; ++c)
      if (ClassAt(c, r) == kBlock) Set(c, r, kBlock, wallPattern);
}

void MapCanvas::Floor(CellRect area, int floorPattern) {
  for (int r = area.r0; r <= area.r1; ++r)
    for (int c = area.c0; c <= area.c1; ++c) Set(c, r, kFloor, floorPattern);
}

void MapCanvas::Passage(int c0, int r0, int c1, int r1, int width, int floorPattern) {
  // The row leg runs width - 1 cells past the larger column so that the corner is filled
  // completely. From (10, 5) to (20, 9) with width 2 it covers columns 10 to 21 in rows 5 and 6,
  // and the second leg covers columns 20 and 21 in rows 5 to 10.
  Floor({std::min(c0, c1), r0, std::max(c0, c1) + width - 1, r0 + width - 1}, floorPattern);
  Floor({c1, std::min(r0, r1), c1 + width - 1, std::max(r0, r1) + width - 1}, floorPattern);
}

void MapCanvas::Wall(int column, int row, int terrainClass, int pattern) {
  Set(column, row, terrainClass, pattern);
}

// The step must be positive or the loops do not end. Columns 113 to 120 with step 4 get pillars at
// 113 and 117, since 121 is past the corner.
void MapCanvas::Pillars(CellRect area, int step, int terrainClass, int pattern) {
  for (int r = area.r0; r <= area.r1; r += step)
    for (int c = area.c0; c <= area.c1; c += step) Set(c, r, terrainClass, pattern);
}

void MapCanvas::Dot(CellRect area, int oneIn, int seed) {
  for (int r = area.r0; r <= area.r1; ++r)
    for (int c = area.c0; c <= area.c1; ++c)
      if (ClassAt(c, r) == kFloor && CellHash(c, r, seed) % uint32_t(oneIn) == 0)
        Set(c, r, kFloorDotted, PatternAt(c, r));
}

void MapCanvas::Fringe(CellRect area, int oneIn, int pattern, int seed) {
  auto hard = [this](int c, int r) {
    return ClassAt(c, r) == kBlock || ClassAt(c, r) == kBlockEnd;
  };
  for (int r = area.r0; r <= area.r1; ++r)
    for (int c = area.c0; c <= area.c1; ++c) {
      if (!IsOpen(c, r) || CellHash(c, r, seed) % uint32_t(oneIn) != 0) continue;
      if (FloorLookOf(kGrowth, pattern) != PatternAt(c, r)) continue;  // tufts of another ground
      // Diagonal neighbours do not count. Growth is not hard itself, so tufts placed earlier in
      // the scan cannot attract more of them.
      if (hard(c - 1, r) || hard(c + 1, r) || hard(c, r - 1) || hard(c, r + 1))
        Set(c, r, kGrowth, pattern);
    }
}

void MapCanvas::Finish() {
  for (int r = 0; r < kMapCells; ++r)
    for (int c = 0; c < kMapCells; ++c) {
      bool edge = r == 0 || c == 0 || r == kMapCells - 1 || c == kMapCells - 1;
      int k = ClassAt(c, r);
      // Floor patterns go up to 11 but wall looks only to 7, so the mask brings them into range:
      // 11 becomes 3. Round walls on the ring stay as they are.
      if (edge && (k < 0 || k > kBlockEnd))
        Set(c, r, kBlock, PatternAt(c, r) & 7);
      else if (k == kBlock && IsOpen(c + 1, r))
        Set(c, r, kBlockEnd, PatternAt(c, r));
    }
}

namespace {

// "6,  ", "12, ", "-1, ": the value, a comma, blanks up to four bytes.
void AppendField(std::string& out, int value) {
  char field[16];
  int n = std::snprintf(field, sizeof field, "%d,", value);
  // Four bytes hold values from -99 to 999 with their comma. A longer or failed print becomes four
  // blanks, which keeps later fields at their offsets and the blank count below from going
  // negative.
  if (n < 0 || n > kMapFieldBytes) n = 0;  // never written: values stay small
  out.append(field, static_cast<size_t>(n));
  out.append(static_cast<size_t>(kMapFieldBytes - n), ' ');
}

}  // namespace

std::string MapCanvas::Bytes() const {
  std::string out;
  // The size is exact: 200 x 200 cells of 32 bytes, 1,280,000 in all. There are no row separators,
  // so cell (c, r) starts at byte (r * 200 + c) * 32.
  out.reserve(size_t(kMapCells) * kMapCells * kMapValuesPerCell * kMapFieldBytes);
  for (int r = 0; r < kMapCells; ++r)
    for (int c = 0; c < kMapCells; ++c) {
      AppendField(out, cells_[r][c].terrainClass);
      AppendField(out, cells_[r][c].pattern);
      for (int v = 2; v < kMapValuesPerCell; ++v) AppendField(out, 0);
    }
  return out;
}
