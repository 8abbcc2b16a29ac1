/*
 * Sets keys and joypad bits on the headless kit, runs whole frames and reads the hold counters in
 * gs. The fixture picks a scene that runs nothing and unbinds every joypad action, so a count can
 * come only from the input a test sets. Press and Release change only the kit's state, so a frame
 * must run before a counter follows.
 */
#include "frame/input.h"

#include "frame/kit.h"
#include "frame_fixture.h"

class ActionCounters : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    gs.sceneState = SCENE_NONE;
    for (int k = 0; k < ACTION_COUNT; ++k) gs.padMask[k] = -1;
  }
};

TEST_F(ActionCounters, EveryKeyDrivesItsAction) {
  struct Case {
    int key, action;
  } cases[] = {{KEY_UP, ACTION_UP},       {KEY_DOWN, ACTION_DOWN},   {KEY_LEFT, ACTION_LEFT},
               {KEY_RIGHT, ACTION_RIGHT}, {KEY_X, ACTION_ATTRACT},   {KEY_RETURN, ACTION_ATTRACT},
               {KEY_Z, ACTION_REFLECT},   {KEY_SPACE, ACTION_PAUSE}, {KEY_ESCAPE, ACTION_PAUSE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Press(c.key);
    Frames(3);
    for (int k = 0; k < ACTION_COUNT; ++k) EXPECT_EQ(gs.actionHeld[k], k == c.action ? 3 : 0);
    Release(c.key);
    Frames();
    EXPECT_EQ(gs.actionHeld[c.action], 0);
  }
}

TEST_F(ActionCounters, LongHoldStopsOneAboveTenThousand) {
  Press(KEY_Z);
  Frames(10005);
  EXPECT_EQ(gs.keyHeld[KEY_Z], 10005);
  // The action counter stops at 10001 while the raw key counter goes on to 10005.
  EXPECT_EQ(gs.actionHeld[ACTION_REFLECT], 10001);
}

TEST_F(ActionCounters, GateHoldsAtZeroAndHeldKeyReadsAsFreshPress) {
  Press(KEY_RIGHT);
  Frames(5);
  gs.inputEnabled = 0;
  Frames(10);
  EXPECT_EQ(gs.actionHeld[ACTION_RIGHT], 0);
  // The raw key counter ignores the gate: 5 + 10 = 15 frames.
  EXPECT_EQ(gs.keyHeld[KEY_RIGHT], 15);
  gs.inputEnabled = 1;
  Frames();
  EXPECT_EQ(gs.actionHeld[ACTION_RIGHT], 1);
}

TEST_F(ActionCounters, PerActionSwitchDisablesOnlyThatAction) {
  gs.actionEnabled[ACTION_PAUSE] = 0;
  Press(KEY_SPACE);
  Press(KEY_Z);
  Frames(2);
  EXPECT_EQ(gs.actionHeld[ACTION_PAUSE], 0);
  EXPECT_EQ(gs.actionHeld[ACTION_REFLECT], 2);
}

TEST_F(ActionCounters, JoypadBindingsCountAndUnboundOnesStayUntouched) {
  gs.padMask[ACTION_REFLECT] = 64;
  gs.padHeld[ACTION_ATTRACT] = 7;  // unbound: left as it is
  kit.input.padCount = 1;
  // Bit 16 belongs to no bound action. A mask of -1 means unbound and must not be matched as a
  // pattern of all bits.
  kit.input.pad = 64 | 16;
  Frames(2);
  EXPECT_EQ(gs.padHeld[ACTION_REFLECT], 2);
  EXPECT_EQ(gs.actionHeld[ACTION_REFLECT], 2);
  EXPECT_EQ(gs.padHeld[ACTION_ATTRACT], 7);
  kit.input.pad = 0;
  Frames();
  EXPECT_EQ(gs.padHeld[ACTION_REFLECT], 0);
}
