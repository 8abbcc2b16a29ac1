/*
 * Builds stages by number and checks what lands in the global state gs: the tile effects, the
 * placed objects, the player and companion, the camera, the event and the carried stats. It then
 * checks how far ClearStage and ResetGame empty that state again. Since everything shares gs, a
 * test that builds several stages initialises or clears it in between, or objects of the earlier
 * stage could be counted or found in the later one.
 */
#include <map>

#include "characters/object_types.h"
#include "characters/world_fixture.h"
#include "frontend/stage_setup.h"
#include "loop/game_start.h"
#include "objects/object_pool.h"

namespace {

class StageSetUpTest : public WorldTest {
 protected:
  void Build(int stage) {
    gs.stageNumber = stage;
    SetUpStage();
  }
  // Counts the used slots by type. The high index is inclusive and is -1 for an untouched pool, so
  // the loop then does not run. Slots below it can be empty with type -1 and are passed over.
  // Comparing whole maps also fails on a type that the expected list does not name.
  std::map<int, int> TypeCounts() const {
    std::map<int, int> counts;
    for (int i = 0; i <= gs.objectHighIndex; ++i)
      if (gs.objects[i].type >= 0) ++counts[gs.objects[i].type];
    return counts;
  }
  // Returns the first object of the type at exactly this point, or null. The exact comparison
  // works because the places are whole numbers that a float holds precisely, and because no frame
  // has run since the build to move anything.
  const ObjectRecord* FindAt(int type, float x, float y) const {
    for (int i = 0; i <= gs.objectHighIndex; ++i) {
      const ObjectRecord& o = gs.objects[i];
      if (o.type == type && o.x == x && o.y == y) return &o;
    }
    return nullptr;
  }
};

TEST_F(StageSetUpTest, TileGridThenTheScreenFilterLast) {
  Build(0);
  for (int row = 0; row < 12; ++row)
    for (int column = 0; column < 16; ++column) {
      // Each cell owns two neighbouring effects, floor first and wall second. Row 1, column 2 is
      // cell 18 with effects 36 and 37, centred at x 200 and y 120.
      const int n = 16 * row + column;
      const EffectEntry& floor = gs.effects[2 * n];
      const EffectEntry& wall = gs.effects[2 * n + 1];
      ASSERT_EQ(floor.type, 0) << n;
      ASSERT_EQ(wall.type, 3) << n;
      EXPECT_EQ(floor.variant, n);
      EXPECT_EQ(wall.variant, n);
      EXPECT_FLOAT_EQ(floor.x, 40.0f + 80 * column);
      EXPECT_FLOAT_EQ(wall.y, 40.0f + 80 * row);
      EXPECT_FLOAT_EQ(floor.param1, float(column));
      EXPECT_FLOAT_EQ(floor.param2, float(row));
    }
  // The filter has to be the last effect, after both effects of every cell.
  const EffectEntry& filter = gs.effects[gs.effectHighIndex];
  EXPECT_EQ(filter.type, 14);
  EXPECT_EQ(filter.variant, 1);
  EXPECT_FLOAT_EQ(filter.param2, 255.0f);
  EXPECT_EQ(gs.bgmEnabled, 1);
  EXPECT_EQ(gs.menuCursor, 0);
}

struct StageCase {
  int stage;
  std::map<int, int> counts;
};

TEST_F(StageSetUpTest, EachStagePlacesItsObjects) {
  const StageCase cases[] = {
      {0, {{PLAYER, 1}, {BLOCK_PROP, 7}, {TRIGGER, 7}, {AREA_EXIT, 2}}},
      {1,
       {{PLAYER, 1},
        {BLOCK_PROP, 7},
        {TRIGGER, 7},
        {AREA_EXIT, 2},  // one arrow in each row of the way out
        {CAPTURED_BALL, 6},
        {SHUTTLER, 1},
        {SHOOTER, 2}}},
      {2,
       {{PLAYER, 1},
        {BLOCK_PROP, 5},
        {TRIGGER, 7},
        {AREA_EXIT, 2},
        {CAPTURED_BALL, 2},
        {SHUTTLER, 2}}},
      {3,
       {{PLAYER, 1},
        {COMPANION, 1},
        {BLOCK_PROP, 9},
        {TRIGGER, 10},
        {AREA_EXIT, 1},
        {BALL_ENEMY, 2}}},
      {4,
       {{PLAYER, 1},
        {COMPANION, 1},
        {TRIGGER, 2},
        {AREA_EXIT, 1},
        {BALL_ENEMY, 9},
        {SHUTTLER, 4},
        {SHOOTER, 8},
        {ANT, 3},
        {CAPTURED_BALL, 2}}},
      {5,
       {{PLAYER, 1},
        {COMPANION, 1},
        {BLOCK_PROP, 6},
        {TRIGGER, 8},
        {AREA_EXIT, 1},
        {SUIT, 4},
        {BALL_ENEMY, 6},
        {SHOOTER, 15},
        {SHUTTLER, 5},
        {ANT, 3}}},
      {6, {{PLAYER, 1}, {COMPANION, 1}, {AREA_EXIT, 1}, {BLOCK_PROP, 1}, {TRIGGER, 1}}},
      {7, {{PLAYER, 1}, {COMPANION, 1}, {TRIGGER, 1}, {BOSS, 1}}},
      {8, {{PLAYER, 1}}},
      {9, {{PLAYER, 1}, {COMPANION, 1}, {TRIGGER, 1}}},
      {10,
       {{PLAYER, 1},
        {COMPANION, 1},
        {TRIGGER, 2},
        {AREA_EXIT, 1},
        {SHUTTLER, 9},
        {ANT, 1},
        {SNOW_HARE, 4}}},
      {11,
       {{PLAYER, 1},
        {COMPANION, 1},
        {TRIGGER, 1},
        {AREA_EXIT, 1},
        {CHARGER, 1},
        {SHUTTLER, 7},
        {SHOOTER, 3},
        {ANT, 2},
        {BALL_ENEMY, 1},
        {BLOCK_PROP, 1},
        {MUSHROOM, 3}}},
      {12, {{PLAYER, 1}, {COMPANION, 1}}},
      {13, {}},
  };
  for (const StageCase& c : cases) {
    SCOPED_TRACE(c.stage);
    // Starts each stage from a fresh state, so the counts hold that stage alone and the player can
    // take slot 0.
    InitGameStateBlock();
    Build(c.stage);
    EXPECT_EQ(TypeCounts(), c.counts);
    // Stage 13 places no player, so there is none to compare with the camera. In the others the
    // camera starts exactly on the player.
    if (c.stage != 13) {
      EXPECT_EQ(gs.playerIndex, 0) << "the player takes the first slot";
      EXPECT_FLOAT_EQ(gs.objects[0].x, gs.cameraX);
      EXPECT_FLOAT_EQ(gs.objects[0].y, gs.cameraY);
    }
  }
}

struct StartCase {
  int stage;
  float x, y;
  int dir;
  float cx, cy;  // companion, or NAN-free sentinel -1 for none
  // A negative direction marks a stage without a companion; the test goes by this field and does
  // not look at cx and cy then.
  int cdir;
};

TEST_F(StageSetUpTest, StartPointsAndCompanionPlaces) {
  const StartCase cases[] = {
      {0, 8520, 15040, 2, -1, -1, -1},    {3, 8520, 14320, 2, 8490, 14320, 1},
      {6, 9320, 2960, 2, 9330, 2960, 2},  {7, 9840, 1100, 4, 9840, 1130, 4},
      {8, 1640, 8440, 1, -1, -1, -1},     {9, 3160, 8880, 2, 4280, 8520, 7},
      {10, 1640, 9920, 2, 1640, 9920, 2}, {12, 6680, 8160, 1, 6840, 8120, 7},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.stage);
    InitGameStateBlock();
    Build(c.stage);
    const ObjectRecord& p = gs.objects[gs.playerIndex];
    EXPECT_FLOAT_EQ(p.x, c.x);
    EXPECT_FLOAT_EQ(p.y, c.y);
    EXPECT_EQ(p.dir, c.dir);
    EXPECT_EQ(p.variant, 0);
    if (c.cdir < 0) {
      EXPECT_EQ(gs.companionIndex, -1);
      // Without a companion its index is -1 and must not be used to reach into the objects below.
      continue;
    }
    ASSERT_NE(gs.companionIndex, -1);
    const ObjectRecord& m = gs.objects[gs.companionIndex];
    EXPECT_FLOAT_EQ(m.x, c.cx);
    EXPECT_FLOAT_EQ(m.y, c.cy);
    EXPECT_EQ(m.dir, c.cdir);
  }
}

// Event id 0 is a real event, the one of stage 8, so "none" is -1 and the active flag is checked
// beside it. Of the stages listed, just stage 8 starts frozen.
TEST_F(StageSetUpTest, StageSettingsAndEvents) {
  struct Case {
    int stage, bgmTrack, frozen, eventId, eventActive;
  };
  for (Case c : {Case{0, 0, 0, -1, 0}, Case{7, 2, 0, 15, 1}, Case{8, 0, 1, 0, 1},
                 Case{12, 0, 0, 3, 1}, Case{13, 0, 0, 28, 1}}) {
    SCOPED_TRACE(c.stage);
    InitGameStateBlock();
    // A leftover step that a newly started event has to set back to 0. For a stage without an
    // event the value is not checked.
    gs.eventStep = 9;
    Build(c.stage);
    EXPECT_EQ(gs.bgmTrack, c.bgmTrack);
    EXPECT_EQ(gs.frozenFlag, c.frozen);
    EXPECT_EQ(gs.eventId, c.eventId);
    EXPECT_EQ(gs.eventActive, c.eventActive);
    if (c.eventActive) {
      EXPECT_EQ(gs.eventStep, 0);
    }
  }
}

TEST_F(StageSetUpTest, Stage13KeepsCameraAndPlacesNothing) {
  // Values that no set-up would produce by itself, so that any write to the camera or the carried
  // stats shows.
  gs.cameraX = 123;
  gs.cameraY = 456;
  gs.carriedPlayerDamage = 5;
  gs.carriedCompanionHp = 3;
  Build(13);
  EXPECT_EQ(gs.objectHighIndex, -1);
  EXPECT_FLOAT_EQ(gs.cameraX, 123);
  EXPECT_FLOAT_EQ(gs.cameraY, 456);
  EXPECT_EQ(gs.carriedPlayerDamage, 5);
  EXPECT_EQ(gs.carriedCompanionHp, 3);
  // 16 * 12 cells with two effects each fill indices 0 to 383, which puts the filter at 384.
  EXPECT_EQ(gs.effectHighIndex, 384) << "tiles and the filter are still there";
}

// Stages 3 and 11 start with no damage and full companion health of 10, while stage 8 hands on the
// 5 and 3 it was given. Stage 13 keeps them as well, which its own test checks.
TEST_F(StageSetUpTest, CarriedStatsResetExceptStage8) {
  for (int stage : {3, 8, 11}) {
    SCOPED_TRACE(stage);
    InitGameStateBlock();
    gs.carriedPlayerDamage = 5;
    gs.carriedCompanionHp = 3;
    Build(stage);
    EXPECT_EQ(gs.carriedPlayerDamage, stage == 8 ? 5 : 0);
    EXPECT_EQ(gs.carriedCompanionHp, stage == 8 ? 3 : 10);
  }
}

TEST_F(StageSetUpTest, SignsExitsAndTriggersCarryTheirParameters) {
  Build(2);
  const ObjectRecord* board = FindAt(BLOCK_PROP, 1870, 13420);
  const ObjectRecord* trigger = FindAt(TRIGGER, 1830, 13420);
  ASSERT_NE(board, nullptr);
  ASSERT_NE(trigger, nullptr) << "the second sign's trigger stands 40 px left of its board";
  EXPECT_EQ(board->variant, 8);
  EXPECT_EQ(trigger->variant, 3);
  EXPECT_FLOAT_EQ(trigger->param1, 300);
  EXPECT_FLOAT_EQ(trigger->param2, 14);
  // A trigger that belongs to no sign: it has variant 1, where the sign's trigger above has
  // variant 3.
  const ObjectRecord* wave = FindAt(TRIGGER, 2880, 13680);
  ASSERT_NE(wave, nullptr);
  EXPECT_EQ(wave->variant, 1);
  EXPECT_FLOAT_EQ(wave->param1, 100);
  EXPECT_FLOAT_EQ(wave->param2, 8);
  const ObjectRecord* exit = FindAt(AREA_EXIT, 5800, 13640);
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->variant, 2);
  EXPECT_EQ(exit->dir, 2);
  // For an exit, param1 is the number of the stage it leads to; the door in stage 6 below holds 7
  // in the same way.
  EXPECT_FLOAT_EQ(exit->param1, 9);  // into the glade where Hiyo waits, not stage 3
  EXPECT_FLOAT_EQ(exit->param3, 12320);

  // Clears out stage 2 first, and with it the objects that the pointers above refer to; those must
  // not be used from here on.
  InitGameStateBlock();
  Build(6);
  const ObjectRecord* bossDoor = FindAt(AREA_EXIT, 9840, 1880);
  ASSERT_NE(bossDoor, nullptr);
  EXPECT_EQ(bossDoor->ownerType, 4);
  EXPECT_EQ(bossDoor->variant, 0);
  EXPECT_FLOAT_EQ(bossDoor->param1, 7);

  InitGameStateBlock();
  Build(5);
  const ObjectRecord* delayed = FindAt(SHOOTER, 1400, 6600);
  ASSERT_NE(delayed, nullptr);
  EXPECT_FLOAT_EQ(delayed->spawnDelay, 40);
}

TEST_F(StageSetUpTest, ClearStageEmptiesPoolsButKeepsCameraAndFade) {
  Build(1);
  // The screen is black while stages change, so clearing must leave the fade alone or the change
  // would become visible.
  gs.fadeLevel = 255;
  const float cx = gs.cameraX;
  ClearStage();
  // After clearing, the high index is 0 with an empty slot 0, not -1 as after ResetGame. Code that
  // walks the pool has to check the type and cannot take the index as a sign of a used slot.
  EXPECT_EQ(gs.objectHighIndex, 0);
  EXPECT_EQ(gs.effectHighIndex, 0);
  EXPECT_EQ(gs.objects[0].type, -1);
  EXPECT_EQ(gs.effects[0].type, -1);
  EXPECT_EQ(gs.playerIndex, -1);
  EXPECT_FLOAT_EQ(gs.cameraX, cx);
  EXPECT_EQ(gs.fadeLevel, 255);
  EXPECT_EQ(gs.bgmEnabled, 1);
  // The next stage reuses slot 0 for its player.
  Build(2);
  EXPECT_EQ(gs.playerIndex, 0);
  EXPECT_EQ(gs.effects[0].type, 0);
}

TEST_F(StageSetUpTest, ResetGameReturnsToRest) {
  Build(7);
  // Moves each of these away from its resting value, so the checks below cannot pass on what was
  // there before.
  gs.paused = 1;
  gs.frozenFlag = 1;
  gs.hitStopFrames = 3;
  gs.shakeMode = 2;
  gs.actionEnabled[ACTION_PAUSE] = 0;
  ResetGame();
  EXPECT_EQ(gs.objectHighIndex, -1);
  EXPECT_EQ(gs.effectHighIndex, -1);
  EXPECT_EQ(gs.playerIndex, -1);
  EXPECT_EQ(gs.bossIndex, -1);
  EXPECT_FLOAT_EQ(gs.cameraX, 0);
  // Unlike ClearStage, which leaves the music enabled, a full reset turns it off.
  EXPECT_EQ(gs.bgmEnabled, 0);
  EXPECT_EQ(gs.paused, 0);
  EXPECT_EQ(gs.frozenFlag, 0);
  // The resting value is -1 here and for the shake mode, not 0.
  EXPECT_EQ(gs.hitStopFrames, -1);
  EXPECT_EQ(gs.shakeMode, -1);
  EXPECT_EQ(gs.fadeDirection, FADE_IN);
  // The reset leaves the screen almost black and brightening, so whatever comes next fades in.
  EXPECT_EQ(gs.fadeLevel, 254);
  EXPECT_EQ(gs.actionEnabled[ACTION_PAUSE], 1);
  // Spawning after a reset starts again at slot 0.
  SpawnObject(PLAYER, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, 0);
  // Spawning an object of the player type is enough to set the player index; no stage has been
  // built here.
  EXPECT_EQ(gs.playerIndex, 0);
}

}  // namespace
