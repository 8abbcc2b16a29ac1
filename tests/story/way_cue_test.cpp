// Ruka's lantern: which way on it shows, that it follows the walk, that it
// stays quiet where it must, and that drawing it changes no state.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "backends/headless/headless_kit.h"
#include "field/open_floor.h"
#include "frame/game_state.h"
#include "frame/settings.h"
#include "frontend/stage_tables.h"
#include "loop/game_start.h"
#include "objects/object_pool.h"
#include "objects/object_type.h"
#include "story/way_cue.h"
#include "story/route.h"
#include "story/way_target.h"
#include "support/object_queries.h"

namespace {

// Object variants given names for this test: the first line goes with TRIGGER objects, the second
// with AREA_EXIT, so the same number means different things in the two.
constexpr int SCENE = 0, WAVE = 1, SIGN = 3;      // trigger variants
constexpr int EXIT = 0, DOOR = 1, WIDE_EXIT = 2;  // exit variants

// Each test starts with Ruka alone on an open floor at (1000, 1000), the camera on her and no
// fade, a state in which the cue may show. Tests then place exits and triggers and count or locate
// the images the headless kit records.
class WayCue : public ::testing::Test {
 protected:
  void SetUp() override {
    InitGameStateBlock();
    KitUseBackend(&kit);
    OpenFloor();
    // The settings live outside gs, so a test that switches lanternCue off would affect later
    // tests without this copy, which TearDown puts back.
    saved = playerSettings;
    ruka = Place(PLAYER, 0, 1000.0f, 1000.0f);
    gs.playerIndex = ruka;
    gs.cameraX = 1000.0f;
    gs.cameraY = 1000.0f;
    gs.fadeLevel = 0;
    gs.fadeDirection = FADE_IDLE;
    // The fixture loads no images, so the three cells get made-up handles, 1900 to 1902.
    for (int cell = 0; cell < 3; ++cell) gs.imageSheets[19][cell] = 1900 + cell;  // sparkles
  }
  void TearDown() override {
    playerSettings = saved;
    KitUseBackend(nullptr);
  }
  // Returns the slot of the new object. For an exit, param1 is the stage it leads to.
  int Place(int type, int variant, float x, float y, float param1 = 0.0f) {
    // Asked before the spawn, while the slot is still free; afterwards the answer would no longer
    // point at this object.
    const int slot = NextObjectSlot();
    SpawnObject(type, variant, x, y, 0, -1, param1, 0, 0, 0, -1, 0, 0);
    gs.objects[slot].age = 0;
    return slot;
  }
  int Images() const {
    int n = 0;
    for (const DrawCall& d : kit.draws) n += d.kind == DrawCall::IMAGE;
    return n;
  }
  HeadlessKit kit;
  PlayerSettings saved;
  int ruka = -1;
};

}  // namespace

// Preference follows the journey, not stage numbers or distance: from stage 4 the exit to 12, 2000
// px away, beats the exit to 3 at 100 px. Distance decides between exits into the same stage.
TEST_F(WayCue, ShowsTheWayOnAlongTheJourney) {
  struct Thing {
    int type, variant;
    float x, y, param1;
  };
  struct Case {
    const char* what;
    int stage;
    std::vector<Thing> things;
    bool found;
    float x, y;
  } cases[] = {
      {"the exit that leads on, not the nearer one back",
       4,
       {{AREA_EXIT, EXIT, 1100, 1000, 3}, {AREA_EXIT, EXIT, 3000, 1000, 12}},
       true,
       3000,
       1000},
      {"the next stage before a later one",
       2,
       {{AREA_EXIT, EXIT, 3000, 1000, 3}, {AREA_EXIT, WIDE_EXIT, 2000, 1000, 9}},
       true,
       2000,
       1000},
      {"of two ways into the same stage, the nearer",
       0,
       {{AREA_EXIT, EXIT, 3000, 1000, 1}, {AREA_EXIT, EXIT, 1500, 1000, 1}},
       true,
       1500,
       1000},
      {"a scene still to come before any exit",
       4,
       {{AREA_EXIT, EXIT, 1200, 1000, 12}, {TRIGGER, SCENE, 2500, 2500, 30}},
       true,
       2500,
       2500},
      {"waves, signs and doors are not the way on",
       1,
       {{TRIGGER, WAVE, 1200, 1000, 30},
        {TRIGGER, SIGN, 1300, 1000, 30},
        {AREA_EXIT, DOOR, 1400, 1000, 0},
        {AREA_EXIT, EXIT, 4000, 1000, 2}},
       true,
       4000,
       1000},
      {"only ways back: nothing to show", 5, {{AREA_EXIT, EXIT, 1500, 1000, 4}}, false, 0, 0},
      {"nothing at all", 3, {}, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one fixture, so exits left from the case before would compete with the new
    // ones. Ruka stays, as gs.playerIndex points at her slot.
    for (int i = 0; i < OBJECT_CAPACITY; ++i)
      if (i != ruka) ResetObject(i);
    gs.stageNumber = c.stage;
    for (const Thing& t : c.things) Place(t.type, t.variant, t.x, t.y, t.param1);
    float x = -1, y = -1;
    ASSERT_EQ(WayOnTarget(&x, &y), c.found);
    // Without a target the coordinates have no meaning, and the zeros in the table are not
    // compared.
    if (!c.found) continue;
    EXPECT_FLOAT_EQ(x, c.x);
    EXPECT_FLOAT_EQ(y, c.y);
  }
}

TEST_F(WayCue, DrawingChangesNoState) {
  gs.stageNumber = 0;
  Place(AREA_EXIT, EXIT, 1600.0f, 1000.0f, 1);
  std::vector<unsigned char> before(sizeof gs), after(sizeof gs);
  kit.draws.clear();
  for (int frame = 0; frame < 40; ++frame) {
    // Set before the first snapshot, so that DrawWayCue is the sole step between the two copies.
    gs.objects[ruka].age = frame;
    std::memcpy(before.data(), &gs, sizeof gs);
    DrawWayCue();
    std::memcpy(after.data(), &gs, sizeof gs);
    ASSERT_TRUE(before == after) << "frame " << frame;
  }
  // The draws add up over all 40 frames; a cue that drew nothing would pass the comparison without
  // proving anything.
  EXPECT_GT(Images(), 0);
}

TEST_F(WayCue, QuietWhereItMust) {
  gs.stageNumber = 0;
  const int exit = Place(AREA_EXIT, EXIT, 1600.0f, 1000.0f, 1);
  struct Case {
    const char* what;
    // A plain function pointer takes lambdas without captures, so the exit's slot is handed in as
    // an argument.
    void (*set)(int exit);
  } cases[] = {
      {"switched off", [](int) { playerSettings.lanternCue = 0; }},
      {"in a scene", [](int) { gs.eventActive = 1; }},
      {"under an open window", [](int) { gs.messageWindows[0].currentEntry = 3; }},
      {"paused", [](int) { gs.paused = 1; }},
      {"in a fade", [](int) { gs.fadeLevel = 120; }},
      {"in the boss fight",
       [](int) {
         SpawnObject(BOSS, 0, 1200, 1200, 0, -1, 0, 0, 0, 0, -1, 0, 0);
         gs.bossIndex = gs.objectHighIndex;
         gs.objects[gs.bossIndex].hp = 500;
       }},
      {"with the way on at hand",
       [](int e) { gs.objects[e].x = gs.objects[gs.playerIndex].x + 60.0f; }},
  };
  // Proves that the cue shows in the starting state, so each case's silence comes from its own
  // change.
  ASSERT_TRUE(WayCueShown());
  auto start = std::make_unique<GameStateBlock>(gs);
  const PlayerSettings settings = playerSettings;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gs = *start;
    // Restoring gs does not cover the settings: the first case's lanternCue = 0 would otherwise
    // keep all later cases quiet.
    playerSettings = settings;
    c.set(exit);
    kit.draws.clear();
    EXPECT_FALSE(WayCueShown());
    DrawWayCue();
    EXPECT_EQ(Images(), 0);
  }
}

TEST_F(WayCue, MotesFollowTheWalkRoundAWall) {
  // A wall straight east of Ruka from row 8 to row 24, open at its north
  // end: the way to the exit east of it goes round that end.
  gs.stageNumber = 0;
  // Cells are 80 px wide, so column 14 spans x 1120 to 1200 and the rows span y 640 to 2000. From
  // y 1000 the north end is 360 px away, the south end 1000 px.
  for (int row = 8; row <= 24; ++row) gs.fieldMap[14][row].terrainClass = 2;
  Place(AREA_EXIT, EXIT, 1500.0f, 1000.0f, 1);
  gs.objects[ruka].x = 1040.0f;
  gs.objects[ruka].y = 1000.0f;
  // Smallest y seen, which is the northernmost mote as y grows downward. If nothing is drawn it
  // stays huge and the last check fails.
  float lowest = 1e9f;
  for (int frame = 0; frame < 160; ++frame) {
    // No game loop runs here, so her age is advanced by hand to move the animation on.
    gs.objects[ruka].age = frame;
    kit.draws.clear();
    DrawWayCue();
    for (const DrawCall& d : kit.draws)
      if (d.kind == DrawCall::IMAGE) {
        // No mote goes through the wall's cells (screen x of column 14).
        const float worldX = d.x - 512.0f + gs.cameraX, worldY = d.y - 384.0f + gs.cameraY;
        EXPECT_FALSE(worldX > 1120.0f && worldX < 1200.0f && worldY > 640.0f) << worldY;
        lowest = std::min(lowest, worldY);
      }
  }
  EXPECT_LT(lowest, 800.0f);  // up toward the wall's open end
}

TEST_F(WayCue, EveryStageOfTheJourneyShowsAWayToTheNext) {
  // The stages' own exits and scene triggers where the tables place them,
  // Ruka at each stage's start. Each scene the lantern shows is taken as
  // met; then it must show an exit into the next stage of the journey.
  for (int k = RouteIndex(NEW_GAME_STAGE); k + 1 < ROUTE_LENGTH; ++k) {
    const int stage = ROUTE[k].stage, next = ROUTE[k + 1].stage;
    SCOPED_TRACE("stage " + std::to_string(stage));
    for (int i = 0; i < OBJECT_CAPACITY; ++i)
      if (i != ruka) ResetObject(i);
    gs.stageNumber = stage;
    gs.objects[ruka].x = stageStarts[stage].x;
    gs.objects[ruka].y = stageStarts[stage].y;
    bool exits = false;
    for (int i = 0; i < objectPlacementCount; ++i) {
      const ObjectPlacement& p = objectPlacements[i];
      if (p.stage != stage || (p.type != AREA_EXIT && p.type != TRIGGER)) continue;
      Place(p.type, p.variant, p.x, p.y, p.param1);
      exits = exits || p.type == AREA_EXIT;
    }
    if (!exits) continue;  // a stage left by a scene's end
    float x, y;
    int shown = -1;
    // Each pass removes one scene trigger, and the limit keeps the loop finite. If triggers still
    // came up after ten passes, the AREA_EXIT check below would fail.
    for (int scenes = 0; scenes < 10; ++scenes) {
      ASSERT_TRUE(WayOnTarget(&x, &y));
      shown = -1;
      // WayOnTarget gives just a position, so the object is found again by exactly equal
      // coordinates. Ruka is left out because she could stand on the same spot.
      for (int i = 0; i <= gs.objectHighIndex; ++i)
        if (gs.objects[i].type >= 0 && gs.objects[i].x == x && gs.objects[i].y == y && i != ruka)
          shown = i;
      ASSERT_NE(shown, -1);
      if (gs.objects[shown].type != TRIGGER) break;
      EXPECT_EQ(gs.objects[shown].variant, SCENE);
      // Taking the trigger away stands for the scene having been met, so the next pass must choose
      // another target.
      ResetObject(shown);
    }
    EXPECT_EQ(gs.objects[shown].type, AREA_EXIT);
    EXPECT_EQ(int(gs.objects[shown].param1), next);
  }
}
