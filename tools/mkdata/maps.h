// The three map files of the data set: 200 x 200 cells of eight values,
// each value a 4-byte decimal text field, rows top to bottom.
#pragma once

#include <string>

constexpr int kMapCells = 200;
constexpr int kMapValuesPerCell = 8;
constexpr int kMapFieldBytes = 4;
// Cell classes used by the first maps: open floor and an unbreakable hard wall.
constexpr int kFloorClass = 6;
constexpr int kFloorPattern = 0;
constexpr int kWallClass = 2;
constexpr int kWallPattern = 1;

// One map as file bytes: open floor inside a one-cell border of hard walls.
std::string BorderedFloorMap();
