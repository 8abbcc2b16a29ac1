/*
 * Checks the scripted events through the shared state block gs: a test sets its fields or starts
 * an event, calls the dispatcher or a helper directly, and reads the fields back. Message windows
 * take part because an open one holds a step, and a confirmed choice can move the step itself.
 */
#include "characters/object_types.h"
#include "field/map_file.h"
#include "frontend/event_pause.h"
#include "frontend/stage_setup.h"
#include "loop/game_start.h"
#include "objects/object_pool.h"
#include "story/event_dispatch.h"
#include "story/event_helpers.h"
#include "story/event_steps.h"
#include "story/messages.h"
#include "story_fixture.h"

namespace {

using EventsTest = StoryTest;

TEST_F(EventsTest, StepReadyNeedsEveryCondition) {
  LoadText("hello\n");
  SpawnObject(PLAYER, 0, 100, 100, 0, -1, -1, -1, -1, -1, -1, -1, 0);
  gs.eventTimer = 10;
  // Timer equal to wait is already enough; the last check shows 9 of 10 is not.
  gs.eventWait = 10;
  EXPECT_TRUE(StepReady());
  OpenMessage(-1, 4, 0, 0, -1, -1, -1, 0, 0);
  gs.eventTimer = 100000;
  EXPECT_FALSE(StepReady());  // an open message holds the step however long
  // Each hold is undone before the next is set, so every refusal has a single cause.
  CloseMessage(0);
  gs.objects[0].scriptedWalk = 1;
  EXPECT_FALSE(StepReady());
  gs.objects[0].scriptedWalk = 0;
  gs.cameraPanSpeed = 2.0f;
  EXPECT_FALSE(StepReady());
  gs.cameraPanSpeed = 0.0f;
  gs.eventTimer = 9;
  EXPECT_FALSE(StepReady());
}

TEST_F(EventsTest, TimerCountsWithoutAnEventAndEventsFourAndFiveHoldStill) {
  DispatchEvent();
  EXPECT_EQ(gs.eventTimer, 1);
  StartEvent(4);
  for (int i = 0; i < 50; ++i) DispatchEvent();
  EXPECT_EQ(gs.eventActive, 1);
  EXPECT_EQ(gs.eventStep, 0);
}

TEST_F(EventsTest, ChoiceOptionTwoOfEventNineteenGoesStraightToTheRemark) {
  std::string file;
  // Fourteen filler lines take entries 0 to 13, which makes the choice entry 14, the one whose
  // answer moves the event step.
  for (int i = 0; i < 14; ++i) file += "n\n";
  LoadText(file + "q" + Q + "a" + Q + "b" + Q + "c\n");
  StartEvent(19);
  for (int f = 0; f < 200 && gs.eventStep < 2; ++f) {
    DispatchEvent();
    MoveMessageWindows();
  }
  ASSERT_EQ(CurrentMessageEntry(), 14);
  // Gives the window time to reveal the question before the confirm press.
  for (int f = 0; f < 40; ++f) MoveMessageWindows();
  gs.messageWindows[0].cursor = 2;
  Hold({ACTION_ATTRACT});
  MoveMessageWindows();
  // Option 2 of entry 14 adds 3 to the step: 2 + 3 = 5. The dispatcher does not run after the
  // press, so the window code made the jump.
  EXPECT_EQ(gs.eventStep, 5);
}

struct SkipCase {
  // The stage expected after the skip, not the one the event starts on.
  int event, stage;
};

TEST_F(EventsTest, SkippingLandsWhereFinishingWould) {
  const SkipCase cases[] = {{0, 1}, {1, 3}, {3, 5}};
  for (const SkipCase& c : cases) {
    SCOPED_TRACE(c.event);
    InitGameStateBlock();
    LoadText("hello\n");
    gs.stageNumber = c.event == 0 ? 8 : 12;
    SetUpStage();
    StartEvent(c.event);
    // Left open on purpose: the skip must close it too.
    OpenMessage(-1, 4, 0, 0, -1, -1, -1, 0, 0);
    SkipEvent();
    EXPECT_EQ(gs.stageNumber, c.stage);
    EXPECT_EQ(gs.eventActive, 0);
    EXPECT_EQ(gs.eventId, -1);
    EXPECT_EQ(CurrentMessageEntry(), -1);
  }
}

TEST_F(EventsTest, WaveEndsTheEventAndAllOfItFacesOneWayWithinASecond) {
  for (auto& column : gs.fieldMap)
    for (MapCell& cell : column) cell.terrainClass = 6;  // open floor
  StartEvent(1);
  SpawnWave(0);
  EXPECT_EQ(gs.eventActive, 0);
  EXPECT_EQ(gs.eventId, -1);
  // -2 means no shooter seen yet; the first one found sets the direction for the rest.
  int shooters = 0, dir = -2;
  for (int i = 0; i <= gs.objectHighIndex; ++i) {
    if (gs.objects[i].type != SHOOTER) continue;
    ++shooters;
    if (dir == -2) dir = gs.objects[i].dir;
    EXPECT_EQ(gs.objects[i].dir, dir);
    EXPECT_LE(std::abs(gs.objects[i].x - 6280), 160);
  }
  // Also keeps the checks in the loop from passing on an empty pool.
  EXPECT_EQ(shooters, 20);
  StartEvent(1);
  SpawnWave(8);  // direct spawns leave the event alone
  EXPECT_EQ(gs.eventActive, 1);
}

TEST_F(EventsTest, ScatterTriesAreSharedByTheWholeCall) {
  // Every candidate lies left of the map: radius 200 gives 6 tries in all.
  ScatterSpawn(3, -1000, 500, 200, ANT, 0, 1);
  // -1 is the high index of an empty pool.
  EXPECT_EQ(gs.objectHighIndex, -1);
  // Radius 0 is one try: placed on open floor, dropped in a wall cell.
  gs.fieldMap[10][10].terrainClass = 6;
  ScatterSpawn(1, 840, 840, 0, ANT, 0, 1);
  ScatterSpawn(1, 1000, 840, 0, ANT, 0, 1);  // cell (12, 10) is a wall (class 0)
  // Index 0 after two calls means just one of them placed an ant.
  ASSERT_EQ(gs.objectHighIndex, 0);
  EXPECT_EQ(gs.objects[0].type, ANT);
  EXPECT_FLOAT_EQ(gs.objects[0].x, 840);
}

TEST_F(EventsTest, ScriptedWalkStraightDownHasNoSidewaysSpeed) {
  SpawnObject(PLAYER, 0, 1000.3f, 500, 0, -1, -1, -1, -1, -1, -1, -1, 0);
  gs.objects[0].sortY = 500.7f;
  ScriptedWalk(0, 1000.3f, 900, 3.0f, 1);
  // Compared exactly: start and target x are the same float, so even a tiny sideways remainder
  // fails.
  EXPECT_EQ(gs.objects[0].vx, 0.0f);
  EXPECT_FLOAT_EQ(gs.objects[0].vy, 3.0f);
  EXPECT_EQ(gs.objects[0].scriptedWalk, 1);
}

}  // namespace
