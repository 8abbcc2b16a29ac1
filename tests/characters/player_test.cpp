/*
 * Drives the player one update at a time with a chosen set of held actions and checks walking,
 * running, damage and poses. The fixture spawns the player at (1000, 1000) facing right and spends
 * the initialisation update with no key held. Many tests then write a state straight into the
 * record and call a single step such as WalkFromInput, DetectDoubleTap or AnimatePlayer, which
 * leaves the rest of the update out. The footprint rhythm depends on its arguments alone and is
 * tested without the fixture.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include "backends/common/media_check.h"
#include "characters/behaviours.h"
#include "characters/object_types.h"
#include "characters/player.h"
#include "characters/world_fixture.h"
#include "objects/object_pool.h"
#include "scratch_dir.h"

namespace {

class PlayerTest : public WorldTest {
 protected:
  int player = -1;

  void SetUp() override {
    WorldTest::SetUp();
    SpawnObject(PLAYER, 0, 1000, 1000, 2, -1, -1, -1, -1, -1, -1, -1, 0);
    player = gs.playerIndex;
    Hold({});
    UpdatePlayer(player);  // initialisation frame
  }
  ObjectRecord& P() { return gs.objects[player]; }

  // Gives the whole held set anew, so an action left out of the list counts as released.
  void Frame(std::initializer_list<int> actions) {
    Hold(actions);
    UpdatePlayer(player);
  }
};

struct WalkCase {
  const char* name;
  std::initializer_list<int> held;
  float vx, vy;
  int dir;
};

TEST_F(PlayerTest, WalkingTable) {
  // With k on both axes the length is sqrt(k * k + k * k) = WALK_SPEED.
  const float s = WALK_SPEED, k = WALK_SPEED / std::sqrt(2.0f);
  const WalkCase cases[] = {
      {"left+up", {ACTION_LEFT, ACTION_UP}, -k, -k, 5},
      {"left+down", {ACTION_LEFT, ACTION_DOWN}, -k, k, 7},
      {"right+up", {ACTION_RIGHT, ACTION_UP}, k, -k, 3},
      {"right+down", {ACTION_RIGHT, ACTION_DOWN}, k, k, 1},
      {"up", {ACTION_UP}, 0, -s, 4},
      {"down", {ACTION_DOWN}, 0, s, 0},
      {"left", {ACTION_LEFT}, -s, 0, 6},
      {"right", {ACTION_RIGHT}, s, 0, 2},
      {"left and right walk left", {ACTION_LEFT, ACTION_RIGHT}, -s, 0, 6},
      {"up and down walk up", {ACTION_UP, ACTION_DOWN}, 0, -s, 4},
      {"three keys: left+up wins", {ACTION_LEFT, ACTION_RIGHT, ACTION_UP}, -k, -k, 5},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one player, so velocity and speed left by the one before are reset.
    P().vx = P().vy = 0;
    P().speed = WALK_SPEED;
    Hold(c.held);
    WalkFromInput(player);
    EXPECT_FLOAT_EQ(P().vx, c.vx);
    EXPECT_FLOAT_EQ(P().vy, c.vy);
    EXPECT_EQ(P().dir, c.dir);
    EXPECT_FLOAT_EQ(P().angle, HeadingOfDir(c.dir));
    EXPECT_NEAR(std::hypot(P().vx, P().vy), s, 1e-4);  // diagonals are not faster
  }
}

TEST_F(PlayerTest, WalkingMovesThePlayerAndReleasingStops) {
  const float x0 = P().x;
  for (int i = 0; i < 3; ++i) Frame({ACTION_RIGHT});
  // The release frame still applies the velocity of the third press before clearing it. The first
  // press only sets the velocity, so three presses make three steps.
  Frame({});
  // Velocity is applied at the start of the next update: two steps moved.
  EXPECT_FLOAT_EQ(P().x, x0 + 3 * WALK_SPEED);
  EXPECT_EQ(P().vx, 0.0f);
  EXPECT_EQ(P().dir, 2);
}

// While attracting, the aim turns in AttractControl, slowly: walking leaves
// the facing and the heading as they were.
TEST_F(PlayerTest, AttractingPlayerNeitherWalksNorFacesTheHeldDirection) {
  P().action = 1;
  P().dir = 0;
  // Facing down, so a reaction to the held key would show as dir 6 and another heading.
  P().angle = -90.0f;
  Hold({ACTION_LEFT});
  WalkFromInput(player);
  EXPECT_EQ(P().vx, 0.0f);
  EXPECT_EQ(P().dir, 0);
  EXPECT_EQ(P().angle, -90.0f);
}

// Release the two keys of the up-left diagonal `gap` frames apart.
struct GraceCase {
  int gap;
  int dir;
};

TEST_F(PlayerTest, DiagonalGraceKeepsTheDiagonalForFourFrames) {
  for (GraceCase c :
       {GraceCase{1, 5}, GraceCase{2, 5}, GraceCase{4, 5}, GraceCase{5, 6}, GraceCase{8, 6}}) {
    SCOPED_TRACE(c.gap);
    for (int i = 0; i < 3; ++i) Frame({ACTION_LEFT, ACTION_UP});
    // Up to four frames of left alone still leave dir 5, the diagonal; a fifth lets the facing
    // turn to 6, left.
    for (int i = 0; i < c.gap; ++i) Frame({ACTION_LEFT});
    for (int i = 0; i < 10; ++i) Frame({});
    EXPECT_EQ(P().dir, c.dir);
  }
}

TEST_F(PlayerTest, DoubleTapStartsRunningUntilAllReleased) {
  Frame({ACTION_RIGHT});
  Frame({});
  Frame({});
  // Three frames after the first press, well inside the 20-frame window.
  Frame({ACTION_RIGHT});
  EXPECT_EQ(P().runState, 1);
  Frame({ACTION_RIGHT});
  EXPECT_FLOAT_EQ(P().speed, RUN_SPEED);
  for (int i = 0; i < 40; ++i) Frame({ACTION_RIGHT});
  EXPECT_EQ(P().runState, 1) << "running lasts while the key is held";
  Frame({ACTION_RIGHT, ACTION_UP});
  EXPECT_EQ(P().runState, 1) << "a second direction keeps running";
  Frame({});
  EXPECT_EQ(P().runState, -1);
  Frame({ACTION_RIGHT});
  EXPECT_FLOAT_EQ(P().speed, WALK_SPEED);
}

TEST_F(PlayerTest, NoRunWithoutATimelySecondTap) {
  // A press held through the whole window, then a new press.
  for (int i = 0; i < 25; ++i) Frame({ACTION_RIGHT});
  Frame({});
  Frame({ACTION_RIGHT});
  EXPECT_NE(P().runState, 1);
  // A second tap after the 20-frame window.
  for (int i = 0; i < 30; ++i) Frame({});
  // The 30 empty frames above let the earlier taps expire, so this press is a first tap. The 21
  // that follow overrun the window by one.
  Frame({ACTION_RIGHT});
  for (int i = 0; i < 21; ++i) Frame({});
  Frame({ACTION_RIGHT});
  EXPECT_NE(P().runState, 1);
  // The second tap on another direction.
  for (int i = 0; i < 30; ++i) Frame({});
  Frame({ACTION_RIGHT});
  Frame({});
  // Soon enough for a run, so only the change of direction prevents it.
  Frame({ACTION_LEFT});
  EXPECT_NE(P().runState, 1);
}

TEST_F(PlayerTest, RunningStopsWhenAttracting) {
  Frame({ACTION_DOWN});
  Frame({});
  Frame({ACTION_DOWN});
  ASSERT_EQ(P().runState, 1);
  P().action = 1;
  // Called without the rest of the update, so the end of the run comes from this step alone.
  DetectDoubleTap(player);
  EXPECT_EQ(P().runState, -1);
  EXPECT_EQ(P().stepCount, 0);
}

struct RhythmCase {
  const char* name;
  bool running, calm;
  int firstFeet[6];  // the walking frames of the first six footprints
  int feet[6];       // and which foot each is
};

TEST(PlayerFootprints, RhythmByGait) {
  const RhythmCase cases[] = {
      {"walking", false, false, {0, 10, 20, 30, 40, 50}, {1, 0, 1, 0, 1, 0}},
      {"running", true, false, {0, 6, 12, 18, 24, 30}, {1, 0, 1, 0, 1, 0}},
      {"calm", false, true, {10, 30, 50, 70, 90, 110}, {0, 0, 0, 0, 0, 0}},
  };
  for (const RhythmCase& c : cases) {
    SCOPED_TRACE(c.name);
    int n = 0;
    for (int step = 0; step < 200 && n < 6; ++step) {
      const int foot = PlayerFootprintFoot(step, c.running, c.calm);
      // A negative result means no print on this step. The calm gait prints only where walking
      // puts foot 0: at 10, 30, 50 and so on.
      if (foot < 0) continue;
      EXPECT_EQ(step, c.firstFeet[n]);
      EXPECT_EQ(foot, c.feet[n]);
      ++n;
    }
    EXPECT_EQ(n, 6);
  }
}

TEST_F(PlayerTest, StepCountAdvancesOnlyWhileMoving) {
  for (int i = 0; i < 5; ++i) Frame({});
  EXPECT_EQ(P().stepCount, 0);
  for (int i = 0; i < 12; ++i) Frame({ACTION_UP});
  EXPECT_EQ(P().stepCount, 12);
}

TEST_F(PlayerTest, KnockBackLastsSevenFrames) {
  P().action = 5;
  P().vx = 30;  // strength does not matter
  int frames = 0;
  // The bound ends the loop if the state never does, and the count then fails the check.
  while (P().action == 5 && frames < 100) {
    Frame({});
    ++frames;
  }
  EXPECT_EQ(frames, HURT_FRAMES);
  EXPECT_EQ(P().vx, 0.0f);
}

TEST_F(PlayerTest, BreakDownHealsAfter150Frames) {
  P().action = 7;
  P().workJ = 0;
  // Damage, not health: recovery brings it down to 0.
  P().hp = 16;
  P().guard = 4;
  // Right is held to show that the state ignores input; the 150th update below ends it.
  for (int i = 0; i < 149; ++i) Frame({ACTION_RIGHT});
  EXPECT_EQ(P().action, 7) << "cannot walk while broken down";
  EXPECT_EQ(P().frame, 230);
  EXPECT_FLOAT_EQ(P().x, 1000.0f);
  Frame({});
  EXPECT_EQ(P().action, 0);
  EXPECT_EQ(P().hp, 0);
  EXPECT_EQ(P().guard, 0);
}

TEST_F(PlayerTest, NegativeDamageIsClearedAndOtherObjectsIgnored) {
  P().hp = -3;
  Frame({});
  EXPECT_EQ(P().hp, 0);
  // A type-0 object of another variant is no player.
  SpawnObject(PLAYER, 1, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, 0);
  const int other = gs.objectHighIndex;
  UpdatePlayer(other);
  // Still the value from spawning, so not even the initialisation ran.
  EXPECT_EQ(gs.objects[other].age, -1);
}

TEST_F(PlayerTest, InitialisationTakesTheCarriedValues) {
  // Set before the new player's first update, which copies them into its record.
  gs.carriedPlayerDamage = 9;
  gs.carriedTrance = 300;
  SpawnObject(PLAYER, 0, 50, 60, 4, -1, -1, -1, -1, -1, -1, -1, 0);
  // Read again, because spawning a second player moved playerIndex to it. The first one stays in
  // the pool, hence two reflect fields below.
  const int p = gs.playerIndex;
  UpdatePlayer(p);
  EXPECT_EQ(gs.objects[p].hp, 9);
  EXPECT_EQ(gs.objects[p].trance, 300);
  EXPECT_EQ(gs.objects[p].radius, PLAYER_RADIUS);
  EXPECT_FLOAT_EQ(gs.objects[p].angle, 90.0f);
  EXPECT_EQ(CountObjects(OFFSET_FIELD), 2) << "each player brings its reflect field";
}

// The cell follows from emote and age. emoteAfter is -1 when the pose has ended, or another number
// when it leads into the next one: emote 3 at age 20 goes on to 4.
struct PoseCase {
  int emote, age;
  int frame;  // expected cell, -1: the standing cell
  int emoteAfter;
};

TEST_F(PlayerTest, ScriptedPoseCells) {
  const PoseCase cases[] = {
      {1, 0, 126, 1},    {1, 7, 127, 1},    {1, 20, 126, 1},    {1, 21, -1, -1},
      {2, 9, 67, 2},     {2, 25, -1, -1},   {3, 0, 116, 3},     {3, 20, 118, 4},
      {4, 5, 118, 4},    {6, 10, 69, 6},    {6, 20, 64, -1},    {7, 15, 71, 7},
      {7, 50, 64, -1},   {10, 20, 124, 11}, {13, 20, 64, -1},   {14, 13, 134, 14},
      {14, 31, 134, 15}, {16, 8, 7, 16},    {16, 9, -1, -1},    {17, 24, 132, 17},
      {17, 30, 131, 18}, {19, 20, 137, 19}, {19, 500, 136, 19}, {20, 30, 115, 20},
      {20, 31, -1, -1},  {21, 9, 121, 21},  {22, 9, -1, -1},    {23, 14, 143, 23},
      {25, 5, 143, 25},  {26, 12, 156, 26},
  };
  for (const PoseCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "emote " << c.emote << " age " << c.age);
    P().dir = 0;
    P().vx = P().vy = 0;
    P().emote = c.emote;
    P().age = c.age;
    AnimatePlayer(player);
    // The age stays as set because only the animation step runs. At age 21 the standing cell is 21
    // / 8 = 2.
    const int standing = (c.age / 8) % 7;  // facing down
    EXPECT_EQ(P().frame, c.frame < 0 ? standing : c.frame);
    EXPECT_EQ(P().emote, c.emoteAfter);
  }
}

TEST_F(PlayerTest, MirroredPoseAndPoseSounds) {
  P().emote = 8;
  P().age = 3;
  AnimatePlayer(player);
  EXPECT_EQ(P().frame, 70);
  EXPECT_EQ(P().flip, 1);

  const std::string path = ProcessScratchDir() + "ruka_yes.wav";
  WriteStandInSound(path.c_str());
  gs.seHandles[58] = LoadSound(path.c_str(), 3);  // SE_RUKA_YES
  kit.sounds.clear();
  P().emote = 1;
  // The voice belongs to age 1 of this pose, so one call gives exactly one sound.
  P().age = 1;
  AnimatePlayer(player);
  ASSERT_EQ(kit.sounds.size(), 1u);
  EXPECT_EQ(kit.sounds[0].handle, gs.seHandles[58]);
}

struct StandCase {
  int dir;
  bool calm;
  int frame;
  int flip;
};

TEST_F(PlayerTest, StandingAndWalkingCells) {
  const StandCase standing[] = {{0, false, 0, 0},   {1, false, 168, 1}, {2, false, 8, 1},
                                {5, false, 176, 0}, {4, true, 66, 0},   {3, true, 68, 1}};
  for (const StandCase& c : standing) {
    SCOPED_TRACE(c.dir);
    // The frozen flag is what selects the calm cells.
    gs.frozenFlag = c.calm ? 1 : 0;
    P().vx = P().vy = 0;
    P().emote = -1;
    P().dir = c.dir;
    P().age = 0;
    // Cleared so that the mirroring of the case before cannot pass for this one's.
    P().flip = 0;
    AnimatePlayer(player);
    EXPECT_EQ(P().frame, c.frame);
    EXPECT_EQ(P().flip, c.flip);
  }
  gs.frozenFlag = 0;
  P().dir = 6;
  P().runState = -1;
  P().stepCount = 17;  // c = 17 / 5 = 3
  AnimatePlayerWalk(player);
  EXPECT_EQ(P().frame, 32 + 3);
  EXPECT_EQ(P().flip, 0);
}

TEST_F(PlayerTest, ReflectPoseEndsAfter24Frames) {
  P().action = 2;
  P().workE = 0;
  int frames = 0;
  // workE counts through the pose and turns negative at its end, which also returns the action to
  // 0.
  while (P().workE >= 0 && frames < 100) {
    AnimatePlayer(player);
    ++frames;
  }
  EXPECT_EQ(frames, 26);
  EXPECT_EQ(P().action, 0);
  EXPECT_EQ(P().frame, 115);
}

TEST_F(PlayerTest, HugReleasesTheCompanion) {
  SpawnObject(COMPANION, 0, 990, 1000, 0, -1, -1, -1, -1, -1, -1, -1, 0);
  ObjectRecord& c = gs.objects[gs.companionIndex];
  c.age = 0;
  c.action = 2;
  P().action = 6;
  P().workJ = 0;
  // Only the player is animated, so the companion's release on the 85th call is the work of the
  // player's hug pose.
  for (int i = 0; i < 84; ++i) AnimatePlayer(player);
  EXPECT_EQ(P().action, 6);
  EXPECT_EQ(P().frame, 197);
  AnimatePlayer(player);
  EXPECT_EQ(P().action, 0);
  EXPECT_EQ(P().guard, 1);
  EXPECT_EQ(c.action, 0);
  EXPECT_EQ(c.guard, 1);
}

}  // namespace
