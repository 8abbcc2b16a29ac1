// The journey from a new game to the boss, link by link: the route table
// and the stage tables tell the same story. Each stage leads to the next by
// an exit, or by a scene that a trigger or the stage's set-up starts and
// whose end builds the next stage (the ends are those of the scenes' skip,
// which their own last steps share: the story scenarios play them). The
// scenes on the way stand where the story puts them, clear of the signs,
// whose open bubble would hold a scene's first step.
#include <cmath>
#include <string>
#include <vector>

#include "characters/object_types.h"
#include "frontend/event_pause.h"
#include "frontend/stage_setup.h"
#include "frontend/stage_tables.h"
#include "story/event_dispatch.h"
#include "story/route.h"
#include "story_fixture.h"

namespace {

using JourneyRoute = StoryTest;

// The stage a scene's end builds, played through the skip (-1 for a scene
// that ends in play).
int StageAfterSkip(int event) {
  if (!IsSkippableEvent(event)) return -1;
  InitGameStateBlock();
  gs.stageNumber = 0;
  StartEvent(event);
  SkipEvent();
  return gs.stageNumber;
}

bool StartsScene(int stage, int event, const ObjectPlacement* placements, int count) {
  if (stageStarts[stage].startsEvent == event) return true;
  for (int i = 0; i < count; ++i)
    if (placements[i].stage == stage && placements[i].type == TRIGGER &&
        placements[i].variant == 0 && int(placements[i].param2) == event)
      return true;
  return false;
}

// Where the placements and the route table disagree, one line each.
std::vector<std::string> RouteFaults(const ObjectPlacement* placements, int count) {
  std::vector<std::string> faults;
  auto exitsOf = [&](int stage) {
    int n = 0;
    for (int i = 0; i < count; ++i)
      n += placements[i].stage == stage && placements[i].type == AREA_EXIT;
    return n;
  };
  for (int i = 0; i < count; ++i) {
    const ObjectPlacement& p = placements[i];
    if (p.type != AREA_EXIT || (p.variant != 0 && p.variant != 2)) continue;
    if (int(p.param1) != ExitDestination(p.stage) || ExitDestination(p.stage) < 0)
      faults.push_back("an exit of stage " + std::to_string(p.stage) + " leads to " +
                       std::to_string(int(p.param1)) + ", the route to " +
                       std::to_string(ExitDestination(p.stage)));
  }
  for (const RouteRow& row : ROUTE) {
    const std::string stage = "stage " + std::to_string(row.stage);
    if (row.stage < 0 || row.stage >= STAGE_COUNT) {
      faults.push_back(stage + " has no stage tables");
      continue;
    }
    if (row.scene == NO_SCENE && row.next != ROUTE_END && exitsOf(row.stage) == 0)
      faults.push_back(stage + " has no exit to stage " + std::to_string(row.next));
    if (row.scene != NO_SCENE && !StartsScene(row.stage, row.scene, placements, count))
      faults.push_back(stage + " neither starts event " + std::to_string(row.scene) +
                       " nor holds its trigger");
    if (row.continueOpensAt != NO_CONTINUE_ROW && stageStarts[row.stage].playerDir < 0)
      faults.push_back(stage + " has a continue row but places no player");
  }
  return faults;
}

TEST_F(JourneyRoute, TheStageTablesFollowTheRouteTable) {
  EXPECT_EQ(RouteFaults(objectPlacements, objectPlacementCount), std::vector<std::string>{});

  // A placement written by hand against the table is found.
  const ObjectPlacement strayExit = {2, AREA_EXIT, 2, 2, -1, 100, 100, 3, 0, 0, -1, 0};
  const ObjectPlacement sceneTrigger = {9, TRIGGER, 0, -1, -1, 100, 100, 120, 1, -1, -1, 0};
  const struct {
    const char* what;
    std::vector<ObjectPlacement> placements;
    std::string fault;
  } cases[] = {
      {"an exit to another stage", {strayExit, sceneTrigger}, "an exit of stage 2 leads to 3"},
      {"an exit of a scene's stage",
       {{9, AREA_EXIT, 0, 2, -1, 1, 1, 3, 0, 0, -1, 0}},
       "an exit of stage 9 leads to 3, the route to -1"},
      {"a stage without its exit", {sceneTrigger}, "stage 5 has no exit to stage 10"},
      {"a scene without its trigger", {strayExit}, "stage 9 neither starts event 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> faults =
        RouteFaults(c.placements.data(), int(c.placements.size()));
    bool found = false;
    for (const std::string& f : faults) found |= f.rfind(c.fault, 0) == 0;
    EXPECT_TRUE(found) << "no fault starting \"" << c.fault << "\"";
  }
}

TEST_F(JourneyRoute, EachStageOfTheJourneyLeadsToTheNextRow) {
  const int first = RouteIndex(NEW_GAME_STAGE);
  ASSERT_GE(first, 0);
  for (int k = first; k < ROUTE_LENGTH; ++k) {
    const RouteRow& row = ROUTE[k];
    SCOPED_TRACE("from stage " + std::to_string(row.stage));
    EXPECT_EQ(RouteIndex(row.stage), k) << "the stage has two rows";
    EXPECT_EQ(row.next, k + 1 < ROUTE_LENGTH ? ROUTE[k + 1].stage : ROUTE_END);
    if (row.scene != NO_SCENE) {
      EXPECT_EQ(StageAfterSkip(row.scene), row.next);
    }
  }
  // The links the original game's tables give stay: the hall's two exits,
  // 1 to 2, 3 to 4, 6 to 7, the prologue to stage 1, the glade's scene to
  // 3 and the waking scene to 5, and the boss's stage starts its
  // introduction.
  const struct { int from, to; } original[] = {{0, 1}, {1, 2}, {3, 4}, {6, 7}};
  for (const auto& link : original) EXPECT_EQ(ExitDestination(link.from), link.to);
  EXPECT_EQ(StageAfterSkip(0), 1);
  EXPECT_EQ(StageAfterSkip(1), 3);
  EXPECT_EQ(StageAfterSkip(3), 5);
  EXPECT_EQ(stageStarts[8].startsEvent, 0);
  EXPECT_EQ(stageStarts[7].startsEvent, 15);
  // The other events do not lead on and cannot be skipped.
  for (int event : {-1, 2, 6, 14, 15, 16, 17, 18, 19, 28}) EXPECT_FALSE(IsSkippableEvent(event));
}

TEST_F(JourneyRoute, TheScenesStandOnTheirStagesClearOfTheSigns) {
  const struct {
    int event, stage;
  } scenes[] = {{17, 2}, {1, 9}, {6, 3}, {2, 4}, {19, 4}, {18, 11}, {14, 7}};
  for (const auto& s : scenes) {
    SCOPED_TRACE("event " + std::to_string(s.event));
    std::vector<const ObjectPlacement*> found;
    for (int i = 0; i < objectPlacementCount; ++i)
      if (objectPlacements[i].type == TRIGGER && objectPlacements[i].variant == 0 &&
          int(objectPlacements[i].param2) == s.event)
        found.push_back(&objectPlacements[i]);
    ASSERT_EQ(found.size(), 1u);
    const ObjectPlacement& t = *found[0];
    EXPECT_EQ(t.stage, s.stage);
    // The player touching the trigger must be out of every sign's reach
    // (its size, the player's radius of 20 and the 20 that closes it).
    for (int i = 0; i < signPlacementCount; ++i) {
      const SignPlacement& sign = signPlacements[i];
      if (sign.stage != t.stage) continue;
      const float apart = std::hypot(sign.triggerX - t.x, sign.triggerY - t.y);
      EXPECT_GT(apart, t.param1 + float(sign.size) + 80.0f) << "sign " << sign.message;
    }
  }
}

// The choice of what to do with a rolled enemy is asked only where one lies
// at hand: beside the trigger of the narration that asks it and beside every
// sign that shows it.
TEST_F(JourneyRoute, TheChoiceAboutARolledEnemyComesWithOneAtHand) {
  constexpr int CHOICE_ENTRY = 14;
  constexpr float AT_HAND = 240.0f;
  struct Place {
    int stage;
    float x, y;
  };
  std::vector<Place> asked;
  for (int i = 0; i < objectPlacementCount; ++i) {
    const ObjectPlacement& p = objectPlacements[i];
    if (p.type == TRIGGER && p.variant == 0 && int(p.param2) == 19)
      asked.push_back({p.stage, p.x, p.y});
  }
  for (int i = 0; i < signPlacementCount; ++i)
    if (signPlacements[i].message == CHOICE_ENTRY)
      asked.push_back(
          {signPlacements[i].stage, signPlacements[i].boardX, signPlacements[i].boardY});
  ASSERT_GE(asked.size(), 2u);
  for (const Place& a : asked) {
    SCOPED_TRACE("stage " + std::to_string(a.stage) + " at " + std::to_string(int(a.x)) + ", " +
                 std::to_string(int(a.y)));
    bool near = false;
    for (int i = 0; i < objectPlacementCount; ++i) {
      const ObjectPlacement& b = objectPlacements[i];
      if (b.stage == a.stage && b.type == CAPTURED_BALL &&
          std::hypot(b.x - a.x, b.y - a.y) <= AT_HAND)
        near = true;
    }
    EXPECT_TRUE(near) << "no rolled enemy within " << AT_HAND << " pixels";
  }
}

}  // namespace
