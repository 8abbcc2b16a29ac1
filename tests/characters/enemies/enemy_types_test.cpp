// The state machines of the six ordinary enemies and the shield.
#include "characters/enemies.h"
#include "characters/enemies/enemy_fixture.h"

namespace {

using EnemyTypes = EnemyFixture;

// Frames until `pred` holds (at most `limit`), or -1.
template <typename Pred>
int FramesUntil(Pred pred, int limit) {
  // The frame runs before the test, so a result of 1 means the first new frame and `pred` is not
  // asked about the state at the call. It is evaluated exactly once per frame, which lets a
  // predicate carry expectations of its own.
  for (int n = 1; n <= limit; ++n) {
    EnemyFixture::Frame();
    if (pred()) return n;
  }
  return -1;
}

// The first two cases bracket the edge of the strike distance: at 79 px the ant enters action 3
// within one frame, at 81 px it stays in action 0.
TEST_F(EnemyTypes, AntWithoutCompanionNeverFleesAndStrikesWithinSixtyOfThePlayer) {
  struct Case {
    float gap;  // centre distance
    int action;
  } cases[] = {{20.0f + 60.0f - 1.0f, 3}, {20.0f + 60.0f + 1.0f, 0}, {300.0f, 0}};
  for (const Case& c : cases) {
    Fresh();
    Place(PLAYER, 0.0f, 0.0f);
    const int ant = SpawnReady(ANT, 0, c.gap, 0.0f);
    Frame();
    EXPECT_EQ(gs.objects[ant].action, c.action) << c.gap;
    EXPECT_EQ(gs.objects[ant].vx, 0.0f) << c.gap;  // it never flees without a companion
  }
}

TEST_F(EnemyTypes, AntStrikesAfterSixtyOneFramesOrSixteenWithTheCompanionClose) {
  struct Case {
    bool companion;
    int frames;
    float power;
  } cases[] = {{false, 61, 200.0f}, {true, 16, 200.0f}};
  for (const Case& c : cases) {
    Fresh();
    Place(PLAYER, 0.0f, 0.0f);
    // The companion 90 px from the ant: inside 80 + her radius, outside her strike reach.
    if (c.companion) Place(COMPANION, 140.0f, 0.0f);
    // At 50 px from the player the ant is well inside the 80 px of the test above, so a single
    // frame must put it in action 3.
    const int ant = SpawnReady(ANT, 0, 50.0f, 0.0f);
    Frame();
    ASSERT_EQ(gs.objects[ant].action, 3);
    // The frame that entered action 3 has already run and is not part of the 61 or 16.
    EXPECT_EQ(FramesUntil([&] { return gs.objects[ant].action == 4; }, 100), c.frames);
    // Action 4 alone spawns nothing. The blades appear on the frame after it, so an attack counted
    // here would have come a frame early.
    EXPECT_EQ(CountObjects(ENEMY_ATTACK), 0);
    Frame();  // the strike: one slash parent and its fan of nine blades
    const int parent = FindObject(ENEMY_ATTACK, 3);
    ASSERT_GE(parent, 0);
    EXPECT_EQ(gs.objects[parent].param1, c.power);
    EXPECT_EQ(CountObjects(ENEMY_ATTACK, 3), 10);
    Frame();
    EXPECT_EQ(gs.objects[ant].action, 1);
    // The 60 frames of action 1 are counted after the frame that entered it, so the ant is ready
    // again on the 60th further frame.
    EXPECT_EQ(FramesUntil([&] { return gs.objects[ant].action == 0; }, 100), 60);
  }
}

// Both ants set out in the same frame, 100 and 400 px from her, so the nearer one arrives first.
// The player stands 3000 px away to stay out of their choice.
TEST_F(EnemyTypes, PanickingCompanionIsCarriedByTheFirstAntOnly) {
  Place(PLAYER, 3000.0f, 0.0f);
  const int companion = Place(COMPANION, 0.0f, 0.0f);
  gs.objects[companion].action = 2;  // panicking
  const int near = SpawnReady(ANT, 0, 100.0f, 0.0f);
  const int far = SpawnReady(ANT, 0, 0.0f, 400.0f);
  Frame();
  EXPECT_EQ(gs.objects[near].action, 5);
  EXPECT_EQ(gs.objects[far].action, 5);
  // The result is not checked here: if nobody picks her up within 100 frames, the owner and action
  // expectations below fail instead.
  FramesUntil([&] { return gs.objects[companion].carried == 1; }, 100);
  EXPECT_EQ(gs.objects[companion].ownerIndex, near);
  EXPECT_EQ(gs.objects[near].action, 6);
  // The far ant is judged one frame after the pick-up, by when it must have dropped its action 5.
  Frame();
  EXPECT_EQ(gs.objects[far].action, 0);  // another ant has her
}

// Three shots 7 frames apart span (3 - 1) * 7 = 14 frames from first to last, two shots 10 apart
// span 10. Only the spacing is fixed, not the frame of the first shot.
TEST_F(EnemyTypes, ShooterVolleys) {
  struct Case {
    int variant;
    int shots;
    int gap;
  } cases[] = {{0, 3, 7}, {2, 2, 10}, {4, 2, 10}};
  for (const Case& c : cases) {
    Fresh();
    Place(PLAYER, 300.0f, 0.0f);  // right of a shooter facing down
    const int shooter = SpawnReady(SHOOTER, c.variant, 0.0f, 0.0f, 0);
    int firstShot = -1, lastShot = -1, shots = 0;
    for (int n = 1; n <= 150; ++n) {
      Frame();
      const int now = CountObjects(ENEMY_ATTACK, 5);
      // A shot is noticed as a rise above the highest count so far, so the earlier shots of the
      // volley must still be in flight when the next one leaves.
      if (now > shots) {
        if (firstShot < 0) firstShot = n;
        lastShot = n;
        shots = now;
      }
      // Leaving the loop comes after the count, so a shot fired in the very frame that enters
      // action 1 is still included.
      if (gs.objects[shooter].action == 1) break;
    }
    EXPECT_EQ(shots, c.shots) << c.variant;
    EXPECT_EQ(lastShot - firstShot, (c.shots - 1) * c.gap) << c.variant;
    if (c.variant == 2) {  // never turns: both shots fly straight down
      EXPECT_EQ(gs.objects[shooter].dir, 0);
      const ObjectRecord& shot = gs.objects[FindObject(ENEMY_ATTACK, 5)];
      EXPECT_NEAR(shot.vx, 0.0f, 1e-3);
      EXPECT_NEAR(shot.vy, 4.0f, 1e-3);
    } else {
      EXPECT_EQ(gs.objects[shooter].dir, 2);  // turned toward the player
    }
  }
}

TEST_F(EnemyTypes, ChargerWindsUpThenChargesFor81FramesWithABodyAttack) {
  Place(PLAYER, 200.0f, 0.0f);
  const int charger = SpawnReady(CHARGER, 0, 0.0f, 0.0f);
  Frame();
  ASSERT_EQ(gs.objects[charger].action, 2);
  // The wind-up flips to the charge once its timer passes 80.
  EXPECT_EQ(FramesUntil([&] { return gs.objects[charger].action == 4; }, 200), 82);
  // The predicate runs on every frame of the charge, so its limit on body attacks is checked
  // throughout and not just at the end.
  const int charge = FramesUntil(
      [&] {
        EXPECT_LE(CountObjects(ENEMY_ATTACK, 6), 2);  // each body attack lives two frames
        return gs.objects[charger].action != 4;
      },
      200);
  EXPECT_EQ(charge, 81);
  EXPECT_EQ(gs.objects[charger].action, 1);
}

// The companion stands on the y axis and the player on the x axis, so each gap is that character's
// own distance from the ball at the origin. A companion in action 2 does not wake it at 300 px,
// yet she does not keep a player at 300 px from waking it either.
TEST_F(EnemyTypes, BallEnemyWakesForCalmCompanionOrPlayerOnly) {
  struct Case {
    int companionAction;  // -1: no companion
    float companionGap;
    float playerGap;
    bool wakes;
  } cases[] = {
      {0, 300.0f, 3000.0f, true}, {2, 300.0f, 3000.0f, false}, {-1, 0.0f, 300.0f, true},
      {2, 300.0f, 300.0f, true},  {0, 900.0f, 3000.0f, false},
  };
  for (const Case& c : cases) {
    Fresh();
    Place(PLAYER, c.playerGap, 0.0f);
    if (c.companionAction >= 0) {
      const int companion = Place(COMPANION, 0.0f, c.companionGap);
      gs.objects[companion].action = c.companionAction;
    }
    const int ball = SpawnReady(BALL_ENEMY, 0, 0.0f, 0.0f);
    Frame();
    EXPECT_EQ(gs.objects[ball].action == 2, c.wakes)
        << c.companionAction << " " << c.companionGap << " " << c.playerGap;
  }
}

TEST_F(EnemyTypes, BallEnemyRollsAfterThirtyFramesAndSleepsAgain) {
  const int player = Place(PLAYER, 300.0f, 0.0f);
  const int ball = SpawnReady(BALL_ENEMY, 0, 0.0f, 0.0f);
  Frame();
  EXPECT_EQ(FramesUntil([&] { return gs.objects[ball].action == 4; }, 100), 30);
  // Action 4 is entered without looking at the speed; the roll and its body attack are checked one
  // frame later.
  Frame();
  EXPECT_GT(gs.objects[ball].vx, 0.0f);
  EXPECT_EQ(CountObjects(ENEMY_ATTACK, 6), 1);
  // Moving the player far off ends the roll on the next frame, and falling asleep then takes 30
  // frames, as many as waking did.
  gs.objects[player].x = 5000.0f;
  Frame();
  EXPECT_EQ(gs.objects[ball].action, 1);
  EXPECT_EQ(FramesUntil([&] { return gs.objects[ball].action == 0; }, 100), 30);
}

TEST_F(EnemyTypes, ShedSuitReArmsAfter501FramesWithAFallingShield) {
  Place(PLAYER, 5000.0f, 0.0f);
  const int suit = SpawnReady(SUIT, 1, 0.0f, 0.0f);
  // This is a reference to the suit's own slot, so the writes below change the suit itself and
  // later reads see what each frame did to it.
  ObjectRecord& e = gs.objects[suit];
  EXPECT_EQ(e.hp, 1);
  // The counter strips the armour.
  e.variant = 0;
  e.action = 1;
  e.auxD = 0.0f;
  e.workI = 0;
  e.guard = 2;
  // After 500 frames nothing may have changed yet. The single frame that follows is the 501st, and
  // it must both enter action 7 and bring the shield.
  Frames(500);
  EXPECT_EQ(e.variant, 0);
  EXPECT_NE(e.action, 7);
  EXPECT_EQ(CountObjects(SHIELD), 0);
  Frame();
  EXPECT_EQ(e.action, 7);
  const int shield = FindObject(SHIELD);
  ASSERT_GE(shield, 0);
  EXPECT_EQ(gs.objects[shield].ownerIndex, suit);
  // The shield is stepped by hand after each frame. The loop stops as soon as the suit has its
  // variant back, and gives up after 60 frames so that a failure cannot hang the test.
  for (int n = 0; n < 60 && e.variant == 0; ++n) {
    Frame();
    UpdateShield(shield);
  }
  EXPECT_EQ(e.variant, 1);
  EXPECT_EQ(e.action, 1);
  Frame();
  EXPECT_EQ(e.guard, 3);
  EXPECT_LT(e.frame, 5);
  UpdateShield(shield);
  EXPECT_EQ(gs.objects[shield].type, -1);  // back on the suit
}

TEST_F(EnemyTypes, ShieldRisesThenFallsAndEndsWithoutItsSuit) {
  const int suit = SpawnReady(SUIT, 0, 0.0f, 0.0f);
  gs.objects[suit].frame = 6;
  const int shield = Spawn(SHIELD, 0, 0.0f, 0.0f, 0, 0.0f, suit);
  UpdateShield(shield);
  // y grows downwards, so the highest point is the smallest y. After 40 updates the shield must
  // have passed 100 px above its start and be lower again than its peak.
  float top = 0.0f;
  for (int n = 0; n < 40; ++n) {
    UpdateShield(shield);
    top = std::min(top, gs.objects[shield].y);
  }
  EXPECT_LT(top, -100.0f);
  EXPECT_GT(gs.objects[shield].y, top);
  // Freeing the suit's slot leaves the shield with an owner that is gone, and its next update must
  // then free the shield as well.
  ResetObject(suit);
  UpdateShield(shield);
  EXPECT_EQ(gs.objects[shield].type, -1);
}

TEST_F(EnemyTypes, ArmouredSuitDashesRestsAndSeeksAgain) {
  Place(PLAYER, 400.0f, 0.0f);  // within 550 + radii, beyond the 200 strike reach
  const int suit = SpawnReady(SUIT, 1, 0.0f, 0.0f);
  Frame();
  ASSERT_EQ(gs.objects[suit].action, 5);
  // FramesUntil gives -1 when the limit runs out, so a result above 0 says that the state was
  // reached without fixing the number of frames.
  EXPECT_GT(FramesUntil([&] { return gs.objects[suit].action == 6; }, 100), 0);
  EXPECT_GT(FramesUntil([&] { return gs.objects[suit].action != 6; }, 100), 0);
  EXPECT_GT(gs.objects[suit].x, 0.0f);  // dashed toward the player
}

TEST_F(EnemyTypes, ShuttlerMovesStraightWithABodyAttack) {
  const int shuttler = SpawnReady(SHUTTLER, 0, 0.0f, 0.0f, 2, 3.0f);  // dir 2: 180 degrees
  Frame();
  EXPECT_EQ(gs.objects[shuttler].action, 4);
  EXPECT_NEAR(gs.objects[shuttler].vx, -3.0f, 1e-3);
  EXPECT_NEAR(gs.objects[shuttler].vy, 0.0f, 1e-3);
  EXPECT_EQ(CountObjects(ENEMY_ATTACK, 6), 1);
  Frames(10);
  // The first frame only set the velocity. The ten frames after it move 3 px each, which gives -30
  // and not -33.
  EXPECT_NEAR(gs.objects[shuttler].x, -30.0f, 1e-2);
}

}  // namespace
