/*
 * Checks the companion's behaviour by single updates: choosing footprints, anxiety, panic, hugs,
 * healing, heart loss and collapse. A test places her and the player by hand, sets fields of their
 * records, steps her and reads back the records, the effects or the recorded sounds and draws.
 * Frames does not run the player's update, so during it the player changes only through the
 * companion's code. Footprints likewise grow older only where a test calls their update.
 */
#include <cmath>

#include "ability_fixture.h"
#include "characters/companion.h"
#include "characters/footprints.h"
#include "frame/settings.h"
#include "frame/sounds.h"
#include "objects/effect_pool.h"

namespace {

class CompanionTest : public AbilityFixture {
 protected:
  int player = -1, companion = -1;

  ObjectRecord& P() { return gs.objects[player]; }
  ObjectRecord& C() { return gs.objects[companion]; }

  // Player far away, companion at (500, 500): feet at y 521.
  void PlaceApart() {
    player = PlacePlayer(3000.0f, 3000.0f);
    companion = PlaceCompanion(500.0f, 500.0f);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) UpdateCompanion(companion);
  }
  // A footprint whose record has already counted `age` frames.
  int Footprint(float x, float y, int age) {
    LayFootprint(player, x, y, 0, 1, 1);
    UpdateEffects();  // the picture writes its slot into the record
    // Records laid earlier through this helper have had their age changed, so an active one still
    // at -1 is the new one.
    for (int i = 0; i < FOOTPRINT_CAPACITY; ++i)
      if (gs.footprints[i].active && gs.footprints[i].age == -1) {
        // The footprint's own set-up step is not run here, so age and radius are filled in by
        // hand.
        gs.footprints[i].age = age;
        gs.footprints[i].radius = FOOTPRINT_RADIUS;
        return i;
      }
    return -1;
  }
  // The record keeps the slot of its picture in param4 as a float, hence the cast.
  int PictureAction(int record) { return gs.effects[int(gs.footprints[record].param4)].action; }
};

TEST_F(CompanionTest, FootprintReachIsStrictAt108Pixels) {
  struct Case {
    float dx;
    bool chosen;
  } cases[] = {{107.9f, true}, {108.0f, false}, {-60.0f, true}};
  for (const Case& c : cases) {
    SetUp();
    PlaceApart();
    // At the height of her feet, so dx alone is the distance.
    int fp = Footprint(500.0f + c.dx, 521.0f, 5);
    Frames(1);
    EXPECT_EQ(C().param3, c.chosen ? float(fp) : -1.0f) << c.dx;
    if (c.chosen) {
      EXPECT_NE(C().vx, 0.0f) << "walks to the footprint";
    }
  }
}

TEST_F(CompanionTest, ChoosesFreshestAndFadesOlderOnes) {
  PlaceApart();
  int oldest = Footprint(560.0f, 521.0f, 50);   // in reach, old
  int fresh = Footprint(580.0f, 521.0f, 10);    // in reach, freshest
  int outside = Footprint(900.0f, 521.0f, 70);  // out of reach but older: fades too
  int newer = Footprint(950.0f, 521.0f, 2);     // out of reach and fresher: kept
  // The print of age 50 is nearer than the one of age 10, 60 pixels against 80, so freshness
  // decides and not distance. Fading then takes the chosen print and the older ones, in reach or
  // not.
  Frames(1);
  EXPECT_EQ(C().param3, float(fresh));
  EXPECT_EQ(PictureAction(oldest), 1);
  EXPECT_EQ(PictureAction(fresh), 1);
  EXPECT_EQ(PictureAction(outside), 1);
  EXPECT_EQ(PictureAction(newer), 0);
}

TEST_F(CompanionTest, FootprintPoolHoldsFortyAndRecordsLive81Frames) {
  PlaceApart();
  for (int i = 0; i < FOOTPRINT_CAPACITY + 1; ++i) LayFootprint(player, 10.0f * i, 0.0f, 0, 1, 1);
  int active = 0;
  for (const FootprintRecord& fp : gs.footprints) active += fp.active;
  EXPECT_EQ(active, FOOTPRINT_CAPACITY);
  EXPECT_EQ(CountEffects(1), FOOTPRINT_CAPACITY) << "no picture for the dropped one";

  int frames = 0;
  while (gs.footprints[0].active && frames < 200) {
    UpdateFootprints();
    ++frames;
  }
  EXPECT_EQ(frames, 82) << "one set-up step, then ages 1..81";
  ClearFootprints();
  for (const FootprintRecord& fp : gs.footprints) EXPECT_EQ(fp.active, 0);
  LayFootprint(player, 0.0f, 0.0f, 0, 1, 1);
  EXPECT_EQ(gs.footprints[0].active, 1) << "a cleared trail takes new footprints from slot 0";
}

TEST_F(CompanionTest, KnockedAwayKeepsLastHeartThenLosesItSeventyFramesIntoPanic) {
  // Set before she is placed, because her hearts are taken from it then.
  gs.carriedCompanionHp = 1;
  PlaceApart();
  HitCompanion(companion, 510.0f, 500.0f);
  EXPECT_EQ(C().action, COMPANION_KNOCKED);
  EXPECT_LT(C().vx, 0.0f) << "thrown away from the blow";
  EXPECT_EQ(CountEffects(27), 12) << "topped up to twelve anxiety birds";
  C().spawnTag = 1;
  HitCompanion(companion, 510.0f, 500.0f);
  EXPECT_EQ(CountEffects(27), 12) << "a stranded companion counts the birds already there";
  int frames = 0;
  while (C().action == COMPANION_KNOCKED && frames < 100) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(C().action, COMPANION_PANICKING);
  EXPECT_EQ(C().hp, 1);
  // The frame that switched to panic already counted as the first, so 68 more make 69 and the next
  // is the seventieth.
  Frames(68);
  EXPECT_EQ(C().hp, 1);
  kit.sounds.clear();
  Frames(1);
  EXPECT_EQ(C().hp, 0);
  EXPECT_EQ(Plays(SE_HIMEI), 1);
}

TEST_F(CompanionTest, KnockAwayCostsAHeartWhenSheHasMore) {
  PlaceApart();
  HitCompanion(companion, 490.0f, 500.0f);
  Frames(40);
  EXPECT_EQ(C().hp, 9);
}

// Ten hearts, knocked away far from Ruka: hearts after the knock (40
// frames) and after 31 + 280 frames, with each assist and the boss alive
// or not. The gentle assist slows her hearts only in the boss fight.
TEST_F(CompanionTest, TheAssistsSlowTheHeartsShePanicsAway) {
  // Without help the 311 panic frames cost four hearts, one per 70, from 9 to 5: 4 * 70 = 280 fits
  // and 5 * 70 = 350 does not. Slowed, the knock costs nothing and the panic takes two, from 10 to
  // 8.
  struct Case {
    uint8_t gentleBoss, slowHearts;
    bool bossAlive;
    int afterKnock, afterPanic;
  } cases[] = {
      {0, 0, false, 9, 5}, {0, 0, true, 9, 5},  {0, 1, false, 10, 8},
      {1, 0, false, 9, 5}, {1, 0, true, 10, 8}, {1, 1, true, 10, 8},
  };
  for (const Case& c : cases) {
    SetUp();
    playerSettings.assists = {c.gentleBoss, c.slowHearts};
    if (c.bossAlive) {
      gs.bossIndex = OBJECT_CAPACITY - 1;  // only its record is read
      gs.objects[gs.bossIndex].type = BOSS;
      gs.objects[gs.bossIndex].hp = 500;
    }
    PlaceApart();
    HitCompanion(companion, 490.0f, 500.0f);
    Frames(40);
    EXPECT_EQ(C().hp, c.afterKnock) << int(c.gentleBoss) << int(c.slowHearts) << c.bossAlive;
    Frames(280);
    EXPECT_EQ(C().hp, c.afterPanic) << int(c.gentleBoss) << int(c.slowHearts) << c.bossAlive;
    if (c.bossAlive) gs.objects[gs.bossIndex].type = -1;
    gs.bossIndex = -1;
  }
  playerSettings.assists = {};
}

TEST_F(CompanionTest, HugNeedsFortyTwoPanicFramesAndAFreePlayer) {
  struct Case {
    int playerAction;
    bool hugs;
  } cases[] = {{0, true}, {2, false}, {8, false}};
  for (const Case& c : cases) {
    SetUp();
    player = PlacePlayer(530.0f, 500.0f);  // feet 30 pixels from hers
    // Her feet are 21 pixels below her position and the player's 30, so 509 and 500 put both at y
    // 530 and leave only the 30 pixels across.
    companion = PlaceCompanion(500.0f, 509.0f);
    P().action = c.playerAction;
    C().action = COMPANION_PANICKING;
    C().spawnTag = 2;
    C().workH = 0;
    Frames(41);
    EXPECT_EQ(C().action, COMPANION_PANICKING) << "too early for a hug";
    Frames(1);
    EXPECT_EQ(C().action, c.hugs ? COMPANION_HUGGED : COMPANION_PANICKING) << c.playerAction;
    if (c.hugs) {
      EXPECT_EQ(P().action, 6);
      EXPECT_EQ(P().guard, 4);
      EXPECT_EQ(C().workF, 0);
      EXPECT_EQ(C().frame, -1) << "drawn by the player's hug pose";
    }
  }
}

TEST_F(CompanionTest, StrandedAnxietyRisesToPanicUnlessFrozen) {
  for (int frozen : {0, 1}) {
    SetUp();
    PlaceApart();
    gs.frozenFlag = uint8_t(frozen);
    Frames(1);
    EXPECT_EQ(C().spawnTag, 1) << "no trail and the player far away";
    // Freezing does not keep her from being marked as stranded; it only holds her anxiety at 0.
    Frames(400);
    if (frozen) {
      EXPECT_EQ(C().workF, 0);
      EXPECT_EQ(C().action, COMPANION_FOLLOWING);
    } else {
      EXPECT_EQ(C().workF, ANXIETY_MAX);
      EXPECT_EQ(C().action, COMPANION_PANICKING);
      EXPECT_EQ(C().guard, 2);
    }
  }
}

TEST_F(CompanionTest, MeterDrainsWhenThePlayerComesBack) {
  PlaceApart();
  C().workF = 40;
  P().x = 600.0f;  // within 123 pixels of her feet
  P().y = 490.0f;
  // The height of the player's feet, which has to be moved by hand along with y because the
  // player's update does not run. Her feet are at (500, 521), so the distance is about 100.
  P().sortY = 520.0f;
  Frames(1);
  EXPECT_EQ(C().spawnTag, 0);
  Frames(20);
  EXPECT_LT(C().workF, 40);
  bool meterDrawn = false;
  for (const DrawCall& d : kit.draws) meterDrawn |= d.kind == DrawCall::RECT && d.x == 28.0f;
  EXPECT_TRUE(meterDrawn);
}

TEST_F(CompanionTest, HeartsRegenerateOnlyToThree) {
  // She starts below the limit and gets far more time than she needs, so the check shows both that
  // she recovers and that she stops.
  gs.carriedCompanionHp = 1;
  player = PlacePlayer(530.0f, 500.0f);
  companion = PlaceCompanion(500.0f, 509.0f);
  Frames(1000);
  EXPECT_EQ(C().hp, REGEN_LIMIT);
}

TEST_F(CompanionTest, NeverHealsABrokenDownPlayer) {
  player = PlacePlayer(530.0f, 500.0f);
  companion = PlaceCompanion(500.0f, 509.0f);
  // The player's hp counts damage, so 5 means hurt and healing lowers it.
  P().hp = 5;
  P().action = 7;
  Frames(100);
  EXPECT_EQ(C().workI, 0);
  P().action = 0;
  Frames(10);
  EXPECT_EQ(C().workI, 10) << "counts while she stands at a hurt player's side";
}

TEST_F(CompanionTest, HealsTwoAtSixtyFramesThenEveryThirty) {
  player = PlacePlayer(530.0f, 500.0f);
  companion = PlaceCompanion(500.0f, 509.0f);
  P().hp = 10;
  Frames(59);
  EXPECT_EQ(P().hp, 10);
  Frames(1);
  EXPECT_EQ(P().hp, 8);
  Frames(30);
  EXPECT_EQ(P().hp, 6);
}

TEST_F(CompanionTest, CollapseReachesGameOverCellOnFrame43) {
  player = PlacePlayer(530.0f, 500.0f);
  companion = PlaceCompanion(500.0f, 509.0f);
  C().hp = 0;
  Frames(42);
  EXPECT_EQ(C().frame, 37);
  Frames(1);
  EXPECT_EQ(C().frame, 38);
  EXPECT_EQ(C().guard, 5);
  // Her collapse takes the player along, although the player's own update never ran here.
  EXPECT_EQ(P().action, 9);
  EXPECT_EQ(P().guard, 5);
}

}  // namespace
