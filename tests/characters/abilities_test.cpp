/*
 * Plays the player's reflect and attract abilities frame by frame and checks the objects they
 * create in the global state gs. Controls stands for one frame of both buttons, while other tests
 * call the update of a player, field, tornado or ball directly. A newly made object is found
 * through gs.objectHighIndex, which has to be read before anything else is spawned. BallAimTest
 * adds a captured ball and two targets to check where a throw would go.
 */
#include <cmath>

#include "ability_fixture.h"
#include "characters/abilities.h"
#include "characters/behaviours.h"
#include "objects/geometry.h"

namespace {

class AbilitiesTest : public AbilityFixture {
 protected:
  int player = -1;
  ObjectRecord& P() { return gs.objects[player]; }

  void SetUp() override {
    AbilityFixture::SetUp();
    player = PlacePlayer(400.0f, 400.0f);
    P().angle = -90.0f;
  }
  // One player frame of the two controls, with reflect/attract held or not.
  void Controls(bool reflect, bool attract) {
    // The counter holds the number of frames the button has been down: 1 on the frame of the
    // press, more while held, 0 once released.
    gs.actionHeld[ACTION_REFLECT] = reflect ? gs.actionHeld[ACTION_REFLECT] + 1 : 0;
    gs.actionHeld[ACTION_ATTRACT] = attract ? gs.actionHeld[ACTION_ATTRACT] + 1 : 0;
    AttractControl(player);
    ReflectControl(player);
  }
  // Variant 1 is the field itself; variant 2 is the flash that comes with it.
  int Fields() { return CountObjects(OFFSET_FIELD, 1); }
};

TEST_F(AbilitiesTest, OneFieldPerPress) {
  gs.stageNumber = 1;
  // The counter runs from 1 to 5 while the action is cleared each time, so what limits the player
  // to one field is the press, not the pose.
  for (int i = 0; i < 5; ++i) {
    Controls(true, false);
    P().action = 0;  // the pose ended; the button is still held
  }
  EXPECT_EQ(Fields(), 1);
  EXPECT_EQ(CountObjects(OFFSET_FIELD, 2), 2) << "and its two flashes";
  // The release sets the counter back to 0, so the next call counts as a new press.
  Controls(false, false);
  Controls(true, false);
  EXPECT_EQ(Fields(), 2);
  EXPECT_EQ(P().action, PLAYER_REFLECTING);
}

TEST_F(AbilitiesTest, BlockedPressIsKeptUntilTheBlockEnds) {
  gs.stageNumber = 1;
  // The press falls in the blocked time and the counter stands at 3 when the block ends, so a
  // check for a count of exactly 1 would lose it.
  P().action = 5;  // knocked back
  Controls(true, false);
  Controls(true, false);
  EXPECT_EQ(Fields(), 0);
  P().action = 0;
  Controls(true, false);
  EXPECT_EQ(Fields(), 1);
}

TEST_F(AbilitiesTest, AbilitiesUnlockByStage) {
  struct Case {
    int stage;
    bool reflect, attract;
  } cases[] = {{0, false, false}, {1, true, false}, {2, true, true}};
  for (const Case& c : cases) {
    // Starts each stage from a fresh state, as objects of the previous case would be counted too.
    SetUp();
    gs.stageNumber = c.stage;
    Controls(false, true);
    EXPECT_EQ(CountObjects(TORNADO, 0), c.attract ? 1 : 0) << c.stage;
    // Ends the attract action, which could otherwise keep the reflect from starting.
    P().action = 0;
    Controls(true, false);
    EXPECT_EQ(Fields(), c.reflect ? 1 : 0) << c.stage;
  }
}

TEST_F(AbilitiesTest, ReflectEndsTheTornadoUntilAttractIsPressedAgain) {
  gs.stageNumber = 2;
  Controls(false, true);
  ASSERT_EQ(P().action, PLAYER_ATTRACTING);
  // The tornado is the latest object here; the field made below would take its place as the
  // latest.
  int tornado = gs.objectHighIndex;
  UpdateTornado(tornado);  // initialises
  Controls(true, true);
  EXPECT_EQ(P().attractState, 2);
  EXPECT_EQ(P().auxFlag6, 1) << "held objects stay held while the field lives";
  UpdateTornado(tornado);
  EXPECT_EQ(gs.objects[tornado].type, -1) << "its owner left the attract action";
  EXPECT_EQ(gs.tornadoIndex, -1);
  P().action = 0;
  P().workE = -1;
  // Attract was never released, so its counter goes on from 3 to 5 and no new press is seen.
  for (int i = 0; i < 3; ++i) Controls(false, true);
  EXPECT_EQ(CountObjects(TORNADO, 0), 0) << "cancelled until released";
  Controls(false, false);
  Controls(false, true);
  EXPECT_EQ(CountObjects(TORNADO, 0), 1);
}

TEST_F(AbilitiesTest, AimTurnsAtMostOneAndAHalfDegreesAlongTheShorterArc) {
  gs.stageNumber = 2;
  Controls(false, true);  // tornado out
  P().angle = -170.0f;
  gs.actionHeld[ACTION_RIGHT] = 1;  // wants 180: 10 degrees across the seam
  Controls(false, true);
  EXPECT_FLOAT_EQ(P().angle, -171.5f);
  // The turn from -170 to 180 is 10 degrees. The first frame gives -171.5 and five of these give
  // -179; the sixth has one degree left and stops on the heading instead of passing it.
  for (int i = 0; i < 6; ++i) Controls(false, true);
  EXPECT_FLOAT_EQ(P().angle, 180.0f) << "wrapped across -180";
  Controls(false, true);
  EXPECT_FLOAT_EQ(P().angle, 180.0f) << "stays on the wanted heading";
}

// The whole player update, not the attract control alone: walking must not
// set the facing while the tornado is out, or the aim jumps in one frame.
TEST_F(AbilitiesTest, AttractingPlayerSweepsItsAimOverAHalfTurn) {
  gs.stageNumber = 2;
  for (int i = 0; i < 4; ++i) P().diagonalTimer[i] = P().pressTimer[i] = -1;
  P().dir = 0;
  P().angle = -90.0f;  // facing down
  gs.actionHeld[ACTION_ATTRACT] = 1;
  UpdatePlayer(player);
  ASSERT_EQ(P().action, PLAYER_ATTRACTING);
  float previous = P().angle;
  ASSERT_EQ(previous, -90.0f);
  int frames = 0;
  for (; frames < 200 && P().angle != 90.0f; ++frames) {
    // The counters are raised by hand because UpdatePlayer is called directly instead of through
    // Controls.
    gs.actionHeld[ACTION_ATTRACT] += 1;
    gs.actionHeld[ACTION_UP] += 1;  // wants 90: half a turn away
    UpdatePlayer(player);
    // A plain difference is enough, as the sweep from -90 to 90 runs through 0 and does not cross
    // the seam at 180. The small extra allows for float rounding.
    ASSERT_LE(std::fabs(P().angle - previous), 1.5f + 1e-4f) << "frame " << frames;
    EXPECT_EQ(P().dir, DegreesToDir(P().angle)) << "frame " << frames;
    EXPECT_EQ(P().vx, 0.0f);
    EXPECT_EQ(P().vy, 0.0f);
    previous = P().angle;
  }
  // 180 degrees at 1.5 a frame take 120 frames.
  EXPECT_EQ(frames, 120);
}

TEST_F(AbilitiesTest, ReflectFieldTouchesOnlyItsFirstTenFrames) {
  SpawnObject(OFFSET_FIELD, 1, 400.0f, 400.0f, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f, player, -1, 0.0f);
  int f = gs.objectHighIndex;
  // The first update only sets the field up, so the frames are counted from the next one.
  UpdateOffsetField(f);
  EXPECT_EQ(gs.objects[f].radius, REFLECT_FIELD_RADIUS);
  int frames = 0;
  // The limit of 100 ends the loop if the field is never removed.
  while (gs.objects[f].type == OFFSET_FIELD && frames < 100) {
    // Read before the update, as this is the radius that other objects would meet during the
    // frame.
    bool touching = gs.objects[f].radius > 0;
    UpdateOffsetField(f);
    bool alive = gs.objects[f].type == OFFSET_FIELD;
    if (alive && frames < 10) {
      EXPECT_TRUE(touching) << frames;
    } else if (alive) {
      EXPECT_EQ(gs.objects[f].radius, -1) << frames;
    }
    ++frames;
  }
  EXPECT_EQ(frames, 27) << "removed once its age is past 25";
}

TEST_F(AbilitiesTest, TornadoGrowsNinePixelsAFrameToFullReach) {
  gs.stageNumber = 2;
  Controls(false, true);
  int t = gs.objectHighIndex;
  UpdateTornado(t);
  EXPECT_EQ(gs.tornadoIndex, t);
  UpdateTornado(t);
  EXPECT_EQ(gs.objects[t].radius, 9) << "the reach is truncated every frame";
  for (int i = 0; i < 30; ++i) UpdateTornado(t);
  // 9 from the update above and thirty more steps of 9 make 279; one further step arrives at the
  // full reach.
  EXPECT_EQ(gs.objects[t].radius, 279);
  UpdateTornado(t);
  EXPECT_EQ(gs.objects[t].radius, TORNADO_REACH);
  EXPECT_FLOAT_EQ(gs.objects[t].scale, 1.0f);
  // Drawn ahead of the player along the heading (-90 points down).
  EXPECT_NEAR(gs.objects[t].drawY, 400.0f + 128.0f, 0.01f);
}

TEST_F(AbilitiesTest, CaptureNeedsThirtyHeldFrames) {
  SpawnObject(ANT, 1, 300.0f, 300.0f, 0, -1, 0.0f, 0.0f, 0.0f, 0.0f, -1, -1, 0.0f);
  int ant = gs.objectHighIndex;
  gs.objects[ant].age = 10;
  gs.objects[ant].hp = 3;
  // One step short of the limit, the ant must be untouched: no ball and full health.
  for (int i = 0; i < CAPTURE_FRAMES - 1; ++i) CaptureStep(ant);
  EXPECT_EQ(CountObjects(CAPTURED_BALL, ANT), 0);
  EXPECT_EQ(gs.objects[ant].hp, 3);
  CaptureStep(ant);
  EXPECT_EQ(CountObjects(CAPTURED_BALL, ANT), 1);
  // The captured ant is left to die through its health, with the explosion turned off because the
  // ball takes its place.
  EXPECT_EQ(gs.objects[ant].hp, 0);
  EXPECT_EQ(gs.objects[ant].explodeOnDeath, 0);
  EXPECT_EQ(gs.objects[gs.objectHighIndex].param1, 1.0f) << "keeps the enemy's variant";
  // Another step on the ant already captured must not make a second ball.
  CaptureStep(ant);
  EXPECT_EQ(CountObjects(CAPTURED_BALL, ANT), 1) << "one ball per capture";
}

// A ball at the origin with the player 50 pixels to its right; one target
// in line behind the ball and a nearer one off the line.
class BallAimTest : public AbilitiesTest {
 protected:
  int ball = -1, inLine = -1, offLine = -1;
  int Target(float x, float y) {
    SpawnObject(ANT, 0, x, y, 0, -1, 0.0f, 0.0f, 0.0f, 0.0f, -1, -1, 0.0f);
    ObjectRecord& o = gs.objects[gs.objectHighIndex];
    // Set by hand, as no update of the ants runs in these tests.
    o.age = 1;
    o.auxInt10 = 2;
    o.radius = 20;
    return gs.objectHighIndex;
  }
  void SetUp() override {
    AbilitiesTest::SetUp();
    // The half pixel puts the player's heading just above 0 and the target's just below 360. Their
    // plain difference is about 359.2 degrees although they are only 0.8 apart, so the cone test
    // has to wrap.
    P().x = 50.0f;
    P().y = 0.5f;
    SpawnObject(CAPTURED_BALL, ANT, 0.0f, 0.0f, 0, -1, 0.0f, 0.0f, 0.0f, 0.0f, -1, -1, 0.0f);
    ball = gs.objectHighIndex;
    // The ball has its first update while there are no targets yet.
    UpdateCapturedBall(ball);
    inLine = Target(-300.0f, 1.0f);  // headings 0.6 and 359.8 degrees: across the seam
    offLine = Target(0.0f, -200.0f);
  }
  // Direction the ball would fly: opposite to the aim result.
  float ThrowTowardX(bool useCone) {
    // Half a turn is added because the aim result points away from the target. The cosine is then
    // near -1 for a throw to the left, at the target in line, and near 0 for one straight up, at
    // the other.
    float a = AimBall(ball, player, useCone) + 3.14159265f;
    return std::cos(a);
  }
};

TEST_F(BallAimTest, NearThePlayerOnlyTargetsInTheConeCount) {
  float dx = ThrowTowardX(true);
  EXPECT_EQ(gs.objects[ball].param3, 1.0f);
  EXPECT_EQ(gs.objects[ball].param2, 1.0f);
  EXPECT_LT(dx, -0.99f) << "thrown at the target in line, not the nearer one";
}

TEST_F(BallAimTest, WithoutConeOrWithAttractHeldTheNearestCounts) {
  // The target off the line is 200 pixels away and the one in line about 300, so the nearer one is
  // chosen.
  EXPECT_NEAR(ThrowTowardX(false), 0.0f, 0.01f);
  // Holding attract turns the cone off even when the caller asks for it.
  gs.actionHeld[ACTION_ATTRACT] = 5;
  EXPECT_NEAR(ThrowTowardX(true), 0.0f, 0.01f);
}

TEST_F(BallAimTest, NoTargetInRangeFliesStraightAwayFromThePlayer) {
  // At 700 and 650 pixels both targets are out of range.
  gs.objects[inLine].x = -700.0f;
  gs.objects[offLine].y = -650.0f;
  EXPECT_LT(ThrowTowardX(true), -0.99f);
  // The throw goes left just as it does at the target in line, so param2 is what shows that no
  // target was found.
  EXPECT_EQ(gs.objects[ball].param2, 0.0f);
}

TEST_F(BallAimTest, FlyingBallIsRemovedFarBeyondTheScreen) {
  ObjectRecord& b = gs.objects[ball];
  b.reflected = 1;
  b.vx = 20.0f;
  // The ball starts at 1482 and moves 20 a frame: 1502 is still within the limit of 1512, and 1522
  // is past it.
  b.x = 512.0f + 1000.0f - 30.0f;
  UpdateCapturedBall(ball);
  EXPECT_EQ(b.type, CAPTURED_BALL);
  UpdateCapturedBall(ball);
  EXPECT_EQ(b.type, -1);
}

}  // namespace
