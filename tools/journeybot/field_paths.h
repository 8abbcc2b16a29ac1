// Paths over the field map for the journey bot: which cells Ruka can stand
// in, the doors that move her inside a stage, and the shortest way from one
// point to another.
#pragma once

#include <vector>

struct FieldPoint {
  float x, y;
};

// A cell Ruka's body fits in: no wall that stops her, inside the map.
bool CellWalkable(int column, int row);

// Whether Ruka (radius 23) can walk straight from a to b without touching a
// wall: round walls are circles of radius 40 at their cell's centre, square
// walls their whole cell.
bool StraightWalkClear(FieldPoint a, FieldPoint b);
// The same for the walk that eight-way keys make from a to b: diagonally
// until one axis is done, then straight along the other.
bool OctileWalkClear(FieldPoint a, FieldPoint b);

// The shortest walk from `from` to `to` over walkable cells, in eight
// directions without cutting wall corners, taking the stage's doors (area
// exits that move their visitor to another point of the same stage). The
// result is the cell centres to pass, ending with `to` itself; empty when
// there is no way. `avoid` cells are treated as walls.
std::vector<FieldPoint> FindWalk(FieldPoint from, FieldPoint to,
                                 const std::vector<int>& avoidCells = {});

// Cell index of a point (column * 200 + row), -1 outside the map.
int CellIndexOf(FieldPoint p);
