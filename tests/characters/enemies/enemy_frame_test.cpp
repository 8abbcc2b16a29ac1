// The frame every enemy shares: start-up delay, reach, release from the
// tornado, the fling, and death.
#include "characters/enemies.h"
#include "characters/enemies/enemy_fixture.h"

namespace {

using EnemyFrame = EnemyFixture;

// Uses Spawn and not SpawnReady, so the first update is still to come. A delay of 80 holds the
// enemy at age -1 for 80 frames, and the 81st sets its health.
TEST_F(EnemyFrame, SpawnDelayHoldsTheEnemyBack) {
  Place(PLAYER, 100.0f, 100.0f);
  const int ant = Spawn(ANT, 0, 1000.0f, 1000.0f);
  gs.objects[ant].spawnDelay = 80.0f;
  Frames(80);
  EXPECT_EQ(gs.objects[ant].age, -1);
  EXPECT_EQ(CountObjects(ENEMY_ATTACK), 0);
  Frame();
  EXPECT_EQ(gs.objects[ant].age, 0);
  EXPECT_EQ(gs.objects[ant].hp, 16);
  EXPECT_EQ(gs.objects[ant].hpMax, 16);
}

// The distance is 100 and the target's radius 20, so a range of 81 reaches (101) and 80 does not
// (exactly 100). Adding the ant's own radius of 40 would make the second case true. An index of -1
// or past the pool must give false.
TEST_F(EnemyFrame, WithinReachCountsOnlyTheTargetsRadius) {
  const int player = Place(PLAYER, 0.0f, 0.0f);
  const int ant = SpawnReady(ANT, 0, 100.0f, 0.0f);  // radius 40
  struct Case {
    int target;
    float range;
    bool expected;
  } cases[] = {
      {player, 81.0f, true},   // 100 < 20 + 81
      {player, 80.0f, false},  // strictly below
      {-1, 1000.0f, false},
      {OBJECT_CAPACITY + 5, 1000.0f, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WithinReach(c.target, ant, c.range), c.expected) << c.target << " " << c.range;
}

// One frame with nothing holding the ant must undo what the tornado did to it: spin, capture count
// and enlarged scale.
TEST_F(EnemyFrame, ReleasedFromTheTornadoLosesSpinAndCaptureCount) {
  Place(PLAYER, 5000.0f, 5000.0f);
  const int ant = SpawnReady(ANT, 0, 100.0f, 100.0f);
  ObjectRecord& e = gs.objects[ant];
  e.held = 1;  // held last frame, nothing holds it now
  e.rotation = 2.0f;
  e.captureTimer = 12.0f;
  e.scale = 1.4f;
  Frame();
  EXPECT_EQ(e.rotation, 0.0f);
  EXPECT_EQ(e.captureTimer, 0.0f);
  EXPECT_EQ(e.scale, 1.0f);
}

TEST_F(EnemyFrame, FlingOverridesTheBehaviourForItsFramesThenStops) {
  Place(PLAYER, 5000.0f, 5000.0f);
  const int ball = SpawnReady(BALL_ENEMY, 0, 100.0f, 100.0f);
  ObjectRecord& e = gs.objects[ball];
  e.launched = 1;
  e.launchFrames = 10;
  e.launchVX = 6.0f;
  e.launchVY = -2.0f;
  // The first of these frames sets the velocity and the other nine move the ball, so it covers 9 *
  // 6 = 54 pixels.
  Frames(10);
  EXPECT_EQ(e.vx, 6.0f);
  EXPECT_EQ(e.reflected, 1);
  EXPECT_NEAR(e.x, 100.0f + 9 * 6.0f, 1e-3);  // velocity applies from the next frame
  Frame();
  EXPECT_EQ(e.launched, 0);
  EXPECT_EQ(e.reflected, 0);
  EXPECT_EQ(e.vx, 0.0f);
  // Read after the frame that ends the fling, so a last step would already be in it; from here the
  // ball must not drift.
  const float x = e.x;
  Frame();
  Frame();
  EXPECT_NEAR(e.x, x, 1e-3);
}

TEST_F(EnemyFrame, DeathExplodesUnlessCaptured) {
  Place(PLAYER, 5000.0f, 5000.0f);
  for (int explode : {1, 0}) {
    const int ant = SpawnReady(ANT, 0, 300.0f, 300.0f);
    gs.objects[ant].explodeOnDeath = static_cast<uint8_t>(explode);
    gs.objects[ant].hp = 0;
    // Reset on each pass, so a shake left by the first death cannot pass for one from the second.
    gs.shakeMode = -1;
    Frame();
    EXPECT_EQ(gs.objects[ant].type, -1) << explode;
    EXPECT_EQ(CountObjects(EXPLOSION), explode) << explode;
    EXPECT_EQ(gs.shakeMode, explode ? 2 : -1) << explode;
    const int boom = FindObject(EXPLOSION);
    // The explosion is not updated by this fixture and would stay in the pool, so it is removed
    // before the second pass counts again.
    if (boom >= 0) ResetObject(boom);
  }
}

TEST_F(EnemyFrame, EnemyInAFreshSlotStillExplodes) {
  // A never-used slot is all zero; the enemy must not inherit a silent death.
  Place(PLAYER, 5000.0f, 5000.0f);
  // The explode flag is not set by hand here, so it has to come from spawning or the first update.
  const int shooter = SpawnReady(SHOOTER, 0, 300.0f, 300.0f);
  gs.objects[shooter].hp = 0;
  Frame();
  EXPECT_EQ(CountObjects(EXPLOSION), 1);
}

TEST_F(EnemyFrame, NoItemDropsBeforeStageFour) {
  Place(PLAYER, 5000.0f, 5000.0f);
  for (int stage : {0, 3}) {
    gs.stageNumber = stage;
    for (int k = 0; k < 60; ++k) {
      const int ant = SpawnReady(ANT, 0, 300.0f, 300.0f);
      gs.objects[ant].hp = 0;
      Frame();
    }
    EXPECT_EQ(CountObjects(ITEM), 0) << stage;
  }
  gs.stageNumber = 4;
  // At about one drop in nine, 60 kills without an item have a chance of (8/9)^60, less than one
  // in a thousand, and the fixture's fixed seed keeps the run repeatable.
  for (int k = 0; k < 60; ++k) {
    const int ant = SpawnReady(ANT, 0, 300.0f, 300.0f);
    gs.objects[ant].hp = 0;
    Frame();
  }
  EXPECT_GT(CountObjects(ITEM), 0);  // about one kill in nine drops
}

// One drop in nine makes about 44 items from 400 calls, well inside the limits of 10 and 80.
// Variant 6 is the heart, and an item records the enemy type that dropped it.
TEST_F(EnemyFrame, DropItemGivesHeartsOnlyWithACompanion) {
  for (bool companion : {false, true}) {
    Fresh();
    if (companion) Place(COMPANION, 0.0f, 0.0f);
    for (int k = 0; k < 400; ++k) DropItem(10.0f, 10.0f, ANT);
    const int items = CountObjects(ITEM);
    EXPECT_GT(items, 10);
    EXPECT_LT(items, 80);
    EXPECT_EQ(CountObjects(ITEM, 6) > 0, companion);
    EXPECT_EQ(gs.objects[FindObject(ITEM)].ownerType, ANT);
  }
}

// The second argument is the flash counter: 0 gives the overlay look and 1 the plain one. No frame
// runs between the calls, so the values read are the ones the flash itself wrote.
TEST_F(EnemyFrame, WindUpFlashAlternatesOverlayAndPlainLook) {
  const int ant = SpawnReady(ANT, 0, 0.0f, 0.0f);
  const ObjectRecord& e = gs.objects[ant];
  WindUpFlash(ant, 0);
  EXPECT_EQ(e.drawMode, 1);
  EXPECT_EQ(e.tintG, 155);
  WindUpFlash(ant, 1);
  EXPECT_EQ(e.drawMode, 0);
  EXPECT_EQ(e.tintB, 250);
  WindUpFlash(-1, 0);  // no enemy: nothing happens
}

}  // namespace
