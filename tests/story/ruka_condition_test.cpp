// Ruka's gauge beside Hiyo's hearts and the line on her first breakdown.
#include <gtest/gtest.h>

#include <string>

#include "backends/headless/headless_kit.h"
#include "field/open_floor.h"
#include "frame/game_state.h"
#include "loop/game_start.h"
#include "objects/object_pool.h"
#include "objects/object_type.h"
#include "story/ruka_condition.h"

namespace {

class RukaCondition : public ::testing::Test {
 protected:
  void SetUp() override {
    InitGameStateBlock();
    KitUseBackend(&kit);
    ForgetBreakdown();
    SpawnObject(PLAYER, 0, 500, 500, 0, -1, 0, 0, 0, 0, -1, 0, 0);
    gs.playerIndex = gs.objectHighIndex;
    Ruka().age = 0;
  }
  void TearDown() override {
    ForgetBreakdown();
    KitUseBackend(nullptr);
  }
  ObjectRecord& Ruka() { return gs.objects[gs.playerIndex]; }
  // Width of the gauge's fill: the filled bar as high as the gauge (12 px);
  // the panels under it are higher.
  int Fill() const {
    for (const DrawCall& d : kit.draws)
      if (d.kind == DrawCall::RECT && d.fill == 1 && d.y2 - int(d.y) == 12) return d.x2 - int(d.x);
    return 0;
  }
  int Texts() const {
    int n = 0;
    for (const DrawCall& d : kit.draws) n += d.kind == DrawCall::TEXT;
    return n;
  }
  bool LineShown() const {
    for (const DrawCall& d : kit.draws)
      if (d.kind == DrawCall::TEXT && d.text.size() > 40) return true;
    return false;
  }
  void Frame() {
    kit.draws.clear();
    DrawRukaCondition();
  }
  HeadlessKit kit;
};

}  // namespace

TEST_F(RukaCondition, GaugeShowsWhatSheCanStillTake) {
  struct Case {
    int hp, action, workJ;
    int fill;  // of 120 pixels
  } cases[] = {
      {0, 0, 0, 120},
      {PLAYER_BREAK_DAMAGE / 2 + 1, 0, 0, 120 * (PLAYER_BREAK_DAMAGE / 2) / PLAYER_BREAK_DAMAGE},
      {PLAYER_BREAK_DAMAGE - 1, 0, 0, 120 / PLAYER_BREAK_DAMAGE},
      {PLAYER_BREAK_DAMAGE, PLAYER_BROKEN_DOWN, 0, 0},  // she sits: empty, then fills again
      {PLAYER_BREAK_DAMAGE, PLAYER_BROKEN_DOWN, 75,
       120 * (PLAYER_BREAK_DAMAGE / 2) / PLAYER_BREAK_DAMAGE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("hp " + std::to_string(c.hp) + " workJ " + std::to_string(c.workJ));
    Ruka().hp = c.hp;
    Ruka().action = c.action;
    Ruka().workJ = c.workJ;
    Frame();
    EXPECT_EQ(Fill(), c.fill);
    EXPECT_GE(Texts(), 1);  // her name, or that she rests
  }
}

// Hidden in scenes and calm stretches, and while a window is open (a
// sign's bubble may stand where the gauge does); shown again after.
TEST_F(RukaCondition, HiddenInScenesCalmStretchesAndUnderWindows) {
  for (int which = 0; which < 3; ++which) {
    gs.eventActive = which == 0;
    gs.frozenFlag = which == 1;
    gs.messageWindows[0].currentEntry = which == 2 ? 7 : -1;
    Frame();
    EXPECT_TRUE(kit.draws.empty()) << which;
  }
  gs.eventActive = 0;
  gs.frozenFlag = 0;
  gs.messageWindows[0].currentEntry = -1;
  Frame();
  EXPECT_FALSE(kit.draws.empty());
}

TEST_F(RukaCondition, FirstBreakdownSaysWhatHappenedOnce) {
  Frame();
  EXPECT_FALSE(LineShown());
  Ruka().action = PLAYER_BROKEN_DOWN;
  Ruka().hp = PLAYER_BREAK_DAMAGE;
  Frame();
  EXPECT_TRUE(LineShown());
  // It stays through her rest and a while after, then goes.
  Ruka().action = 0;
  Ruka().hp = 0;
  int shown = 1;
  for (int frame = 0; frame < 1000; ++frame) {
    Frame();
    shown += LineShown();
  }
  EXPECT_GT(shown, 150);
  EXPECT_LT(shown, 1000);
  // The second time she sits, no line.
  Ruka().action = PLAYER_BROKEN_DOWN;
  Frame();
  EXPECT_FALSE(LineShown());
}

// A line still pending when the stage begins again (a continue after the
// game was lost, a new Ruka) is not shown over the new start.
TEST_F(RukaCondition, ALineLeftFromBeforeAContinueIsDropped) {
  Ruka().age = 500;
  Frame();
  Ruka().action = PLAYER_BROKEN_DOWN;
  Ruka().hp = PLAYER_BREAK_DAMAGE;
  Frame();
  EXPECT_TRUE(LineShown());
  Ruka().action = 0;
  Ruka().hp = 0;
  Ruka().age = 0;  // the stage set up again
  Frame();
  EXPECT_FALSE(LineShown());
}
