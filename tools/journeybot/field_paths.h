// Paths over the field map for the journey bot: the doors that move Ruka
// inside a stage, her walks in a straight line, and the shortest way from
// one point to another (the field's one walk search, harness/field_walks.h).
#pragma once

#include <vector>

#include "harness/field_walks.h"  // CellWalkable: a cell Ruka's body fits in

struct FieldPoint {
  float x, y;
};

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
