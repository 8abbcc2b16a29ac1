#include "backends/sdl/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePacer, DeadlinesFollowTheStartWithoutDrift) {
  FramePacer p;
  p.ticksPerSecond = 1000;  // a millisecond clock shows rounding at its worst
  p.Reset(500);
  EXPECT_EQ(p.Deadline(1), 516);
  EXPECT_EQ(p.Deadline(2), 533);
  EXPECT_EQ(p.Deadline(3), 550);
  EXPECT_EQ(p.Deadline(60), 1500);
  EXPECT_EQ(p.Deadline(60 * 3600), 500 + 3600 * 1000);  // an hour: exact

  // A loop always on time waits for each deadline in turn and after one
  // minute is due exactly one minute after the start.
  int64_t now = 500;
  for (int i = 0; i < 3600; ++i) now = p.NextWait(now);
  EXPECT_EQ(now, 500 + 60 * 1000);
}

TEST(FramePacer, NanosecondCounterDoesNotOverflowOverLongRuns) {
  FramePacer p;
  p.ticksPerSecond = 1000000000;
  p.Reset(0);
  int64_t tenYears = int64_t(60) * 3600 * 24 * 365 * 10;
  EXPECT_EQ(p.Deadline(tenYears), tenYears / 60 * 1000000000);
}

TEST(FramePacer, CatchUpIsCappedAndAStallResynchronises) {
  FramePacer p;
  p.ticksPerSecond = 6000;  // 100 ticks a frame
  p.maxCatchUp = 5;
  p.Reset(0);

  // Three frames late: the next frames are already due, no waiting.
  EXPECT_LT(p.NextWait(400), 400);
  EXPECT_EQ(p.frame, 1);

  // A stall of a second: the schedule restarts from now rather than running
  // sixty frames back to back.
  int64_t afterStall = 7000;
  EXPECT_EQ(p.NextWait(afterStall), afterStall);
  EXPECT_EQ(p.start, afterStall);
  EXPECT_EQ(p.NextWait(afterStall + 10), afterStall + 100);
}

}  // namespace

// The game speed: frames due further apart, each second holding the
// speed's share of sixty.
TEST(FramePacer, ASlowerGameSpeedSpacesTheDeadlines) {
  struct Case {
    int64_t fps, second, first;
  } cases[] = {{60, 60, 16}, {48, 48, 20}, {36, 36, 27}};
  for (const Case& c : cases) {
    FramePacer p;
    p.ticksPerSecond = 1000;
    p.framesPerSecond = c.fps;
    p.Reset(0);
    EXPECT_EQ(p.Deadline(1), c.first) << c.fps;
    EXPECT_EQ(p.Deadline(c.second), 1000) << c.fps;
    EXPECT_EQ(p.Deadline(c.second * 600), 600000) << c.fps;  // ten minutes, no drift
  }
}
