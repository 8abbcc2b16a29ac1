/*
 * Builds a square tile map in memory and turns it into text. The constructor fills the grid with
 * hard blocks, the drawing methods change cells through Set, which ignores positions off the grid,
 * and Bytes prints the result. A later call usually wins over an earlier one, so floors come
 * before the walls placed on them, and Dot and Fringe follow because they read what is already
 * there. Finish belongs last, since it judges blocks by their final neighbours.
 */
#include "maps_toolkit.h"

#include <algorithm>
#include <cstdio>

uint32_t CellHash(int column, int row, int seed) {
  uint32_t h =
      uint32_t(column) * 73856093u ^ uint32_t(row) * 19349663u ^ uint32_t(seed) * 83492791u;
  // The shifts fold high bits into the low ones, which matter most to callers that take a
  // remainder by a small number.
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

int FloorLookOf(int terrainClass, int pattern) {
  static constexpr int kUnderRound[2][8] = {
      {kSoil, kGrass, kSand, kPaving, kPlanks, kCave, kCrystal, kDark},
      {kSoil, kGrass, kSand, kMarsh, kPlanks, kBrick, kSnow, kMoss},
  };
  static constexpr int kUnderGrowth[12] = {kSoil, kGrass, kSand,  kPaving, kPlanks,  kCave,
                                           kSnow, kMoss,  kBrick, kDark,   kCrystal, kMarsh};
  // Keeps the index inside the twelve growth entries; the round tables hold eight, hence the
  // second check below.
  if (pattern < 0 || pattern > 11) return -1;
  switch (terrainClass) {
    case TERRAIN_ROUND_WALL:
    // The class value is itself the table row, so these two classes must stay 0 and 1.
    case TERRAIN_ROUND_BREAKABLE: return pattern < 8 ? kUnderRound[terrainClass][pattern] : pattern;
    case TERRAIN_GROWTH: return kUnderGrowth[pattern];
    case TERRAIN_BROKEN: return pattern == 0 ? kSoil : pattern == 5 ? kSand : pattern;
    case TERRAIN_FLOOR:
    case TERRAIN_FLOOR_DOTTED:
    case TERRAIN_BLOCK:
    case TERRAIN_BLOCK_END: return pattern;
    default: return -1;
  }
}

MapCanvas::MapCanvas(int wallPattern) {
  for (auto& row : cells_)
    for (Square& s : row) s = {TERRAIN_BLOCK, int8_t(wallPattern)};
}

bool MapCanvas::Inside(int column, int row) const {
  return column >= 0 && column < kMapCells && row >= 0 && row < kMapCells;
}

void MapCanvas::Set(int column, int row, int terrainClass, int pattern) {
  if (Inside(column, row)) cells_[row][column] = {int8_t(terrainClass), int8_t(pattern)};
}

// Off the grid the answer is -1, so neighbour tests at the border need no checks of their own.
int MapCanvas::ClassAt(int column, int row) const {
  return Inside(column, row) ? cells_[row][column].terrainClass : -1;
}

int MapCanvas::PatternAt(int column, int row) const {
  return Inside(column, row) ? cells_[row][column].pattern : -1;
}

bool MapCanvas::IsOpen(int column, int row) const {
  int c = ClassAt(column, row);
  return c == TERRAIN_FLOOR || c == TERRAIN_FLOOR_DOTTED;
}

void MapCanvas::Rock(CellRect area, int wallPattern) {
  // Floors already carved survive, so rock may be repainted around a finished room.
  for (int r = area.r0; r <= area.r1; ++r)
    for (int c = area.c0; c <= area.c1; ++c)
      if (ClassAt(c, r) == TERRAIN_BLOCK) Set(c, r, TERRAIN_BLOCK, wallPattern);
}

void MapCanvas::Floor(CellRect area, int floorPattern) {
  for (int r = area.r0; r <= area.r1; ++r)
    for (int c = area.c0; c <= area.c1; ++c) Set(c, r, TERRAIN_FLOOR, floorPattern);
}

void MapCanvas::Passage(int c0, int r0, int c1, int r1, int width, int floorPattern) {
  // From (10, 5) to (20, 9) with width 2, this leg covers columns 10..21 and rows 5..6, and the
  // next covers columns 20..21 and rows 5..10; they share the corner, so no gap is left.
  Floor({std::min(c0, c1), r0, std::max(c0, c1) + width - 1, r0 + width - 1}, floorPattern);
  Floor({c1, std::min(r0, r1), c1 + width - 1, std::max(r0, r1) + width - 1}, floorPattern);
}

void MapCanvas::Wall(int column, int row, int terrainClass, int pattern) {
  Set(column, row, terrainClass, pattern);
}

void MapCanvas::Pillars(CellRect area, int step, int terrainClass, int pattern) {
  // The far side is reached only if the step lands on it: columns 113..120 with step 4 give 113
  // and 117. The step must be positive for the loop to advance.
  for (int r = area.r0; r <= area.r1; r += step)
    for (int c = area.c0; c <= area.c1; c += step) Set(c, r, terrainClass, pattern);
}

void MapCanvas::Dot(CellRect area, int oneIn, int seed) {
  for (int r = area.r0; r <= area.r1; ++r)
    for (int c = area.c0; c <= area.c1; ++c)
      if (ClassAt(c, r) == TERRAIN_FLOOR && CellHash(c, r, seed) % uint32_t(oneIn) == 0)
        Set(c, r, TERRAIN_FLOOR_DOTTED, PatternAt(c, r));
}

void MapCanvas::Fringe(CellRect area, int oneIn, int pattern, int seed) {
  auto hard = [this](int c, int r) {
    return ClassAt(c, r) == TERRAIN_BLOCK || ClassAt(c, r) == TERRAIN_BLOCK_END;
  };
  for (int r = area.r0; r <= area.r1; ++r)
    for (int c = area.c0; c <= area.c1; ++c) {
      if (!IsOpen(c, r) || CellHash(c, r, seed) % uint32_t(oneIn) != 0) continue;
      // Growth patterns and floor looks are numbered differently: growth 11 stands on marsh, which
      // is floor look 10.
      if (FloorLookOf(TERRAIN_GROWTH, pattern) != PatternAt(c, r))
        continue;  // tufts of another ground
      if (hard(c - 1, r) || hard(c + 1, r) || hard(c, r - 1) || hard(c, r + 1))
        Set(c, r, TERRAIN_GROWTH, pattern);
    }
}

void MapCanvas::Finish() {
  for (int r = 0; r < kMapCells; ++r)
    for (int c = 0; c < kMapCells; ++c) {
      bool edge = r == 0 || c == 0 || r == kMapCells - 1 || c == kMapCells - 1;
      int k = ClassAt(c, r);
      // Masking brings a floor look into the wall range 0..7, so look 8 becomes wall 0 and look 11
      // becomes wall 3.
      if (edge && (k < 0 || k > TERRAIN_BLOCK_END))
        Set(c, r, TERRAIN_BLOCK, PatternAt(c, r) & 7);
      else if (k == TERRAIN_BLOCK && IsOpen(c + 1, r))
        Set(c, r, TERRAIN_BLOCK_END, PatternAt(c, r));
    }
}

namespace {

// "6,  ", "12, ", "-1, ": the value, a comma, blanks up to four bytes.
void AppendField(std::string& out, int value) {
  char field[16];
  int n = std::snprintf(field, sizeof field, "%d,", value);
  // Falling back to zero also keeps the padding count below from going negative; the field is then
  // four blanks.
  if (n < 0 || n > kMapFieldBytes) n = 0;  // never written: values stay small
  out.append(field, static_cast<size_t>(n));
  out.append(static_cast<size_t>(kMapFieldBytes - n), ' ');
}

}  // namespace

std::string MapCanvas::Bytes() const {
  std::string out;
  // 200 x 200 cells of 32 bytes make 1,280,000 bytes, with no line breaks, so a cell starts at
  // (row * 200 + column) * 32.
  out.reserve(size_t(kMapCells) * kMapCells * kMapValuesPerCell * kMapFieldBytes);
  for (int r = 0; r < kMapCells; ++r)
    for (int c = 0; c < kMapCells; ++c) {
      AppendField(out, cells_[r][c].terrainClass);
      AppendField(out, cells_[r][c].pattern);
      for (int v = 2; v < kMapValuesPerCell; ++v) AppendField(out, 0);
    }
  return out;
}
