// The snow hare: it sits while Ruka is far, hops toward her a short hop at a
// time when she is near, bumps only while it hops, and is an enemy body for
// the contact machinery like the others.
#include <cmath>

#include "characters/abilities.h"
#include "characters/enemies/enemy_fixture.h"
#include "frame/assets.h"
#include "objects/contact.h"
#include "objects/effect_kinds.h"
#include "objects/type_hooks.h"

namespace {

using SnowHare = EnemyFixture;

float DistanceToPlayer(int hare) {
  const ObjectRecord& h = gs.objects[hare];
  const ObjectRecord& p = gs.objects[gs.playerIndex];
  return std::hypot(h.x - p.x, h.y - p.y);
}

TEST_F(SnowHare, SitsStillWhileRukaIsOutOfReach) {
  Place(PLAYER, 0.0f, 0.0f);
  const int hare = SpawnReady(SNOW_HARE, 0, 600.0f, 0.0f);
  for (int n = 0; n < 300; ++n) {
    Frame();
    ASSERT_EQ(gs.objects[hare].action, 0) << "frame " << n;
    ASSERT_EQ(CountObjects(ENEMY_ATTACK), 0) << "frame " << n;
  }
  EXPECT_FLOAT_EQ(gs.objects[hare].x, 600.0f);
  EXPECT_EQ(gs.objects[hare].frame, 0);
}

TEST_F(SnowHare, HopsTowardRukaAfterRestingAndBumpsOnlyInTheHop) {
  Place(PLAYER, 0.0f, 0.0f);
  const int hare = SpawnReady(SNOW_HARE, 0, 300.0f, 100.0f);
  const float start = DistanceToPlayer(hare);
  int hopFrames = 0, bumpsAtRest = 0;
  for (int n = 0; n < 150; ++n) {
    Frame();
    const bool hopping = gs.objects[hare].action == 4;
    hopFrames += hopping;
    if (!hopping && CountObjects(ENEMY_ATTACK, 6) > 0 && gs.objects[hare].auxD > 2.0f)
      ++bumpsAtRest;
  }
  EXPECT_GT(hopFrames, 0);
  EXPECT_LT(hopFrames, 75) << "it rests longer than it hops";
  EXPECT_EQ(bumpsAtRest, 0);
  EXPECT_LT(DistanceToPlayer(hare), start - 40.0f);
}

TEST_F(SnowHare, ItsBumpHurtsRukaLightly) {
  const int player = Place(PLAYER, 0.0f, 0.0f);
  SpawnReady(SNOW_HARE, 0, 70.0f, 0.0f);
  for (int n = 0; n < 120 && gs.objects[player].hp == 0; ++n) {
    Frame();
    ResolveContacts(player);
  }
  EXPECT_EQ(gs.objects[player].hp, 2);
}

TEST_F(SnowHare, HeldByTheTornadoItRollsIntoThePaleBall) {
  const int hare = SpawnReady(SNOW_HARE, 0, 600.0f, 0.0f);
  for (int n = 0; n < CAPTURE_FRAMES; ++n) CaptureStep(hare);
  Frame();  // its death step: no burst for a captured enemy
  EXPECT_EQ(CountObjects(SNOW_HARE), 0);
  EXPECT_EQ(CountObjects(EXPLOSION), 0);
  const int ball = FindObject(CAPTURED_BALL, SNOW_HARE);
  ASSERT_GE(ball, 0);
  UpdateCapturedBall(ball);
  EXPECT_EQ(gs.objects[ball].frame, 9);
}

// What the lower layers ask of it comes from its descriptor alone.
TEST_F(SnowHare, IsAnEnemyBodyWithItsOwnSheetAndShadow) {
  EXPECT_TRUE(IsEnemyBody(SNOW_HARE));
  EXPECT_STREQ(ObjectTypeName(SNOW_HARE), "SNOW_HARE");
  const int hare = SpawnReady(SNOW_HARE, 0, 0.0f, 0.0f);
  EXPECT_EQ(CountEffects(EFFECT_SHADOW), 1);
  EXPECT_FLOAT_EQ(gs.objects[hare].sortY, gs.objects[hare].y + 24.0f);
  bool sheet = false;
  for (int i = 0; i < SheetRowCount(); ++i)
    sheet = sheet || SheetRow(i).slot == OBJECT_SHEET_BASE + SNOW_HARE;
  EXPECT_TRUE(sheet);
}

}  // namespace
