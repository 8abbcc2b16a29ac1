// The boss's cycle: hover or wander, gather, the barrage by health,
// exhaustion with its open window, the stun, the health bar and death.
#include <cmath>
#include <set>

#include "characters/boss.h"
#include "characters/enemies/enemy_fixture.h"
#include "frame/settings.h"

namespace {

constexpr float BOSS_X = 9800.0f, BOSS_Y = 700.0f;

// The player stands 400 pixels below the boss, which has already had its first update. Tests can
// therefore overwrite fields of an initialised record to enter a state directly.
class Boss : public EnemyFixture {
 protected:
  int boss = -1;
  void SetUp() override {
    EnemyFixture::SetUp();
    Place(PLAYER, BOSS_X, BOSS_Y + 400.0f);
    gs.cameraX = BOSS_X;
    gs.cameraY = BOSS_Y;
    boss = SpawnReady(BOSS, 0, BOSS_X, BOSS_Y);
  }
  ObjectRecord& B() { return gs.objects[boss]; }
  // Steps first and compares afterwards, so the result counts from 1 and a boss already in the
  // action still gets one frame. Returns -1 when the limit passes without the action.
  int FramesUntilAction(int action, int limit) {
    for (int n = 1; n <= limit; ++n) {
      Frame();
      if (B().action == action) return n;
    }
    return -1;
  }
  // Puts the boss into its barrage with the given health, already past its
  // opening (auxD 100) and long enough not to end during the test.
  void Barrage(int hp, float auxD = 100.0f) {
    B().hp = hp;
    B().action = 4;
    B().auxD = auxD;
    B().auxB = 1.0f;
    B().workA = 100000;
  }
};

TEST_F(Boss, FirstCycleHovers41FramesWithoutMoving) {
  EXPECT_EQ(gs.bossIndex, boss);
  EXPECT_EQ(B().hp, 500);
  EXPECT_EQ(FramesUntilAction(2, 100), 41);
  EXPECT_EQ(B().x, BOSS_X);
  EXPECT_EQ(gs.bossTargetX, -1.0f);
}

TEST_F(Boss, LaterCyclesWanderToAnArenaPointFirst) {
  B().hp = 475;  // at 95 % it wanders
  Frame();
  // Copied now because the target goes back to -1 once the boss arrives.
  const float tx = gs.bossTargetX, ty = gs.bossTargetY;
  // The targets lie on an 80-pixel grid: seven columns from 9640 to 10120 and eight rows from 440
  // to 1000.
  EXPECT_EQ(std::fmod(tx - 9640.0f, 80.0f), 0.0f);
  EXPECT_GE(tx, 9640.0f);
  EXPECT_LE(tx, 10120.0f);
  EXPECT_EQ(std::fmod(ty - 440.0f, 80.0f), 0.0f);
  EXPECT_GE(ty, 440.0f);
  EXPECT_LE(ty, 1000.0f);
  EXPECT_GT(FramesUntilAction(2, 300), 0);
  EXPECT_LT(std::hypot(B().x - tx, B().y - ty), 55.0f);
  EXPECT_EQ(gs.bossTargetX, -1.0f);
}

TEST_F(Boss, UnreachableWanderTargetIsAbandonedAfter300Frames) {
  B().hp = 400;
  // A target other than -1 counts as already chosen, so the boss heads for this point instead of
  // picking its own.
  gs.bossTargetX = 90000.0f;
  gs.bossTargetY = 700.0f;
  EXPECT_EQ(FramesUntilAction(2, 400), 301);
  EXPECT_EQ(gs.bossTargetX, -1.0f);
  EXPECT_EQ(gs.bossTargetY, -1.0f);
}

TEST_F(Boss, GathersFor178FramesThenStartsTheBarrage) {
  LoadSounds();
  FramesUntilAction(2, 100);
  kit.sounds.clear();
  EXPECT_EQ(FramesUntilAction(4, 300), 178);
  EXPECT_EQ(Played(SE_SHOOT_READY), 1);
  EXPECT_EQ(B().guard, 3);
}

TEST_F(Boss, BarragePhaseFollowsHealth) {
  // The last three health values sit one point under 400, 300 and 150, which are 80, 60 and 30
  // percent of the full 500.
  struct Case {
    int hp;
    float turn;  // degrees per frame
    int dir;
    int every, heavyEvery;
    bool circles;
  } cases[] = {
      {500, 1.0f, 0, 8, 160, false},
      {399, 2.0f, 2, 5, 100, false},
      {299, 3.0f, 2, 4, 64, true},
      {149, 5.0f, 5, 2, 30, true},
  };
  for (const Case& c : cases) {
    SetUp();
    Barrage(c.hp);
    // Sets, so that several shots appearing in one frame count as a single firing at that age.
    std::set<int> shotAges, heavyAges;
    float auxA = B().auxA;
    for (int n = 0; n < 330; ++n) {
      const int age = B().age;
      Frame();
      EXPECT_NEAR(B().auxA - auxA, c.turn, 1e-3) << c.hp;
      auxA = B().auxA;
      for (int i = 0; i <= gs.objectHighIndex; ++i) {
        const ObjectRecord& s = gs.objects[i];
        if (s.type != ENEMY_ATTACK || s.age != 0) continue;
        shotAges.insert(age);
        if (s.param4 == 2.0f) heavyAges.insert(age);
        EXPECT_EQ(s.dir, c.dir);
      }
    }
    ASSERT_FALSE(shotAges.empty()) << c.hp;
    for (int a : shotAges) EXPECT_EQ(a % c.every, 0) << c.hp;
    // Rounds up: 330 / 8 is 41 with 2 left over, and the started interval has its shot too, giving
    // 42. 330 / 5 divides evenly and gives 66.
    EXPECT_EQ(static_cast<int>(shotAges.size()), 330 / c.every + (330 % c.every ? 1 : 0)) << c.hp;
    ASSERT_FALSE(heavyAges.empty()) << c.hp;
    for (int a : heavyAges) EXPECT_EQ(a % c.heavyEvery, 0) << c.hp;
    EXPECT_EQ(B().dir, c.dir);
    EXPECT_EQ(B().x != BOSS_X || B().y != BOSS_Y, c.circles) << c.hp;
  }
}

// 320 frames of the first phase: a shot every 8 frames, a heavy one every
// 160. The gentle assist leaves out every other light shot and slows all.
TEST_F(Boss, TheGentleBarrageIsThinnerAndSlowerWithEveryHeavyShot) {
  struct Case {
    uint8_t gentle;
    int light, heavy;
    float speed;
  } cases[] = {{0, 38, 2, 2.0f}, {1, 18, 2, 1.5f}};
  for (const Case& c : cases) {
    SetUp();
    playerSettings.assists.gentleBoss = c.gentle;
    Barrage(500);
    while (B().age % 160 != 1) Frame();
    // The loop above stops one past a multiple of 160, so the 320 frames cover 40 firing ages, two
    // of them heavy, which leaves 38 light. With the assist every second firing age remains, 20 in
    // all; both heavy ages are among them, which leaves 18 light.
    int light = 0, heavy = 0;
    for (int n = 0; n < 320; ++n) {
      Frame();
      for (int i = 0; i <= gs.objectHighIndex; ++i) {
        const ObjectRecord& s = gs.objects[i];
        if (s.type != ENEMY_ATTACK || s.age != 0) continue;
        (s.param4 == 2.0f ? heavy : light) += 1;
        EXPECT_FLOAT_EQ(s.speed, c.speed);
      }
    }
    EXPECT_EQ(light, c.light) << int(c.gentle);
    EXPECT_EQ(heavy, c.heavy) << int(c.gentle);
  }
  // The settings are global and outlive the test, so the assist is switched off again.
  playerSettings.assists = {};
}

TEST_F(Boss, ShotsStartAt40AndHeavyShotsOnlyPast80) {
  Barrage(149, 0.0f);
  int firstShot = -1, firstHeavy = -1;
  for (int n = 0; n < 200 && firstHeavy < 0; ++n) {
    const float auxD = B().auxD;
    Frame();
    for (int i = 0; i <= gs.objectHighIndex; ++i) {
      const ObjectRecord& s = gs.objects[i];
      if (s.type != ENEMY_ATTACK || s.age != 0) continue;
      if (firstShot < 0) firstShot = static_cast<int>(auxD);
      if (s.param4 == 2.0f) firstHeavy = static_cast<int>(auxD);
    }
  }
  EXPECT_GE(firstShot, 40);
  // At this health the boss fires every 2 frames, so the first firing age after auxD reaches 40
  // can come one frame late.
  EXPECT_LE(firstShot, 41);
  EXPECT_GT(firstHeavy, 80);
}

TEST_F(Boss, OpenToACounterFromThe80thExhaustedFrame) {
  B().action = 5;
  B().auxD = 0.0f;
  for (int n = 1; n <= 79; ++n) {
    Frame();
    ASSERT_EQ(B().guard, 3) << n;
  }
  Frame();
  EXPECT_EQ(B().guard, 0);
  EXPECT_EQ(B().frame, 11);
  EXPECT_EQ(FramesUntilAction(0, 400), 221);  // 301 exhausted frames in all
  EXPECT_EQ(B().guard, 3);
}

TEST_F(Boss, StunLasts100Frames) {
  // What the counter rule leaves on a stunned boss.
  B().workH = 100;
  B().action = 6;
  B().guard = 3;
  B().auxD = 0.0f;
  EXPECT_EQ(FramesUntilAction(0, 200), 100);
  EXPECT_EQ(B().frame, 0);
}

TEST_F(Boss, HealthBarShowsHealthAndHidesDuringEvents) {
  B().hp = 250;
  kit.draws.clear();
  Frame();
  ASSERT_EQ(kit.draws.size(), 3u);  // frame, empty bar, health
  EXPECT_EQ(kit.draws.back().x2, 600);
  kit.draws.clear();
  gs.eventActive = 1;
  // Called directly instead of through Frame, so the empty draw list speaks for the bar alone.
  DrawBossHealthBar(boss);
  EXPECT_TRUE(kit.draws.empty());
}

TEST_F(Boss, DefeatKeepsTheBossAndEndsThePanicWarning) {
  // Action 2 is the case with a warning to stop; action 0 checks that no stop is sent otherwise.
  for (int companionAction : {2, 0}) {
    SetUp();
    LoadSounds();
    const int companion = Place(COMPANION, BOSS_X, BOSS_Y + 200.0f);
    gs.objects[companion].action = companionAction;
    B().hp = 0;
    kit.sounds.clear();
    Frame();
    EXPECT_EQ(B().type, BOSS);
    EXPECT_EQ(B().frame, 0);
    EXPECT_EQ(Played(SE_KEIKOKU, SoundCall::STOP), companionAction == 2 ? 1 : 0);
  }
}

}  // namespace
