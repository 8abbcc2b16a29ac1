// The companion in real play: stranded far from the player she panics and
// loses hearts; a hug calms her; losing every heart ends the game, and the
// continue menu brings the stage back with her hearts full.
#include "frame/fade.h"
#include "scenarios/scenario_fixture.h"

namespace {

// Stage 3, entered straight from start-up: the companion starts 30 pixels
// left of the player on open floor with no enemy about.
class CompanionScenario : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Launch(3);
    ASSERT_NE(gs.companionIndex, -1);
  }
  // The player is suddenly 700 pixels away along the corridor of signs,
  // far beyond her footprints.
  static void LeaveHer() { PutPlayer(Companion().x + 700.0f, Companion().y, 2); }

  bool Panicking() { return Companion().action == 2 && Companion().spawnTag == 2; }
};

TEST_F(CompanionScenario, SheFollowsThePlayerAlongTheTrail) {
  Keys({KEY_RIGHT});
  Frames(150);
  EXPECT_GT(Companion().x, Player().x - 200.0f) << "she was left behind";
  EXPECT_GT(Companion().x, 8490.0f + 300.0f);
  EXPECT_EQ(Companion().spawnTag, 0);
  EXPECT_EQ(Companion().action, 0);
}

TEST_F(CompanionScenario, StrandedSheAPanicsAndAHugCalmsHer) {
  LeaveHer();
  ASSERT_TRUE(RunUntil([] { return Companion().spawnTag == 1; }, 5)) << "not stranded";
  ASSERT_TRUE(RunUntil([&] { return Panicking(); }, 400)) << "the anxiety meter never filled";
  EXPECT_EQ(Companion().workF, 100);
  EXPECT_EQ(Companion().guard, 2);

  // The player walks back to her; on reaching her (well after the hug
  // window opened) the hug starts.
  const float cx = Companion().x, cy = Companion().y;
  ASSERT_TRUE(WalkUntil(
      cx, cy, [] { return Player().action == 6; }, 400))
      << "no hug";
  EXPECT_LT(Distance(Player(), Companion()), 47.0f);
  EXPECT_EQ(Companion().action, 6);
  EXPECT_LT(Companion().hp, 10) << "she lost hearts while panicking";
  const int heartsAtHug = Companion().hp;

  // The hug pose ends after 84 frames; she follows again, calm and blinking.
  ASSERT_TRUE(RunUntil([] { return Player().action == 0; }, 100));
  EXPECT_EQ(Companion().action, 0);
  EXPECT_EQ(Companion().spawnTag, 0);
  EXPECT_EQ(Companion().workF, 0);
  EXPECT_EQ(Companion().guard, 1);
  Frames(70);
  EXPECT_EQ(Companion().hp, heartsAtHug) << "no more hearts lost after the hug";
  EXPECT_NE(Companion().action, 2);
}

TEST_F(CompanionScenario, HerCollapseEndsTheGameAndContinueRestartsTheStage) {
  // Nobody comes for her: she panics and loses a heart every 70 frames.
  LeaveHer();
  ASSERT_TRUE(RunUntil([] { return Companion().hp <= 0; }, 1200));
  Frames(1);  // her collapse starts on her next update
  EXPECT_EQ(Player().action, 9);
  EXPECT_EQ(gs.sceneState, SCENE_PLAY);
  ASSERT_TRUE(RunUntil([] { return gs.sceneState == SCENE_GAME_OVER; }, 60))
      << "no game over after her collapse";
  EXPECT_EQ(Companion().frame, 38);

  // The screen darkens, then the continue menu takes the confirm button.
  ASSERT_TRUE(RunUntil([] { return gs.fadeLevel >= 200; }, 60));
  Frames(1);
  Tap(KEY_Z);
  ASSERT_TRUE(RunUntil([] { return gs.sceneState == SCENE_PLAY; }, 200))
      << "continue did not restart the stage";
  EXPECT_EQ(gs.stageNumber, 3);
  Frames(2);
  ASSERT_NE(gs.companionIndex, -1);
  EXPECT_EQ(Companion().hp, 10);
  EXPECT_EQ(Companion().action, 0);
  EXPECT_EQ(Player().hp, 0);
  EXPECT_EQ(Player().action, 0);

  // And play goes on: the player walks once the fade-in is over.
  ASSERT_TRUE(RunUntil([] { return gs.fadeDirection == FADE_IDLE; }, 300));
  const float x = Player().x;
  Keys({KEY_RIGHT});
  Frames(10);
  EXPECT_GT(Player().x, x + 20.0f);
}

}  // namespace
