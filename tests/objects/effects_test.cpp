/*
 * Runs single effects from the pool through their updates and checks what they leave in the shared
 * game state gs or in the draws the kit recorded. A test spawns an effect, finds its slot, and
 * calls UpdateGeneralEffect on that slot, so time passes only as the test steps it. The first
 * update initialises the entry, which is why most checks come after at least one. Tests that loop
 * over cases either set the fixture up again for each row or free the effect by hand.
 */
#include <string>

#include "characters/ability_fixture.h"
#include "objects/effect_behaviours.h"
#include "objects/effect_pool.h"
#include "story/messages.h"

namespace {

class EffectsTest : public AbilityFixture {
 protected:
  // Gives back the slot by searching for it: an entry of this kind whose age is still -1 has not
  // been updated yet. The search runs from the top, so with two such entries waiting it picks the
  // higher slot. The result is -1 if there is none.
  int Spawn(int kind, int variant, float p1, float p2, int owner) {
    SpawnEffect(kind, variant, 100.0f, 100.0f, 0, -1, p1, p2, -1.0f, -1.0f, owner);
    for (int i = gs.effectHighIndex; i >= 0; --i)
      if (gs.effects[i].type == kind && gs.effects[i].age == -1) return i;
    return -1;
  }
  // Updates until the entry is freed; the number of updates it took.
  int Lifetime(int entry, int limit = 5000) {
    // The kind is noted first because freeing an entry changes its type, and that change ends the
    // loop. An effect that never ends stops at the limit instead of hanging the test.
    int kind = gs.effects[entry].type, n = 0;
    while (gs.effects[entry].type == kind && n < limit) {
      UpdateGeneralEffect(entry);
      ++n;
    }
    return n;
  }
};

TEST_F(EffectsTest, Lifetimes) {
  struct Case {
    int kind, variant;
    float p1, p2;
    int updates;  // including the first, initialising one
  } cases[] = {
      {1, 0, -1.0f, 0.0f, 81},    // footprint picture: 80 frames
      {16, 0, -1.0f, -1.0f, 51},  // light: shows cells 0..4 for 50 frames
      {28, 0, 8.0f, -1.0f, 10},   // hit spark: 9 frames
      {28, 1, 8.0f, -1.0f, 19},   // deflect spark: 18 frames
      {31, 1, -1.0f, -1.0f, 31},  // heal flash: 30 frames
      {23, 0, 0.0f, 0.0f, 61},    // small explosion: 60 frames
  };
  for (const Case& c : cases) {
    // GoogleTest calls SetUp once before the body, so each row calls it again to start anew.
    SetUp();
    int e = Spawn(c.kind, c.variant, c.p1, c.p2, -1);
    EXPECT_EQ(Lifetime(e), c.updates) << c.kind << "/" << c.variant;
  }
}

TEST_F(EffectsTest, InvisibleFootprintStillFades) {
  int e = Spawn(1, 0, -1.0f, 0.0f, -1);
  UpdateGeneralEffect(e);
  EXPECT_EQ(gs.effects[e].frame, -1);
  // With the initialising update this makes 76, five short of the 81 after which the same
  // footprint is freed in Lifetimes, so the entry read below is still live.
  for (int i = 0; i < 75; ++i) UpdateGeneralEffect(e);
  EXPECT_LT(gs.effects[e].blendParam, 255);
}

TEST_F(EffectsTest, HitSparkOfSizeEightShowsCellsFourToSix) {
  int e = Spawn(28, 0, 8.0f, -1.0f, -1);
  UpdateGeneralEffect(e);
  EXPECT_FLOAT_EQ(gs.effects[e].scale, 0.8f);
  std::string cells;
  while (gs.effects[e].type == 28) {
    UpdateGeneralEffect(e);
    // The type is tested again because the update may just have freed the entry, whose frame no
    // longer counts. Cells 4 and 5 each last three updates and cell 6 two; with the initialising
    // and the freeing update that makes the 10 of Lifetimes.
    if (gs.effects[e].type == 28) cells += char('0' + gs.effects[e].frame);
  }
  EXPECT_EQ(cells, "44455566");  // the ninth update frees it
}

TEST_F(EffectsTest, DamageNumberShowsTensAndEndsBelowItsStart) {
  int e = Spawn(26, 0, 25.0f, -1.0f, -1);
  UpdateGeneralEffect(e);
  UpdateGeneralEffect(e);
  ASSERT_FALSE(kit.draws.empty());
  EXPECT_EQ(kit.draws.back().text, "2");
  // Two updates have already run, so the bounds allow a whole life of 43 to 61 updates.
  int n = Lifetime(e);
  EXPECT_GT(n, 40);
  EXPECT_LT(n, 60);
}

// The numbers use the fonts of message window 0: red ones its second, the
// others its first; never the kit's default font once the windows are loaded.
TEST_F(EffectsTest, DamageNumberDrawsWithTheMessageWindowFonts) {
  LoadMessageSystem();
  const int first = gs.messageWindows[0].fonts[0], second = gs.messageWindows[0].fonts[1];
  // The three handles must differ, or the font checks below could pass with the wrong font.
  ASSERT_NE(first, KIT_DEFAULT_FONT);
  ASSERT_NE(second, KIT_DEFAULT_FONT);
  ASSERT_NE(first, second);
  struct Case {
    int variant;
    uint32_t colour;
    int font;
  } cases[] = {{0, MakeColor(255, 255, 255), first},
               {1, MakeColor(0, 255, 255), first},
               {2, MakeColor(255, 0, 0), second}};
  for (const Case& c : cases) {
    int e = Spawn(26, c.variant, 40.0f, -1.0f, -1);
    UpdateGeneralEffect(e);
    // Drops whatever the initialising update drew, so that only the second update's draws are
    // checked.
    kit.draws.clear();
    UpdateGeneralEffect(e);
    // The number last, over its rim (drawn first, in the same font).
    ASSERT_FALSE(kit.draws.empty()) << c.variant;
    for (const DrawCall& d : kit.draws) {
      EXPECT_EQ(d.text, "4") << c.variant;
      EXPECT_EQ(d.font, c.font) << c.variant;
    }
    EXPECT_EQ(kit.draws.back().colour, c.colour) << c.variant;
    FreeEffect(e);
  }
}

TEST_F(EffectsTest, MarkersRegisterByOwnerAndClearWhenFreed) {
  int player = PlacePlayer(0.0f, 0.0f);
  int companion = PlaceCompanion(100.0f, 0.0f);
  struct Case {
    int variant, owner;
    // Points at the field of gs that should hold the marker's slot, so one loop can check three
    // different fields.
    int32_t* registry;
  } cases[] = {{5, companion, &gs.companionMarkerIndex},
               {3, player, &gs.playerMarkerEffect},
               {0, player, &gs.idleMarkerEffect}};
  for (const Case& c : cases) {
    int e = Spawn(15, c.variant, -1.0f, -1.0f, c.owner);
    UpdateGeneralEffect(e);
    EXPECT_EQ(*c.registry, e) << c.variant;
    // Takes the owner's object index, not the effect's slot.
    FreeMarkerOf(c.owner);
    EXPECT_EQ(*c.registry, -1) << c.variant;
  }
}

TEST_F(EffectsTest, FiltersRegisterAndFade) {
  int fade = Spawn(14, 0, -1.0f, 0.0f, -1);
  int danger = Spawn(14, 1, -1.0f, 0.0f, -1);
  UpdateEffects();
  EXPECT_EQ(gs.fadeFilterEffect, fade);
  EXPECT_EQ(gs.dangerFilterEffect, danger);
  // Set after the first update, param1 at 0 starts a fade towards the value in param3. Seven
  // updates later blendParam has reached 100 and param1 is back at -1.
  gs.effects[fade].param1 = 0.0f;
  gs.effects[fade].param3 = 100.0f;
  for (int i = 0; i < 7; ++i) UpdateGeneralEffect(fade);
  EXPECT_EQ(gs.effects[fade].blendParam, 100);
  EXPECT_EQ(gs.effects[fade].param1, -1.0f);
}

TEST_F(EffectsTest, EnergyParticleRaisesTranceOnlyWhenNotCaught) {
  struct Case {
    float playerX;
    float param1;
    // A particle's param1 is what it adds: 0 becomes 5. From 980 a gain of 30 ends at 992, not
    // 1010. In the last row the player stands where the particle spawns and gains nothing.
    int startTrance, trance;
  } cases[] = {{5000.0f, 30.0f, 980, 992}, {5000.0f, 5.0f, 0, 5}, {100.0f, 30.0f, 0, 0}};
  for (const Case& c : cases) {
    SetUp();
    int player = PlacePlayer(c.playerX, 100.0f);
    gs.objects[player].trance = c.startTrance;
    int e = Spawn(18, 0, c.param1, -1.0f, -1);
    Lifetime(e);
    EXPECT_EQ(gs.objects[player].trance, c.trance) << c.playerX << " " << c.param1;
  }
}

TEST_F(EffectsTest, ShadowOfADeadEnemyGoesInTheSameUpdate) {
  SpawnObject(ANT, 0, 50.0f, 50.0f, 0, -1, 0.0f, 0.0f, 0.0f, 0.0f, -1, -1, 0.0f);
  int ant = gs.objectHighIndex;
  // A new object starts with hp -1, so the ant gets one point to count as living while its shadow
  // initialises.
  gs.objects[ant].hp = 1;
  int e = Spawn(20, 0, -1.0f, -1.0f, ant);
  UpdateGeneralEffect(e);
  EXPECT_FLOAT_EQ(gs.effects[e].scale, 0.6f);
  gs.objects[ant].hp = 0;
  UpdateGeneralEffect(e);
  EXPECT_EQ(gs.effects[e].type, -1);
}

TEST_F(EffectsTest, RisingSmokeMovesUp) {
  // Called directly because Spawn fixes the fifth argument and the two before the owner, which
  // this smoke needs set.
  SpawnEffect(22, 0, 100.0f, 100.0f, 50, -1, 0.0f, 0.0f, 50.0f, 0.0f, -1);
  int e = gs.effectHighIndex;
  UpdateGeneralEffect(e);
  float y = gs.effects[e].y;
  UpdateGeneralEffect(e);
  // A positive vy goes with a falling y: the speed counts upwards while y grows downwards.
  EXPECT_GT(gs.effects[e].vy, 0.0f);
  EXPECT_LT(gs.effects[e].y, y);
}

TEST_F(EffectsTest, CompanionMarkerShowsByDistanceFromThePlayer) {
  struct Case {
    // The player stands at 0, so this is also the distance: at 523 the marker stays hidden, at 524
    // it shows.
    float companionX;
    bool shown;
  } cases[] = {{523.0f, false}, {524.0f, true}};
  for (const Case& c : cases) {
    SetUp();
    PlacePlayer(0.0f, 0.0f);
    PlaceCompanion(c.companionX, 0.0f);
    gs.cameraX = c.companionX;  // the camera's position does not matter
    int e = Spawn(2, 0, -1.0f, -1.0f, -1);
    UpdateGeneralEffect(e);
    UpdateGeneralEffect(e);
    EXPECT_EQ(gs.effects[e].frame, c.shown ? 0 : -1) << c.companionX;
  }
}

// Her hearts are never hidden by what the player is doing; only the scenes
// (events, frozen play) put them away.
TEST_F(EffectsTest, CompanionHeartsShowInEveryStateOfPlay) {
  struct Case {
    const char* what;
    bool playerMoves;
    int action, hp, eventActive;
    // The expected cell is hp less one, so 3 hearts show cell 2 and 10 show cell 9. It is -1,
    // hidden, at no hearts or during an event, whatever the hp.
    int frame;
  } cases[] = {
      {"walking", true, 0, 3, 0, 2},      {"standing", false, 0, 5, 0, 4},
      {"panicking", true, 2, 1, 0, 0},    {"ten hearts", true, 0, 10, 0, 9},
      {"in a scene", false, 0, 3, 1, -1}, {"no heart left", true, 0, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SetUp();
    const int player = PlacePlayer(300.0f, 300.0f);
    const int companion = PlaceCompanion(340.0f, 300.0f);
    int counter = -1;
    // The counter is not spawned here; it must already be in the pool once the companion is
    // placed.
    for (int i = 0; i <= gs.effectHighIndex; ++i)
      if (gs.effects[i].type == 30) counter = i;
    ASSERT_NE(counter, -1) << c.what;
    gs.objects[companion].action = c.action;
    gs.objects[companion].hp = c.hp;
    gs.eventActive = c.eventActive;
    for (int f = 0; f < 200; ++f) {  // well past the first moments of a stage
      ObjectRecord& p = gs.objects[player];
      // The old position is stored before the step, so a walking player differs from it by 1 in
      // each update and a standing one not at all.
      p.prevX = p.x;
      p.prevY = p.y;
      if (c.playerMoves) p.x += 1.0f;
      UpdateGeneralEffect(counter);
    }
    EXPECT_EQ(gs.effects[counter].frame, c.frame) << c.what;
    EXPECT_FLOAT_EQ(gs.effects[counter].scale, 1.0f) << c.what;
  }
}

}  // namespace
