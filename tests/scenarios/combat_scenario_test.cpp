// The player's two abilities in real play: a shot thrown back at the
// shooter that fired it, and an ant rolled into a ball by the tornado and
// thrown into another enemy.
#include "scenarios/scenario_fixture.h"

namespace {

// The nearest live enemy shot to the player, -1 for none.
int NearestEnemyShot() {
  int best = -1;
  float bestDistance = 1e9f;
  for (int i = 0; i <= gs.objectHighIndex; ++i) {
    const ObjectRecord& o = gs.objects[i];
    if (o.type != ENEMY_ATTACK || o.variant != 5 || o.age < 0 || o.ownerType == PLAYER) continue;
    const float d =
        std::hypot(o.x - gs.objects[gs.playerIndex].x, o.y - gs.objects[gs.playerIndex].y);
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

using CombatScenario = ScenarioTest;

TEST_F(CombatScenario, ReflectedShotKillsTheShooterThatFiredIt) {
  Launch(1);
  // Stage 1's last shooter stands at (5560, 14920) facing left; the player
  // comes within its reach, 400 pixels to its left, facing it.
  int shooter = -1;
  for (int i = 0; i <= gs.objectHighIndex; ++i)
    if (Obj(i).type == SHOOTER && Obj(i).x == 5560.0f) shooter = i;
  ASSERT_NE(shooter, -1);
  PutPlayer(5160.0f, 14920.0f, 2);
  Keys({KEY_RIGHT});
  Frames(1);
  Keys({});

  // Wait for the first shot to come close, then raise the field.
  ASSERT_TRUE(RunUntil(
      [] {
        const int s = NearestEnemyShot();
        return s != -1 && Distance(Obj(s), Player()) < 110.0f;
      },
      400));
  const int shot = NearestEnemyShot();
  EXPECT_EQ(Obj(shot).ownerIndex, shooter);
  Tap(KEY_Z);
  ASSERT_TRUE(RunUntil([&] { return Obj(shot).reflected == 1; }, 12))
      << "the field never threw the shot back";
  EXPECT_EQ(Obj(shot).ownerType, PLAYER);
  EXPECT_EQ(Obj(shot).damage, 4);
  EXPECT_GT(Obj(shot).vx, 15.0f) << "thrown straight back toward the shooter";

  // The shot flies back and kills the shooter; the player was never hit.
  ASSERT_TRUE(RunUntil([&] { return Obj(shooter).type != SHOOTER || Obj(shooter).hp <= 0; }, 60));
  EXPECT_EQ(Player().hp, 0);
}

TEST_F(CombatScenario, TornadoRollsAnAntIntoABallThatIsThrownIntoAnotherEnemy) {
  Launch(2);
  // Stage 2 opens with the dimmed narration, whose trigger is at the start:
  // this fight does not wait for it.
  gs.eventActive = 0;
  gs.eventId = -1;
  // A quiet corner of stage 2, well away from its own balls and shuttlers:
  // one ant ahead of the player (inside the tornado's reach) and one below,
  // outside the tornado's fan.
  PutPlayer(600.0f, 13360.0f, 2);
  const int ant = Place(ANT, 0, 800.0f, 13360.0f, 6);
  const int target = Place(ANT, 0, 600.0f, 13660.0f, 4);
  Frames(1);
  ASSERT_EQ(Obj(ant).type, ANT);
  ASSERT_EQ(Obj(target).type, ANT);

  Keys({KEY_X});
  ASSERT_TRUE(RunUntil([] { return gs.tornadoIndex != -1; }, 3));
  // Stage 2 has balls of its own; this one is where the ant was.
  int ball = -1;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (int i = 0; i <= gs.objectHighIndex; ++i)
          if (Obj(i).type == CAPTURED_BALL && Obj(i).variant == ANT &&
              std::abs(Obj(i).y - 13360.0f) < 20.0f)
            ball = i;
        return ball != -1;
      },
      80))
      << "the ant was not captured after 30 held frames";
  EXPECT_NE(Obj(ant).type, ANT) << "the captured ant is gone";

  // The tornado pulls the ball in front of the player; reflect throws it.
  ASSERT_TRUE(RunUntil(
      [&] { return Distance(Obj(ball), Player()) < 90.0f && Obj(ball).action == 1; }, 200));
  Keys({KEY_X, KEY_Z});
  ASSERT_TRUE(RunUntil([&] { return Obj(ball).reflected == 1; }, 12)) << "the ball was not thrown";
  Keys({});
  EXPECT_GT(Obj(ball).vy, 15.0f) << "aimed at the ant below, the only enemy near";

  ASSERT_TRUE(RunUntil([&] { return Obj(target).type != ANT || Obj(target).hp <= 0; }, 60))
      << "the thrown ball never struck the second ant";
}

}  // namespace
