// The journey from a new game to the boss, link by link, in the stage
// tables: each stage leads to the next by an exit, or by a scene that a
// trigger or the stage's set-up starts and whose end builds the next stage
// (the ends are those of the scenes' skip, which their own last steps share:
// the story scenarios play them). The scenes on the way stand where the
// story puts them, clear of the signs, whose open bubble would hold a scene's
// first step.
#include <cmath>
#include <string>
#include <vector>

#include "characters/object_types.h"
#include "frontend/event_pause.h"
#include "frontend/stage_setup.h"
#include "frontend/stage_tables.h"
#include "frontend/title_menu.h"
#include "story/event_dispatch.h"
#include "story_fixture.h"

namespace {

using JourneyRoute = StoryTest;

// The stage a scene's end builds (-1 for a scene that ends in play).
int StageAfterScene(int event) {
  if (!IsSkippableEvent(event)) return -1;
  InitGameStateBlock();
  gs.stageNumber = 0;
  StartEvent(event);
  SkipEvent();
  return gs.stageNumber;
}

// The stages a stage leads to: its exits, the ends of the scenes its
// triggers start, and the end of the scene its set-up starts.
std::vector<int> NextStages(int stage) {
  std::vector<int> next;
  for (int i = 0; i < objectPlacementCount; ++i) {
    const ObjectPlacement& p = objectPlacements[i];
    if (p.stage != stage) continue;
    if (p.type == AREA_EXIT) next.push_back(int(p.param1));
    if (p.type == TRIGGER && p.variant == 0) next.push_back(StageAfterScene(int(p.param2)));
  }
  if (stageStarts[stage].startsEvent >= 0)
    next.push_back(StageAfterScene(stageStarts[stage].startsEvent));
  return next;
}

bool Contains(const std::vector<int>& v, int x) {
  for (int y : v)
    if (y == x) return true;
  return false;
}

TEST_F(JourneyRoute, EveryStageOfTheJourneyLeadsToTheNext) {
  const int journey[] = {NEW_GAME_STAGE, 1, 2, 9, 3, 4, 12, 5, 10, 11, 6, 7};
  for (size_t k = 0; k + 1 < std::size(journey); ++k) {
    SCOPED_TRACE("from stage " + std::to_string(journey[k]));
    EXPECT_TRUE(Contains(NextStages(journey[k]), journey[k + 1]))
        << "no way on to stage " << journey[k + 1];
  }
  // The links the original game's tables give stay: the hall's two exits,
  // 1 to 2, 3 to 4, 6 to 7, the prologue to stage 1, and the boss's stage
  // starts its introduction.
  EXPECT_EQ(NextStages(0), (std::vector<int>{1, 1}));
  EXPECT_TRUE(Contains(NextStages(3), 4));
  EXPECT_EQ(stageStarts[8].startsEvent, 0);
  EXPECT_EQ(StageAfterScene(0), 1);
  EXPECT_EQ(stageStarts[7].startsEvent, 15);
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
