// What a level designer checks on every stage of the maps, against the
// stage tables: props stand on the ground of their room, exit arrows point
// along the passage they stand in, every exit and scene trigger can be
// reached, and the way from a stage's start to its exit passes its teaching
// signs in order. The generator refuses maps that
// fail, and the tests run the same checks on the files it wrote.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "frontend/stage_tables.h"
#include "harness/field_walks.h"

// (terrain class, tile pattern) of a cell; class -1 outside the map. The
// checks walk the map with the field's one walkability model and search.
using CellLook = TerrainCell;
using MapReader = TerrainReader;

// Round walls and growth next to a stage's walkable area whose floor look
// differs from the open floor beside them, one line each.
std::vector<std::string> PropFloorFaults(const MapReader& map, int stage);
// Exits of the stage whose arrow does not point along a passage into open
// floor, one line each.
std::vector<std::string> ExitArrowFaults(const MapReader& map, int stage);
// The messages of the stage's signs in the order the shortest way of a
// party of two from the start to the stage's `exitIndex`-th exit (counted
// in the stage table) first comes within their reach; empty when the exit
// cannot be reached.
std::vector<int> SignsOnTheWayToExit(const MapReader& map, int stage, int exitIndex);
// Exits the party cannot walk to from the stage's start, and event
// triggers it cannot reach even breaking cracked rocks on the way, one line
// each: the way on from every stage is open.
std::vector<std::string> ReachFaults(const MapReader& map, int stage);
// The signs a newcomer must pass, in this order, before a stage's first
// exit; stages without an entry have no order to keep.
struct SignOrder {
  int stage;
  std::vector<int> messages;
};
const std::vector<SignOrder>& TeachingSignOrders();
// The stages a journey from the title to the ending plays, in its order.
const std::vector<int>& RouteStages();
// Exits of a route stage that do not stand at the end of their way: more
// than the arrow's own cell of open floor carries on beyond them along the
// arrow, so a walker can pass them by. One line each.
std::vector<std::string> ExitEndFaults(const MapReader& map, int stage);
// Enemies (and mushrooms) among `placements` that stand within
// kExitClearCells cells of one of the stage's exits there, where they would
// knock the party off it.
constexpr int kExitClearCells = 6;
std::vector<std::string> ExitGuardFaults(std::span<const ObjectPlacement> placements, int stage);
// Every fault of the stage: props, arrows, reach, sign order and, on the
// route, the exits' ends and their clear ground.
std::vector<std::string> StageLayoutFaults(const MapReader& map, int stage);
