// The mushroom's gas cadence, its target, its health bar and its break-up.
#include "characters/enemies/enemy_fixture.h"

namespace {

using Mushroom = EnemyFixture;

// Frames (from the first update after initialisation) at which a cloud leaves.
std::vector<int> PuffFrames(int frames) {
  std::vector<int> at;
  // Clouds that exist before the first frame form the starting count and are not reported as
  // puffs.
  int clouds = CountObjects(GAS_CLOUD, 0);
  for (int n = 1; n <= frames; ++n) {
    EnemyFixture::Frame();
    const int now = CountObjects(GAS_CLOUD, 0);
    if (now > clouds) at.push_back(n);
    // The count follows the clouds down as well as up. If it kept its peak, a new cloud would go
    // unnoticed once an older one had ended.
    clouds = now;
  }
  return at;
}

// The first cloud shows on frame 70 + 20 + 1 = 91, and the next two follow at 191 and 291. A
// fourth would come at 391, beyond the 300 frames watched.
TEST_F(Mushroom, FirstCloudAfter90FramesThenEvery100) {
  Place(PLAYER, 100.0f, 0.0f);
  SpawnReady(MUSHROOM, 0, 0.0f, 0.0f, 0, 600.0f);
  // 70 frames of charging, then 20 of puffing; the cloud leaves at the end.
  EXPECT_EQ(PuffFrames(300), (std::vector<int>{91, 191, 291}));
}

// The second row is the telling one: the player is only 100 px away, but while a companion exists,
// even 5000 px off, the mushroom does not react to him.
TEST_F(Mushroom, ReactsToTheCompanionWhenSheIsThereElseToThePlayer) {
  struct Case {
    bool companion;
    float companionGap, playerGap;
    bool puffs;
  } cases[] = {
      {true, 100.0f, 5000.0f, true},
      {true, 5000.0f, 100.0f, false},
      {false, 0.0f, 100.0f, true},
      {false, 0.0f, 700.0f, false},
  };
  for (const Case& c : cases) {
    Fresh();
    Place(PLAYER, c.playerGap, 0.0f);
    if (c.companion) Place(COMPANION, 0.0f, c.companionGap);
    SpawnReady(MUSHROOM, 0, 0.0f, 0.0f, 0, 600.0f);
    // A first cloud leaves on frame 91, so 120 frames are enough to tell puffing from staying
    // quiet.
    EXPECT_EQ(PuffFrames(120).empty(), !c.puffs) << c.companion << " " << c.playerGap;
  }
}

TEST_F(Mushroom, HealthBarFollowsTheCamera) {
  const int m = SpawnReady(MUSHROOM, 0, 1000.0f, 2000.0f, 0, 600.0f);
  gs.objects[m].hp = 10;
  gs.cameraX = 900.0f;
  gs.cameraY = 1900.0f;
  // Clearing the list first makes the two draws below those of this one frame.
  kit.draws.clear();
  Frame();
  ASSERT_EQ(kit.draws.size(), 2u);
  // The bar starts at 637, 499 on the screen. The first rectangle reaches 2 px further left, and
  // 10 hp make the second 20 px wide, so 2 px for each point.
  const int sx = 1000 - 900 + 512 + 25, sy = 2000 - 1900 + 384 + 15;
  EXPECT_EQ(kit.draws[0].x, sx - 2);
  EXPECT_EQ(kit.draws[0].y2, sy + 7);
  EXPECT_EQ(kit.draws[1].x, sx);
  EXPECT_EQ(kit.draws[1].y, sy);
  EXPECT_EQ(kit.draws[1].x2, sx + 20);  // half its health
}

// Both mushrooms die in the same frame, so the second finds the break sound already started and
// one play is expected for the two.
TEST_F(Mushroom, BreaksUpOverSixtyFramesWithoutRestartingAPlayingSound) {
  LoadSounds();
  const int a = SpawnReady(MUSHROOM, 0, 0.0f, 0.0f, 0, 600.0f);
  const int b = SpawnReady(MUSHROOM, 0, 500.0f, 0.0f, 0, 600.0f);
  gs.objects[a].hp = 0;
  gs.objects[b].hp = 0;
  kit.sounds.clear();
  Frame();
  EXPECT_EQ(Played(SE_MASH_BREAK), 1);
  EXPECT_EQ(gs.objects[a].frame, 4);
  // With the frame above this makes 59 frames, the last on which the object still exists; the 60th
  // frees its slot.
  Frames(58);
  EXPECT_EQ(gs.objects[a].type, MUSHROOM);
  EXPECT_EQ(gs.objects[a].frame, 15);
  Frame();
  EXPECT_EQ(gs.objects[a].type, -1);
  EXPECT_EQ(gs.objects[b].type, -1);
}

}  // namespace
