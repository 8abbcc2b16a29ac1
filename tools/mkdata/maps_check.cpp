#include "maps_check.h"

#include <algorithm>

#include "characters/object_types.h"
#include "frontend/stage_tables.h"
#include "loop/game_start.h"
#include "story/route.h"
#include "maps_toolkit.h"

namespace {

bool OpenFloor(const CellLook& k) {
  return k.terrainClass == TERRAIN_FLOOR || k.terrainClass == TERRAIN_FLOOR_DOTTED;
}
// Floor, growth or a broken wall: a walker goes on there (outside the map stops).
bool Walkable(const CellLook& k) { return k.terrainClass >= TERRAIN_GROWTH; }
bool Prop(const CellLook& k) {
  return IsRoundWall(k.terrainClass) || k.terrainClass == TERRAIN_GROWTH;
}

std::string At(int c, int r) { return "(" + std::to_string(c) + ", " + std::to_string(r) + ")"; }

const int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// The cells a walker reaches from the stage's start.
std::vector<bool> WalkableArea(const MapReader& map, int stage) {
  const StageStart& st = stageStarts[stage];
  if (!st.setsCamera) return std::vector<bool>(MAP_CELLS * MAP_CELLS, false);
  return ReachedCells(WalkMap(map), {WalkCell(int(st.x) / 80, int(st.y) / 80)}, WalkRules{});
}

// Open cells in a straight line through (c, r) along (dc, dr), both ways,
// the cell itself included.
int OpenRun(const MapReader& map, int c, int r, int dc, int dr) {
  int n = 1;
  for (int k = 1; OpenFloor(map(c + k * dc, r + k * dr)); ++k) ++n;
  for (int k = 1; OpenFloor(map(c - k * dc, r - k * dr)); ++k) ++n;
  return n;
}

// The shortest way of a party of two from the stage's start to (x, y): the
// top-left cells of the 2 x 2 blocks of walkable cells it passes, as
// column * MAP_CELLS + row; empty when (x, y) cannot be reached. Cracked
// rocks give way to the reflect field when `breakRocks`.
std::vector<int> PartyPath(const MapReader& map, int stage, float x, float y, bool breakRocks) {
  const StageStart& st = stageStarts[stage];
  if (!st.setsCamera) return {};
  const WalkMap walk(map, breakRocks);
  const std::vector<int> starts = SquaresHolding(walk, int(st.x) / 80, int(st.y) / 80, 2);
  WalkRules party;
  party.footprint = 2;
  party.breadthFirst = true;
  std::vector<int> path;
  for (const WalkStep& step : FindCellWalk(walk, starts, WalkCell(int(x) / 80, int(y) / 80), party))
    path.push_back(step.cell);
  return path;
}

}  // namespace

std::vector<std::string> PropFloorFaults(const MapReader& map, int stage) {
  std::vector<std::string> faults;
  const auto area = WalkableArea(map, stage);
  for (int c = 1; c < kMapCells - 1; ++c)
    for (int r = 1; r < kMapCells - 1; ++r) {
      const CellLook prop = map(c, r);
      if (!Prop(prop)) continue;
      const int under = FloorLookOf(prop.terrainClass, prop.pattern);
      for (auto& s : kSteps) {
        const int nc = c + s[0], nr = r + s[1];
        const CellLook beside = map(nc, nr);
        if (!area[size_t(WalkCell(nc, nr))] || !OpenFloor(beside) || beside.pattern == under)
          continue;
        faults.push_back("stage " + std::to_string(stage) + ": the wall of class " +
                         std::to_string(prop.terrainClass) + " pattern " +
                         std::to_string(prop.pattern) + " at " + At(c, r) +
                         " stands on floor look " + std::to_string(under) + ", its room has " +
                         std::to_string(beside.pattern) + " at " + At(nc, nr));
        break;
      }
    }
  return faults;
}

std::vector<std::string> ExitArrowFaults(const MapReader& map, int stage) {
  std::vector<std::string> faults;
  for (int i = 0; i < objectPlacementCount; ++i) {
    const ObjectPlacement& p = objectPlacements[i];
    if (p.stage != stage || p.type != AREA_EXIT || p.param4 == -2.0f) continue;
    const int c = int(p.x) / 80, r = int(p.y) / 80;
    // dir 0 down, 2 right, 4 up, 6 left.
    const int dc = p.dir == 2 ? 1 : p.dir == 6 ? -1 : 0;
    const int dr = p.dir == 0 ? 1 : p.dir == 4 ? -1 : 0;
    const std::string what = "stage " + std::to_string(stage) + ": the exit at " + At(c, r) +
                             " pointing " + std::to_string(p.dir);
    if (dc == 0 && dr == 0) {
      faults.push_back(what + " has no arrow direction");
      continue;
    }
    if (!OpenFloor(map(c + dc, r + dr))) {
      faults.push_back(what + " points at a wall");
      continue;
    }
    // The exit stands in a passage that runs the way the arrow points: the
    // floor across it is narrow, the floor along it longer.
    const int along = OpenRun(map, c, r, dc, dr), across = OpenRun(map, c, r, dr, dc);
    if (across > 3 || along <= across)
      faults.push_back(what + " stands in a room, not a passage along its arrow (" +
                       std::to_string(along) + " cells along, " + std::to_string(across) +
                       " across)");
  }
  return faults;
}

// The journey's stages that lead on by an exit, in the route's order.
const std::vector<int>& RouteStages() {
  static const std::vector<int> stages = [] {
    std::vector<int> out;
    for (int i = RouteIndex(NEW_GAME_STAGE); i >= 0 && i < ROUTE_LENGTH; ++i)
      if (ROUTE[i].scene == NO_SCENE && ROUTE[i].next != ROUTE_END) out.push_back(ROUTE[i].stage);
    return out;
  }();
  return stages;
}

std::vector<std::string> ExitEndFaults(const MapReader& map, int stage) {
  std::vector<std::string> faults;
  for (int i = 0; i < objectPlacementCount; ++i) {
    const ObjectPlacement& p = objectPlacements[i];
    if (p.stage != stage || p.type != AREA_EXIT) continue;
    const int c = int(p.x) / 80, r = int(p.y) / 80;
    const int dc = p.dir == 2 ? 1 : p.dir == 6 ? -1 : 0;
    const int dr = p.dir == 0 ? 1 : p.dir == 4 ? -1 : 0;
    if (dc == 0 && dr == 0) continue;  // the arrow check reports it
    int beyond = 0;
    while (Walkable(map(c + (beyond + 1) * dc, r + (beyond + 1) * dr))) ++beyond;
    if (beyond > 1)
      faults.push_back("stage " + std::to_string(stage) + ": the way goes on " +
                       std::to_string(beyond) + " cells past the exit at " + At(c, r));
  }
  return faults;
}

std::vector<std::string> ExitGuardFaults(std::span<const ObjectPlacement> placements, int stage) {
  RegisterLayerHooks();  // which types are enemies is told by their descriptors
  std::vector<std::string> faults;
  constexpr float reach = 80.0f * kExitClearCells;
  for (const ObjectPlacement& exit : placements) {
    if (exit.stage != stage || exit.type != AREA_EXIT) continue;
    for (const ObjectPlacement& o : placements) {
      if (o.stage != stage || !IsEnemyOrMushroom(o.type)) continue;
      const float dx = o.x - exit.x, dy = o.y - exit.y;
      if (dx * dx + dy * dy >= reach * reach) continue;
      faults.push_back("stage " + std::to_string(stage) + ": an enemy of type " +
                       std::to_string(o.type) + " at " + At(int(o.x) / 80, int(o.y) / 80) +
                       " guards the exit at " + At(int(exit.x) / 80, int(exit.y) / 80));
    }
  }
  return faults;
}

std::vector<int> SignsOnTheWayToExit(const MapReader& map, int stage, int exitIndex) {
  const ObjectPlacement* exit = nullptr;
  for (int i = 0, n = 0; i < objectPlacementCount && !exit; ++i)
    if (objectPlacements[i].stage == stage && objectPlacements[i].type == AREA_EXIT &&
        n++ == exitIndex)
      exit = &objectPlacements[i];
  if (!exit) return {};
  const std::vector<int> path = PartyPath(map, stage, exit->x, exit->y, false);
  if (path.empty()) return {};
  // The order in which the walk along the path first comes within reach of
  // each sign's trigger (the block's centre is the party's place).
  std::vector<std::pair<size_t, int>> met;
  for (int i = 0; i < signPlacementCount; ++i) {
    const SignPlacement& sign = signPlacements[i];
    if (sign.stage != stage) continue;
    for (size_t k = 0; k < path.size(); ++k) {
      const float x = 80.0f * float(path[k] / kMapCells + 1),
                  y = 80.0f * float(path[k] % kMapCells + 1);
      const float dx = x - sign.triggerX, dy = y - sign.triggerY;
      if (dx * dx + dy * dy <= float(sign.size) * float(sign.size)) {
        met.push_back({k, sign.message});
        break;
      }
    }
  }
  std::sort(met.begin(), met.end());
  std::vector<int> order;
  for (auto& m : met) order.push_back(m.second);
  return order;
}

std::vector<std::string> ReachFaults(const MapReader& map, int stage) {
  std::vector<std::string> faults;
  for (int i = 0; i < objectPlacementCount; ++i) {
    const ObjectPlacement& p = objectPlacements[i];
    const bool exit = p.type == AREA_EXIT, scene = p.type == TRIGGER && p.variant == 0;
    if (p.stage != stage || (!exit && !scene)) continue;
    if (!PartyPath(map, stage, p.x, p.y, scene).empty()) continue;
    faults.push_back("stage " + std::to_string(stage) + ": the " +
                     (exit ? "exit" : "trigger of event " + std::to_string(int(p.param2))) +
                     " at " + At(int(p.x) / 80, int(p.y) / 80) +
                     " cannot be reached from the start by a party of two");
  }
  return faults;
}

const std::vector<SignOrder>& TeachingSignOrders() {
  // Stage 0: walking (0, 1), running (2), the warning and the sign that
  // bites (3, 4) before any way out; the stages after it lead past each of
  // their signs in turn (stage 1 meets a biting sign of its own after the
  // narration warns of it; stage 3: the dark, Hiyo, her hearts, breakable
  // walls, then "the exit is up").
  static const std::vector<SignOrder> orders = {
      {0, {0, 1, 2, 3, 4}},
      {1, {7, 8, 9, 4, 10, 11, 12}},
      {2, {13, 14, 15, 16, 17}},
      {3, {18, 19, 20, 21, 22, 23, 24, 25, 26}},
  };
  return orders;
}

std::vector<std::string> StageLayoutFaults(const MapReader& map, int stage) {
  std::vector<std::string> faults = PropFloorFaults(map, stage);
  for (std::string& f : ExitArrowFaults(map, stage)) faults.push_back(std::move(f));
  for (std::string& f : ReachFaults(map, stage)) faults.push_back(std::move(f));
  const std::vector<int>& route = RouteStages();
  if (std::find(route.begin(), route.end(), stage) != route.end()) {
    for (std::string& f : ExitEndFaults(map, stage)) faults.push_back(std::move(f));
    for (std::string& f : ExitGuardFaults({objectPlacements, size_t(objectPlacementCount)}, stage))
      faults.push_back(std::move(f));
  }
  int exits = 0;
  for (int i = 0; i < objectPlacementCount; ++i)
    if (objectPlacements[i].stage == stage && objectPlacements[i].type == AREA_EXIT) ++exits;
  for (const SignOrder& o : TeachingSignOrders()) {
    if (o.stage != stage) continue;
    // Whichever way out a newcomer takes, the signs to teach come first and
    // in order; others may follow.
    for (int e = 0; e < exits; ++e) {
      const std::vector<int> met = SignsOnTheWayToExit(map, stage, e);
      if (met.size() >= o.messages.size() &&
          std::equal(o.messages.begin(), o.messages.end(), met.begin()))
        continue;
      std::string seen;
      for (int m : met) seen += " " + std::to_string(m);
      faults.push_back("stage " + std::to_string(stage) + ": the way to exit " + std::to_string(e) +
                       " passes the signs" + (seen.empty() ? " (none)" : seen));
    }
  }
  return faults;
}
