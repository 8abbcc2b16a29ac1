/*
 * Checks the screen fade and the camera shake one frame at a time. The tests set the fade or shake
 * fields of the shared game state, call the per-frame function, and compare the fields and
 * recorded draws after each call. Both functions keep their progress in that state, so the number
 * of calls is the elapsed time. A fade also switches player input, and a shake moves the camera by
 * the change in its offset.
 */
#include <cmath>

#include "frame/fade.h"
#include "frame/shake.h"
#include "frame_fixture.h"

using Fade = FrameFixture;

TEST_F(Fade, MovesFifteenLevelsAFrameToItsEnd) {
  struct Case {
    int start, direction, frame;  // frame on which the level reaches 255 / goes below 0
  } cases[] = {{0, FADE_OUT, 17}, {254, FADE_IN, 17}, {255, FADE_IN, 18}};
  // From 0, 17 steps of 15 make exactly 255. Going down, 254 - 255 = -1 is already below zero,
  // while 255 - 255 = 0 is not and needs an 18th frame.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    gs.fadeLevel = c.start;
    gs.fadeDirection = c.direction;
    gs.inputEnabled = 0;
    int reached = 0;
    for (int f = 1; f <= 30 && !reached; ++f) {
      DrawFadeOverlay();
      if (c.direction == FADE_OUT ? gs.fadeLevel >= 255 : gs.fadeLevel < 0) reached = f;
    }
    EXPECT_EQ(reached, c.frame);
  }
}

TEST_F(Fade, FadeInEndEnablesInputAndLeavesTheLevelNegative) {
  gs.fadeLevel = 10;
  gs.fadeDirection = FADE_IN;
  gs.inputEnabled = 0;
  DrawFadeOverlay();
  EXPECT_EQ(gs.fadeLevel, -5);
  EXPECT_EQ(gs.fadeDirection, FADE_IDLE);
  EXPECT_EQ(gs.inputEnabled, 1);
  DrawFadeOverlay();
  EXPECT_EQ(gs.fadeLevel, -5);
}

TEST_F(Fade, OverlayIsBlackAtTheLevelAndRestoresDrawState) {
  gs.fadeLevel = 400;  // a fade-out nobody waits for keeps rising
  gs.fadeDirection = FADE_OUT;
  DrawFadeOverlay();
  EXPECT_EQ(gs.fadeLevel, 415);
  ASSERT_EQ(kit.draws.size(), 1u);
  const DrawCall& d = kit.draws[0];
  EXPECT_EQ(d.handle, gs.imageSheets[SHEET_FADE_FILTER][0]);
  EXPECT_EQ(d.x, 512);
  EXPECT_EQ(d.y, 384);
  EXPECT_EQ(d.blendMode, BLEND_ALPHA);
  // The level itself may pass 255, but the blend value is capped there.
  EXPECT_EQ(d.blendParam, 255);
  EXPECT_EQ(d.r + d.g + d.b, 0);
  // Records one more call to show that the fade left blending switched off for whatever is drawn
  // next.
  kit.DrawRect(0, 0, 1, 1, 0, 1);
  EXPECT_EQ(kit.draws.back().blendMode, BLEND_NONE);
}

TEST_F(Fade, StartFadeOutOnlyBelowBlack) {
  gs.fadeLevel = 255;
  StartFadeOut();
  EXPECT_EQ(gs.fadeDirection, FADE_IDLE);
  EXPECT_EQ(gs.inputEnabled, 1);
  gs.fadeLevel = 254;
  StartFadeOut();
  EXPECT_EQ(gs.fadeDirection, FADE_OUT);
  EXPECT_EQ(gs.inputEnabled, 0);
}

using Shake = FrameFixture;

// A shake writes its offsets without adding them, so its first step takes
// them off a camera that never had them: the camera swings around its start
// minus the first offset.
TEST_F(Shake, DecayingBothAxesShakeShrinksAndStops) {
  gs.shakeMode = 2;
  gs.shakeAmpX = gs.shakeAmpY = 6.0f;
  gs.shakePeriod = 1;
  gs.shakeDecayDelay = 2;
  gs.shakeDecay = 0.2f;
  for (int f = 1; f <= 30; ++f) {
    UpdateShake();
    SCOPED_TRACE(f);
    if (f < 30) {
      EXPECT_EQ(gs.shakeMode, 2);
    }
    if (f < 10) {
      // Each step takes off the old offset and adds the new one, so the sum is the current offset
      // minus the first. After a flip to -6 the camera stands at -12.
      EXPECT_FLOAT_EQ(gs.cameraX, gs.shakeAmpX - 6.0f);
      EXPECT_FLOAT_EQ(gs.cameraY, gs.shakeAmpY - 6.0f);
      EXPECT_FLOAT_EQ(std::abs(gs.shakeAmpX), 6.0f);
      EXPECT_FLOAT_EQ(std::abs(gs.shakeAmpY), 6.0f);
    }
    if (f == 10) {
      // The decay is a factor: 6 * 0.2 = 1.2, and ten frames later 1.2 * 0.2 = 0.24.
      EXPECT_NEAR(std::abs(gs.shakeAmpX), 1.2f, 1e-5);
      EXPECT_NEAR(std::abs(gs.shakeAmpY), 1.2f, 1e-5);
    }
    if (f == 20) {
      EXPECT_NEAR(std::abs(gs.shakeAmpY), 0.24f, 1e-5);
    }
  }
  EXPECT_EQ(gs.shakeMode, -1);
  EXPECT_EQ(gs.shakeFrames, 0);
  EXPECT_EQ(gs.shakeAmpX, 0.0f);
  // The offset applied on the last frame stays on the camera.
  const float x = gs.cameraX;
  UpdateShake();
  EXPECT_EQ(gs.cameraX, x);
}

TEST_F(Shake, SignsFlipAsTheModeSays) {
  // Period 2, no decay: signs of the x and y offsets over frames 1..6.
  struct Case {
    int mode;
    int x[6], y[6];
  } cases[] = {
      {0, {1, -1, -1, 1, 1, -1}, {1, -1, -1, 1, 1, -1}},
      {2, {1, -1, 1, -1, -1, -1}, {1, 1, 1, 1, 1, 1}},
      {3, {-1, -1, 1, 1, -1, -1}, {1, -1, 1, -1, -1, -1}},
  };
  // Mode 0 flips both axes on frames 2, 4 and 6. In mode 2 only x flips, on frames 2, 3 and 4. In
  // mode 3 y follows that pattern, and x flips on frames 1, 3 and 5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // Clears what the previous case left, so that frames count from 1 again.
    StopShake();
    gs.cameraX = gs.cameraY = 0;
    gs.shakeMode = c.mode;
    gs.shakeAmpX = gs.shakeAmpY = 1.0f;
    gs.shakePeriod = 2;
    for (int f = 0; f < 6; ++f) {
      UpdateShake();
      EXPECT_EQ(gs.shakeAmpX, float(c.x[f])) << "frame " << f + 1;
      EXPECT_EQ(gs.shakeAmpY, float(c.y[f])) << "frame " << f + 1;
      EXPECT_EQ(gs.cameraX, gs.shakeAmpX - 1.0f) << "frame " << f + 1;
    }
  }
}

TEST_F(Shake, PeriodBelowOneFlipsEveryFrameInsteadOfDividingByZero) {
  gs.shakeMode = 0;
  gs.shakeAmpX = 2.0f;
  gs.shakePeriod = 0;
  UpdateShake();
  EXPECT_EQ(gs.shakeAmpX, -2.0f);
  UpdateShake();
  EXPECT_EQ(gs.shakeAmpX, 2.0f);
}
