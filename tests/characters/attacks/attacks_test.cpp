// Slashes, shots, body contacts, heavy blows and gas clouds.
#include <algorithm>
#include <cmath>

#include "characters/attacks.h"
#include "characters/enemies/enemy_fixture.h"
#include "support/object_queries.h"

namespace {

using Attacks = EnemyFixture;

// Reads the next free slot before spawning, because the spawn takes that slot and a later query
// would name another one. The four floats go straight into the spawn parameters, and their meaning
// depends on the variant. The attack is set up by its first update, so the tests run a frame
// before reading it.
int SpawnAttack(int variant, float x, float y, int dir, float p1, float p2, float p3, float p4,
                int ownerType = ANT, int ownerIndex = -1) {
  const int slot = NextObjectSlot();
  SpawnObject(ENEMY_ATTACK, variant, x, y, dir, ownerType, p1, p2, p3, p4, ownerIndex, -1, 0.0f);
  return slot;
}

// A parent attack brings out nine blades that fly outward and end together. Reach is sampled
// before each further frame, so seven frames of life hold seven samples but six moves: 50 + 6 * 8
// = 98 pixels for power 200, and 50 + 7 * 20 = 190 for power 500.
TEST_F(Attacks, SlashFanReachAndLifetimeByPower) {
  struct Case {
    float power;
    int lifetime;  // updates after the blades start
    float reach;   // farthest a blade is seen from the ant at the end of a frame
    int cell;
  } cases[] = {{200.0f, 7, 50.0f + 6 * 8.0f, 8}, {500.0f, 8, 50.0f + 7 * 20.0f, 9}};
  for (const Case& c : cases) {
    Fresh();
    SpawnAttack(3, 0.0f, 0.0f, 0, c.power, -1.0f, 0.0f, 1.0f);  // ant facing down
    Frame();  // the parent and, in higher slots, its nine blades start
    ASSERT_EQ(CountObjects(ENEMY_ATTACK, 3), 10);
    float reach = 0.0f;
    int drawn = 0, frames = 0;
    // The cap of 50 ends the loop when an attack is not removed, so the lifetime check fails
    // instead of the test hanging.
    while (CountObjects(ENEMY_ATTACK) > 0 && frames < 50) {
      drawn = 0;
      for (int i = 0; i <= gs.objectHighIndex; ++i) {
        const ObjectRecord& b = gs.objects[i];
        // The parent was spawned with param4 at 1, which tells it apart from its blades; it must
        // not count towards the reach.
        if (b.type != ENEMY_ATTACK || b.param4 == 1.0f) continue;
        reach = std::max(reach, std::hypot(b.x, b.y));
        // Blades with a negative frame have no picture but still count for the reach above. The
        // drawn one must lie on x 0 with y growing, since direction 0 faces down.
        if (b.frame >= 0) {
          ++drawn;
          EXPECT_EQ(b.frame, c.cell);
          EXPECT_NEAR(b.x, 0.0f, 1e-3);  // the middle blade points along the facing
          EXPECT_GT(b.y, 0.0f);
        }
      }
      Frame();
      ++frames;
    }
    EXPECT_EQ(frames, c.lifetime) << c.power;
    EXPECT_NEAR(reach, c.reach, 1e-2) << c.power;
    EXPECT_EQ(CountObjects(ENEMY_ATTACK), 0) << "parent removed with its blades";
  }
}

// The targets stand at opposite heights, so the sign of vy shows which one was picked; with both
// present it must be the companion. The shot flies along x for 31 frames, then each velocity
// component stays within 4. In 100 frames it climbs or sinks at most 400 of the 600 pixels, so it
// cannot pass the target and turn back.
TEST_F(Attacks, HomingShotFliesStraightThenTurnsToTheCompanionOrThePlayer) {
  for (bool companion : {true, false}) {
    Fresh();
    Place(PLAYER, 0.0f, 600.0f);
    if (companion) Place(COMPANION, 0.0f, -600.0f);
    const int shot = SpawnAttack(5, 0.0f, 0.0f, 0, 1.0f, 4.0f, 0.0f, 0.0f, SHOOTER);
    Frames(31);
    EXPECT_NEAR(gs.objects[shot].vx, 4.0f, 1e-4);
    EXPECT_NEAR(gs.objects[shot].vy, 0.0f, 1e-4);
    for (int n = 0; n < 100; ++n) {
      Frame();
      EXPECT_LE(std::fabs(gs.objects[shot].vx), 4.0f);
      EXPECT_LE(std::fabs(gs.objects[shot].vy), 4.0f);
    }
    EXPECT_EQ(gs.objects[shot].vy < 0.0f, companion);
    EXPECT_NEAR(std::fabs(gs.objects[shot].vy), 4.0f, 1e-4);
  }
}

// Growth runs over fourteen updates: scale 0 after the first, still below 1 after the thirteenth,
// exactly 1 after the fourteenth. The growth step must then leave a reflected shot alone, or it
// would pull the doubled size back to 1.
TEST_F(Attacks, ShotGrowsInAndAThrownBackShotKeepsItsDoubledSize) {
  const int shot = SpawnAttack(5, 0.0f, 0.0f, 0, 0.0f, 4.0f, 0.0f, 0.0f, SHOOTER);
  Frame();
  EXPECT_EQ(gs.objects[shot].scale, 0.0f);
  Frames(12);
  EXPECT_LT(gs.objects[shot].scale, 1.0f);
  Frame();
  EXPECT_EQ(gs.objects[shot].scale, 1.0f);
  gs.objects[shot].scale = 2.0f;  // thrown back
  gs.objects[shot].reflected = 1;
  gs.objects[shot].vx = -20.0f;
  Frames(3);
  EXPECT_EQ(gs.objects[shot].scale, 2.0f);
  EXPECT_EQ(gs.objects[shot].vx, -20.0f);  // a thrown-back shot is not steered
}

TEST_F(Attacks, ShotEndsAfter601FramesOrFarOffScreen) {
  // At 0.001 pixels a frame the shot moves about 0.6 pixels in 601 frames, so age is what ends it
  // and not distance.
  const int slow = SpawnAttack(5, 0.0f, 0.0f, 0, 0.0f, 0.001f, 0.0f, 0.0f, SHOOTER);
  Frames(601);
  EXPECT_EQ(gs.objects[slow].type, ENEMY_ATTACK);
  Frame();
  EXPECT_EQ(gs.objects[slow].type, -1);

  const int fast = SpawnAttack(5, 0.0f, 0.0f, 0, 0.0f, 4.0f, 0.0f, 0.0f, SHOOTER);
  Frames(2);
  // Moved by hand after two frames, so the distance rule is met long before the age limit could
  // end the shot.
  gs.objects[fast].x = 512.0f + 1001.0f;
  Frame();
  EXPECT_EQ(gs.objects[fast].type, -1);
}

// A held shot must keep the velocity it is given, because the pull is written there and steering
// would overwrite it.
TEST_F(Attacks, HeldShotStopsSteeringAndJitters) {
  const int shot = SpawnAttack(5, 0.0f, 0.0f, 0, 0.0f, 4.0f, 0.0f, 0.0f, SHOOTER);
  Frame();
  gs.objects[shot].held = 1;
  gs.objects[shot].vx = 1.0f;  // the tornado's pull
  gs.objects[shot].vy = 2.0f;
  Frame();
  const ObjectRecord& s = gs.objects[shot];
  EXPECT_EQ(s.vx, 1.0f);
  EXPECT_EQ(s.vy, 2.0f);
  EXPECT_EQ(s.tintR, 155);
  // Subtracting vx gives the position before this frame's move, which the picture is drawn from.
  // The absolute value accepts a jitter of 2 pixels to either side.
  EXPECT_NEAR(std::fabs(s.drawX - (s.x - s.vx)), 2.0f, 1e-3);
}

// The last parameter picks the look. With 1 the shot shows cell 17 turned a quarter turn past its
// heading, here 0.5 + 1.571 = 2.071 radians; with 2 it shows cell 18 and keeps spinning.
TEST_F(Attacks, BossShotLooks) {
  const float heading = 0.5f;
  const int light = SpawnAttack(5, 0.0f, 0.0f, 0, 0.0f, 2.0f, heading, 1.0f, BOSS);
  const int heavy = SpawnAttack(5, 0.0f, 0.0f, 0, 0.0f, 2.0f, heading, 2.0f, BOSS);
  Frames(6);
  EXPECT_EQ(gs.objects[light].frame, 17);
  EXPECT_NEAR(gs.objects[light].rotation, heading + 3.14159265f / 2.0f, 1e-5);
  EXPECT_EQ(gs.objects[heavy].frame, 18);
  const float spin = gs.objects[heavy].rotation;
  Frame();
  EXPECT_GT(gs.objects[heavy].rotation, spin);
}

// Both attacks share one timeline. The contact is gone after the second frame, while the blow is
// still there after frame 1 + 1 + 8 = 10 and goes on the eleventh.
TEST_F(Attacks, BodyContactLivesTwoFramesAndHeavyBlowTen) {
  const int body = SpawnAttack(6, 0.0f, 0.0f, 0, 0.0f, 30.0f, 0.0f, 0.0f, CHARGER);
  const int blow = SpawnAttack(7, 100.0f, 100.0f, 0, 0.0f, 35.0f, 0.0f, 0.0f, SUIT);
  Frame();
  EXPECT_EQ(gs.objects[body].radius, 45);  // the enemy's radius + 15
  EXPECT_EQ(gs.objects[blow].y, 120.0f);   // at the suit's feet
  EXPECT_EQ(gs.objects[blow].radius, 80);
  Frame();
  EXPECT_EQ(gs.objects[body].type, -1);
  Frames(8);
  EXPECT_EQ(gs.objects[blow].type, ENEMY_ATTACK);
  EXPECT_EQ(gs.objects[blow].frame, 20);
  Frame();
  EXPECT_EQ(gs.objects[blow].type, -1);
}

class GasClouds : public EnemyFixture {
 protected:
  int leader = -1;
  // Finds the leader by variant 0 and then runs one frame, in which it starts and its variant 1
  // followers appear. There must be no other variant 0 cloud, or the lookup could return the wrong
  // one.
  int Release(float x, float y) {
    SpawnObject(GAS_CLOUD, 0, x, y, 0, MUSHROOM, -1.0f, -1.0f, -1.0f, -1.0f, -1, -1, 0.0f);
    leader = FindObject(GAS_CLOUD, 0);
    Frame();
    return leader;
  }
};

TEST_F(GasClouds, FollowersKeepTheirOffsetAndVanishWithTheLeader) {
  Release(0.0f, 0.0f);
  ASSERT_EQ(CountObjects(GAS_CLOUD, 1), 4);
  const int follower = FindObject(GAS_CLOUD, 1);
  // These references point into the object pool, so they show the current positions after every
  // later frame.
  const ObjectRecord& l = gs.objects[leader];
  const ObjectRecord& f = gs.objects[follower];
  EXPECT_LE(std::fabs(f.x - l.x), 25.0f);
  const float dx = f.x - l.x, dy = f.y - l.y;
  Frames(50);
  EXPECT_NEAR(f.x - l.x, dx, 1e-2);
  EXPECT_NEAR(f.y - l.y, dy, 1e-2);
  gs.objects[leader].hp = 0;
  Frames(2);
  EXPECT_EQ(CountObjects(GAS_CLOUD), 0);
}

// The player stands within 130 pixels in each case, so an unchanged velocity also proves that he
// is ignored. The companion is left out when her action is -1.
TEST_F(GasClouds, ChasesOnlyTheCalmCompanionWithin130) {
  struct Case {
    int companionAction;  // -1: none
    float gap;
    bool chases;
  } cases[] = {{0, 100.0f, true}, {2, 100.0f, false}, {0, 200.0f, false}, {-1, 0.0f, false}};
  for (const Case& c : cases) {
    Fresh();
    Place(PLAYER, 50.0f, 0.0f);  // the player is never chased
    Release(0.0f, 0.0f);
    const ObjectRecord& l = gs.objects[leader];
    if (c.companionAction >= 0) {
      // Placed after the release and straight below the leader's current position, so a chase must
      // give velocity (0, 1), and the velocity read next is still the undisturbed drift.
      const int companion = Place(COMPANION, l.x, l.y + c.gap);
      gs.objects[companion].action = c.companionAction;
    }
    const float vx = l.vx, vy = l.vy;
    Frame();
    if (c.chases) {
      EXPECT_NEAR(l.vx, 0.0f, 1e-4);
      EXPECT_NEAR(l.vy, 1.0f, 1e-4);
    } else {
      EXPECT_EQ(l.vx, vx) << c.companionAction << " " << c.gap;
      EXPECT_EQ(l.vy, vy) << c.companionAction << " " << c.gap;
    }
  }
}

// The release already ran one frame, so these counts start after set-up. The last count takes in
// both variants, so the followers must be gone too.
TEST_F(GasClouds, SpentAfter700FramesThenFadesFor50) {
  Release(0.0f, 0.0f);
  Frames(700);
  EXPECT_EQ(gs.objects[leader].action, 0);
  Frame();
  EXPECT_EQ(gs.objects[leader].action, 1);
  Frames(49);
  EXPECT_EQ(gs.objects[leader].type, GAS_CLOUD);
  Frame();
  EXPECT_EQ(CountObjects(GAS_CLOUD), 0);
}

}  // namespace
