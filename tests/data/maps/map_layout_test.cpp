// The map files of the default data set, read back through the game's own
// loader: every place the stages and their scripts put something is open
// floor, each stage's places are reachable from its start along passages
// two cells wide, every cell shows a tile that has a picture, props stand
// on the ground of their room, exit arrows point along their passage, and
// the early stages lead past their signs in order.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/object_types.h"
#include "characters/player.h"
#include "data/generated_data.h"
#include "field/map_file.h"
#include "frame/game_state.h"
#include "frontend/stage_tables.h"
#include "loop/game_start.h"
#include "maps_check.h"
#include "maps_toolkit.h"
#include "pictures_sheets.h"
#include "story/signs.h"

namespace {

namespace fs = std::filesystem;

using Grid = std::array<std::array<MapCell, MAP_CELLS>, MAP_CELLS>;  // [column][row]

// The three maps, each loaded once by LoadStageMap from the generated folder.
const Grid& MapOf(int stage) {
  static std::map<std::string, std::unique_ptr<Grid>> loaded;
  const std::string path = StageMapPath(stage);
  auto& grid = loaded[path];
  if (!grid) {
    const fs::path old = fs::current_path();
    fs::current_path(fs::path(GeneratedMydat()).parent_path());
    InitGameStateBlock();
    gs.stageNumber = stage;
    LoadStageMap();
    fs::current_path(old);
    grid = std::make_unique<Grid>();
    for (int c = 0; c < MAP_CELLS; ++c)
      for (int r = 0; r < MAP_CELLS; ++r) (*grid)[c][r] = gs.fieldMap[c][r];
  }
  return *grid;
}

// Open floor: no wall tile, so not class 4 growth either (spawns avoid it too).
bool Open(const Grid& g, int c, int r) {
  if (c < 0 || r < 0 || c >= MAP_CELLS || r >= MAP_CELLS) return false;
  return !HasWallTile(g[c][r].terrainClass);
}

TerrainReader ReaderOf(const Grid& g) {
  return [&g](int c, int r) {
    if (c < 0 || r < 0 || c >= MAP_CELLS || r >= MAP_CELLS) return TerrainCell{-1, -1};
    return TerrainCell{g[c][r].terrainClass, g[c][r].tilePattern};
  };
}

struct Place {
  int stage;
  float x, y;
  std::string what;
};

// Every point of the stage tables: starts, companions, sign boards and their
// triggers, exits, triggers, enemies and props.
std::vector<Place> TablePlaces() {
  std::vector<Place> places;
  for (int s = 0; s < STAGE_COUNT; ++s) {
    const StageStart& st = stageStarts[s];
    if (!st.setsCamera) continue;
    places.push_back({s, st.x, st.y, "start"});
    if (!st.hasCompanion) continue;
    float cx = st.companionRelative ? st.x + st.companionX : st.companionX;
    float cy = st.companionRelative ? st.y + st.companionY : st.companionY;
    places.push_back({s, cx, cy, "companion"});
  }
  for (int i = 0; i < signPlacementCount; ++i) {
    const SignPlacement& p = signPlacements[i];
    places.push_back({p.stage, p.boardX, p.boardY, "sign " + std::to_string(p.message)});
    places.push_back(
        {p.stage, p.triggerX, p.triggerY, "sign trigger " + std::to_string(p.message)});
  }
  for (int i = 0; i < objectPlacementCount; ++i) {
    const ObjectPlacement& p = objectPlacements[i];
    places.push_back({p.stage, p.x, p.y, "object type " + std::to_string(p.type)});
  }
  return places;
}

// The points of the waves and of the scripted scenes, with the stage whose
// area holds them.
const Place kScriptPlaces[] = {
    {5, 6280, 6920, "wave 0"},
    {10, 1720, 9880, "wave 1"},
    {10, 3560, 11080, "wave 2"},
    {10, 2920, 10760, "wave 2"},
    {10, 2360, 11320, "wave 2"},
    {2, 2840, 14430, "wave 3"},
    {1, 4360, 15080, "wave 4"},
    {11, 6040, 11720, "wave 5"},
    {0, 7480, 14680, "wave 6"},
    {5, 4200, 7400, "wave 7"},
    {5, 4280, 7480, "wave 7"},
    {5, 4440, 7560, "wave 7"},
    {5, 4360, 7720, "wave 7"},
    {5, 4200, 7800, "wave 7"},
    {2, 3640, 13800, "wave 8"},
    {2, 3560, 13880, "wave 8"},
    {2, 3480, 13960, "wave 8"},
    {2, 3400, 14120, "wave 8"},
    {2, 3560, 14280, "wave 8"},
    {2, 3960, 14280, "wave 8"},
    {2, 3960, 14040, "wave 8"},
    {2, 4800, 13960, "wave 8"},
    {2, 4880, 13960, "wave 8"},
    // The prologue in the meadow of stage 8.
    {8, 2160, 8920, "prologue walk"},
    {8, 2320, 8920, "prologue pan"},
    {8, 1640, 8920, "companion enters"},
    {8, 2400, 8920, "companion runs"},
    {8, 2760, 8920, "companion walks"},
    {8, 2240, 8900, "light"},
    {8, 2260, 8920, "walk"},
    {8, 2360, 8920, "walk"},
    {8, 2920, 8920, "walk"},
    {8, 1640, 8880, "visitors enter"},
    {8, 2320, 8880, "visitor walk"},
    {8, 2800, 8880, "visitor walk"},
    {8, 2280, 8880, "visitor walk"},
    // The first story scene, in the glade of stage 9.
    {9, 3520, 8880, "walk"},
    {9, 3800, 8680, "walk"},
    {9, 4440, 8520, "walk"},
    {9, 4800, 8520, "walk"},
    {9, 3560, 8840, "visitor enters"},
    {9, 4010, 8560, "visitor walk"},
    {9, 3560, 9080, "visitor enters"},
    {9, 3770, 8640, "visitor walk"},
    {9, 4520, 8560, "visitor walk"},
    {9, 4330, 8640, "visitor walk"},
    {9, 3880, 8600, "pan"},
    {9, 3720, 8600, "pan"},
    // The boss's defeat.
    {7, 9880, 850, "companion walk"},
    {7, 9800, 840, "player walk"},
};

// Areas where a wave or a script scatters enemies: the shared tries run out
// after a handful of wall cells, so the whole square must be open.
struct Scatter {
  int stage;
  int x, y, radius;
  const char* what;
};
const Scatter kScatters[] = {
    {5, 6280, 6920, 160, "wave 0"},
    {0, 7480, 14680, 200, "wave 6"},
    {7, 12520, 1000, 200, "the ant swarm"},
};

// Cells covered by 2 x 2 blocks of walkable cells (cracked rocks, which the
// reflect field breaks, count: the ants' nest lies behind such boulders)
// joined side by side to the block holding (sx, sy): where a party of two
// fits. (That every exit is reached without breaking a rock is the layout
// checks' part.)
std::vector<std::vector<bool>> ReachFrom(const Grid& g, float sx, float sy) {
  const WalkMap map(ReaderOf(g), true);
  WalkRules party;
  party.footprint = 2;
  const std::vector<bool> blocks =
      ReachedCells(map, SquaresHolding(map, int(sx) / 80, int(sy) / 80, 2), party);
  std::vector<std::vector<bool>> cell(MAP_CELLS, std::vector<bool>(MAP_CELLS, false));
  for (int c = 0; c + 1 < MAP_CELLS; ++c)
    for (int r = 0; r + 1 < MAP_CELLS; ++r)
      if (blocks[size_t(WalkCell(c, r))])
        for (int i = 0; i < 4; ++i) cell[c + i % 2][r + i / 2] = true;
  return cell;
}

std::vector<Place> AllPlaces() {
  std::vector<Place> places = TablePlaces();
  places.insert(places.end(), std::begin(kScriptPlaces), std::end(kScriptPlaces));
  return places;
}

TEST(MapLayoutTest, EveryPlacedThingStandsOnOpenFloor) {
  for (const Place& p : AllPlaces()) {
    SCOPED_TRACE("stage " + std::to_string(p.stage) + " " + p.what + " at (" +
                 std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) + ")");
    EXPECT_TRUE(Open(MapOf(p.stage), int(p.x) / 80, int(p.y) / 80));
  }
}

TEST(MapLayoutTest, EachStageReachesAllItsPlacesFromItsStart) {
  const std::vector<Place> places = AllPlaces();
  for (int s = 0; s < STAGE_COUNT; ++s) {
    if (!stageStarts[s].setsCamera) continue;
    const Grid& g = MapOf(s);
    const auto reach = ReachFrom(g, stageStarts[s].x, stageStarts[s].y);
    for (const Place& p : places) {
      if (p.stage != s) continue;
      SCOPED_TRACE("stage " + std::to_string(s) + " " + p.what + " at (" +
                   std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) + ")");
      EXPECT_TRUE(reach[int(p.x) / 80][int(p.y) / 80]);
    }
  }
}

TEST(MapLayoutTest, ScatterAreasAndTheBossArenaAreOpenThroughout) {
  for (const Scatter& s : kScatters) {
    SCOPED_TRACE(s.what);
    const Grid& g = MapOf(s.stage);
    for (int x = s.x - s.radius; x <= s.x + s.radius; x += 40)
      for (int y = s.y - s.radius; y <= s.y + s.radius; y += 40)
        EXPECT_TRUE(Open(g, x / 80, y / 80)) << x << ", " << y;
  }
  // The boss wanders over 9640..10120 x 440..1000 and rises to y 150 when beaten.
  const Grid& g = MapOf(7);
  for (int x = 9640; x <= 10120; x += 80)
    for (int y = 440; y <= 1000; y += 80) EXPECT_TRUE(Open(g, x / 80, y / 80)) << x << ", " << y;
  for (int y = 150; y <= 840; y += 40) EXPECT_TRUE(Open(g, 9840 / 80, y / 80)) << "rise at y " << y;
}

// The tiles draw floor cell 8 x pattern + class and, for classes 0..4, wall
// cell 5 x pattern + class: the pictures hold 12 floor and 8 wall patterns.
TEST(MapLayoutTest, EveryCellHasPicturesAndTheEdgeIsWalled) {
  for (int stage : {0, 6, 13}) {
    SCOPED_TRACE(StageMapPath(stage));
    std::vector<uint8_t> file =
        ReadAll(GeneratedMydat() + "/map/" + fs::path(StageMapPath(stage)).filename().string());
    EXPECT_EQ(file.size(), 1280000u);
    const Grid& g = MapOf(stage);
    std::string firstBad;
    int bad = 0;
    for (int c = 0; c < MAP_CELLS; ++c)
      for (int r = 0; r < MAP_CELLS; ++r) {
        const MapCell& m = g[c][r];
        bool wall = m.terrainClass >= 0 && m.terrainClass <= 4;
        bool floor = m.terrainClass == 6 || m.terrainClass == 7;
        // Growth of patterns 8..11 borrows the wall pictures 5..7.
        bool growth = m.terrainClass == 4 && m.tilePattern >= 0 && m.tilePattern <= 11;
        bool pictured = growth || (wall && m.tilePattern >= 0 && m.tilePattern <= 7) ||
                        (floor && m.tilePattern >= 0 && m.tilePattern <= 11);
        bool edge = c == 0 || r == 0 || c == MAP_CELLS - 1 || r == MAP_CELLS - 1;
        bool hard = m.terrainClass == 2 || m.terrainClass == 3;
        if (pictured && (!edge || hard)) continue;
        if (bad++ == 0)
          firstBad = std::to_string(c) + ", " + std::to_string(r) + ": class " +
                     std::to_string(m.terrainClass) + " pattern " + std::to_string(m.tilePattern);
      }
    EXPECT_EQ(bad, 0) << "first at " << firstBad;
  }
}

// The stages use every kind of wall: breakable and swaying round walls,
// solid round walls, hard blocks with their end pieces, and low growth.
TEST(MapLayoutTest, TheFirstMapOffersEveryKindOfWall) {
  const Grid& g = MapOf(0);
  struct Kind {
    const char* name;
    bool (*is)(const MapCell&);
  };
  const Kind kinds[] = {
      {"solid round", [](const MapCell& m) { return m.terrainClass == 0 && m.tilePattern > 3; }},
      {"breakable round",
       [](const MapCell& m) {
         return m.terrainClass == 1 && m.tilePattern % 2 == 0 && m.tilePattern < 4;
       }},
      {"swaying round",
       [](const MapCell& m) {
         return m.terrainClass <= 1 && m.tilePattern % 2 == 1 && m.tilePattern < 4;
       }},
      {"block", [](const MapCell& m) { return m.terrainClass == 2; }},
      {"block end", [](const MapCell& m) { return m.terrainClass == 3; }},
      {"growth", [](const MapCell& m) { return m.terrainClass == 4; }},
  };
  for (const Kind& k : kinds) {
    bool found = false;
    for (int c = 1; c < MAP_CELLS - 1 && !found; ++c)
      for (int r = 1; r < MAP_CELLS - 1 && !found; ++r)
        found = k.is(g[c][r]) && !StopsWalker(g[c - 1][r].terrainClass);
    EXPECT_TRUE(found) << k.name << " next to the way";
  }
}

// Every stage of the tables on the map files as written: the generator's
// own checks (props on their room's ground, exit arrows along their
// passage, signs in order) find nothing.
TEST(MapLayoutTest, EveryStagePassesTheLayoutChecks) {
  for (int s = 0; s < STAGE_COUNT; ++s) {
    SCOPED_TRACE("stage " + std::to_string(s));
    const std::vector<std::string> faults = StageLayoutFaults(ReaderOf(MapOf(s)), s);
    for (const std::string& f : faults) ADD_FAILURE() << f;
  }
}

// Whichever exit a newcomer takes, the way from the start meets the
// teaching signs first and in order: on stage 0 walking, running and the
// biting sign; on stage 3 the dark, Hiyo, her hearts, breakable walls and
// "the exit is up", the exit beside the start being walled off.
TEST(MapLayoutTest, EarlyStagesTeachInOrderBeforeEveryExit) {
  const struct {
    int stage, exit;
    std::vector<int> first;
  } cases[] = {
      {0, 0, {0, 1, 2, 3, 4}},
      {0, 1, {0, 1, 2, 3, 4}},
      {3, 0, {18, 19, 20, 21, 22, 23, 24, 25, 26}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage) + " exit " + std::to_string(c.exit));
    const std::vector<int> met = SignsOnTheWayToExit(ReaderOf(MapOf(c.stage)), c.stage, c.exit);
    ASSERT_GE(met.size(), c.first.size());
    EXPECT_EQ(std::vector<int>(met.begin(), met.begin() + c.first.size()), c.first);
  }
}

// The tutorial hall warns of the signs that hurt, so heeding the warning must
// be possible: from the start to every exit of stage 0 there is a way for the
// player that never comes within touching reach of them (any point of each
// cell it crosses farther than the sign's reach plus the player's radius).
TEST(MapLayoutTest, ACarefulPlayerPassesTheHallsSignsThatHurt) {
  const int stage = 0;
  auto hurts = [](int c, int r) {
    for (int i = 0; i < signPlacementCount; ++i) {
      const SignPlacement& s = signPlacements[i];
      if (s.stage != stage || (s.message != BITING_SIGN && s.message != BREAKING_SIGN)) continue;
      const float nx = std::clamp(s.triggerX, 80.0f * c, 80.0f * c + 79.0f);
      const float ny = std::clamp(s.triggerY, 80.0f * r, 80.0f * r + 79.0f);
      const float reach = float(s.size + PLAYER_RADIUS);
      if ((nx - s.triggerX) * (nx - s.triggerX) + (ny - s.triggerY) * (ny - s.triggerY) <
          reach * reach)
        return true;
    }
    return false;
  };
  // The exits of the stage reached without a step into the signs' reach.
  auto safeExits = [&](const Grid& g) {
    auto safe = std::make_unique<Grid>(g);
    for (int c = 0; c < MAP_CELLS; ++c)
      for (int r = 0; r < MAP_CELLS; ++r)
        if (hurts(c, r)) (*safe)[c][r].terrainClass = 2;
    const auto reach = ReachFrom(*safe, stageStarts[stage].x, stageStarts[stage].y);
    int n = 0;
    for (int i = 0; i < objectPlacementCount; ++i) {
      const ObjectPlacement& o = objectPlacements[i];
      if (o.stage == stage && o.type == AREA_EXIT && reach[int(o.x) / 80][int(o.y) / 80]) ++n;
    }
    return n;
  };
  EXPECT_EQ(safeExits(MapOf(stage)), 2);
  // The hall alone (the lane along its south side walled up) leads only
  // through their reach.
  auto hall = std::make_unique<Grid>(MapOf(stage));
  for (int c = 130; c <= 163; ++c)
    for (int r = 190; r <= 192; ++r)
      if (c < 144 || c > 145) (*hall)[c][r].terrainClass = 2;
  EXPECT_EQ(safeExits(*hall), 0);
}

// The checks catch each fault they are for, on a map with one thing
// spoiled.
TEST(MapLayoutTest, TheLayoutChecksFindASpoiledStage) {
  struct Spoil {
    const char* what;
    int stage;
    void (*apply)(Grid&);
    const char* expected;  // a piece of the fault line
  };
  const Spoil spoils[] = {
      // A tree (grass underneath) in the paved hall.
      {"tree in the hall", 0,
       [](Grid& g) {
         g[130][187] = {0, 1, {}};
       },
       "stands on floor look 0, its room has 3"},
      // The corridor of the first exit widened into a room.
      {"exit in a room", 0,
       [](Grid& g) {
         for (int c = 110; c <= 118; ++c)
           for (int r = 190; r <= 194; ++r) g[c][r] = {6, 3, {}};
       },
       "not a passage"},
      // A wall right of the first exit: the arrow points into it.
      {"arrow into a wall", 0,
       [](Grid& g) {
         g[115][192] = {2, 3, {}};
       },
       "points at a wall"},
      // A short cut from the hall down to the first exit skips the signs.
      {"short cut to the exit", 0,
       [](Grid& g) {
         for (int c = 106; c <= 107; ++c)
           for (int r = 189; r <= 192; ++r) g[c][r] = {6, 3, {}};
       },
       "the way to exit 0 passes the signs"},
      // Stage 3's exit corridor opened to the gallery beside the start.
      {"stage 3 exit beside the start", 3,
       [](Grid& g) {
         for (int c = 105; c <= 106; ++c) g[c][176] = {6, 3, {}};
       },
       "stage 3: the way to exit 0 passes the signs"},
      // The caves' way out blocked by a boulder: the exit is out of reach
      // (a cracked rock too, which only the search for places breaks).
      {"stage 4 way out blocked", 4,
       [](Grid& g) {
         for (int r = 52; r <= 53; ++r) g[64][r] = {1, 0, {}};
       },
       "stage 4: the exit at (66, 53) cannot be reached"},
      // Stage 1's way out opened on east past the exit: a walker passes it by.
      {"way on past stage 1's exit", 1,
       [](Grid& g) {
         for (int c = 80; c <= 82; ++c)
           for (int r = 190; r <= 191; ++r) g[c][r] = {6, 0, {}};
       },
       "stage 1: the way goes on 4 cells past the exit at (78, 191)"},
      // The dark ruin's way up to the door carried on north of its exit.
      {"way on past stage 6's exit", 6,
       [](Grid& g) {
         for (int r = 19; r <= 21; ++r) g[123][r] = {6, 9, {}};
       },
       "stage 6: the way goes on 4 cells past the exit at (123, 23)"},
      // The ants' nest walled off for good: its trigger is out of reach.
      {"ants' nest walled off", 7,
       [](Grid& g) {
         for (int r = 9; r <= 11; ++r) g[141][r] = {2, 6, {}};
       },
       "the trigger of event 14 at (145, 10) cannot be reached"},
  };
  for (const Spoil& s : spoils) {
    SCOPED_TRACE(s.what);
    auto g = std::make_unique<Grid>(MapOf(s.stage));
    s.apply(*g);
    std::string all;
    for (const std::string& f : StageLayoutFaults(ReaderOf(*g), s.stage)) all += f + "\n";
    EXPECT_NE(all.find(s.expected), std::string::npos) << all;
  }
}

// An enemy or a mushroom placed near an exit of its stage guards it; a
// rolled enemy, an enemy farther off or one of another stage does not.
TEST(MapLayoutTest, EnemiesNearAnExitAreFound) {
  const ObjectPlacement exit = {1, AREA_EXIT, 2, 2, -1, 6280, 15280, 2, 840, 13360, -1, 0};
  const struct {
    const char* what;
    ObjectPlacement other;
    bool guards;
  } cases[] = {
      {"shooter 5 cells west", {1, SHOOTER, 0, 6, -1, 5880, 15280, -1, -1, -1, -1, 0}, true},
      {"mushroom 2 cells north", {1, MUSHROOM, 0, 6, -1, 6280, 15120, 600, -1, -1, -1, 0}, true},
      {"shooter 7 cells west", {1, SHOOTER, 0, 6, -1, 5720, 15280, -1, -1, -1, -1, 0}, false},
      {"rolled enemy beside it",
       {1, CAPTURED_BALL, 8, 0, -1, 6200, 15280, 0, -1, -1, -1, 0},
       false},
      {"shooter of another stage", {2, SHOOTER, 0, 6, -1, 6240, 15280, -1, -1, -1, -1, 0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ObjectPlacement placed[] = {exit, c.other};
    EXPECT_EQ(!ExitGuardFaults(placed, 1).empty(), c.guards);
  }
}

// What the player sees: the floor picture under every round wall and tuft
// of growth has the colour of the open floor beside it (the pictures'
// mean colours, from the floor sheet as written).
TEST(MapLayoutTest, PropsStandOnFloorPicturesOfTheirRoomsColour) {
  const fs::path dir = fs::path(GeneratedMydat()).parent_path() / "floor_sheet";
  ASSERT_TRUE(WriteSheet(dir.string(), kPictureFiles[0]));
  SDL_Surface* raw = IMG_Load((dir / kPictureFiles[0].path).c_str());
  ASSERT_NE(raw, nullptr) << IMG_GetError();
  SDL_Surface* sheet = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  ASSERT_NE(sheet, nullptr);
  std::array<std::array<double, 3>, 96> mean{};
  for (int cell = 0; cell < 96; ++cell)
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 80; ++x) {
        const Uint8* p = static_cast<const Uint8*>(sheet->pixels) +
                         ((cell / 8) * 80 + y) * sheet->pitch + ((cell % 8) * 80 + x) * 4;
        for (int k = 0; k < 3; ++k) mean[cell][k] += p[k] / 6400.0;
      }
  SDL_FreeSurface(sheet);
  for (int s = 0; s < STAGE_COUNT; ++s) {
    if (!stageStarts[s].setsCamera) continue;
    const Grid& g = MapOf(s);
    const auto reach = ReachFrom(g, stageStarts[s].x, stageStarts[s].y);
    int props = 0;
    for (int c = 1; c < MAP_CELLS - 1; ++c)
      for (int r = 1; r < MAP_CELLS - 1; ++r) {
        const MapCell& m = g[c][r];
        if (m.terrainClass != 0 && m.terrainClass != 1 && m.terrainClass != 4) continue;
        const int under = 8 * m.tilePattern + m.terrainClass;
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (auto& d : steps) {
          const MapCell& n = g[c + d[0]][r + d[1]];
          if (!reach[c + d[0]][r + d[1]] || (n.terrainClass != 6 && n.terrainClass != 7)) continue;
          ++props;
          const int beside = 8 * n.tilePattern + 6;  // the plain cell of the neighbour's look
          double worst = 0;
          for (int k = 0; k < 3; ++k)
            worst = std::max(worst, std::abs(mean[under][k] - mean[beside][k]));
          EXPECT_LT(worst, 8.0) << "stage " << s << ": the floor under the wall at (" << c << ", "
                                << r << ") against the floor at (" << c + d[0] << ", " << r + d[1]
                                << ")";
          break;
        }
      }
    if (s != 13) {
      EXPECT_GT(props, 0) << "stage " << s << " has props to look at";
    }
  }
}

}  // namespace
