#include "backends/sdl/callback_pacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Ten seconds of callbacks at a display's refresh, each a little early or
// late; the game frames they run.
struct PacedRun {
  int frames = 0;
  int mostInOneCallback = 0;
  int callbacksWithNone = 0;
};
PacedRun Callbacks(double hz, double wobbleMs, double seconds = 10.0, int fps = 60) {
  CallbackPacer pacer;
  pacer.SetFramesPerSecond(fps);
  PacedRun run;
  const int callbacks = int(std::lround(seconds * hz));
  for (int i = 0; i < callbacks; ++i) {
    const double wobble = (i % 3 == 0 ? 1 : i % 3 == 1 ? -1 : 0) * wobbleMs;
    const int due = pacer.FramesDue(1000.0 + i * 1000.0 / hz + wobble);
    run.frames += due;
    run.mostInOneCallback = std::max(run.mostInOneCallback, due);
    run.callbacksWithNone += due == 0;
  }
  return run;
}

TEST(CallbackPacer, SixtyUpdatesASecondWhateverTheRefresh) {
  struct Case {
    double hz;
    int mostInOneCallback;
  };
  for (const Case c : {Case{50, 2}, Case{59.94, 1}, Case{60, 1}, Case{75, 1}, Case{120, 1},
                       Case{144, 1}, Case{240, 1}}) {
    const PacedRun run = Callbacks(c.hz, 1.5);
    EXPECT_NEAR(run.frames, 600, 1) << c.hz << " Hz";
    EXPECT_EQ(run.mostInOneCallback, c.mostInOneCallback) << c.hz << " Hz";
  }
}

// The game speed in a page: 80 % and 60 % of sixty updates a second, at any
// refresh, never two frames in one callback of a 60 Hz display.
TEST(CallbackPacer, ASlowerGameSpeedRunsFewerUpdates) {
  for (const int fps : {48, 36})
    for (const double hz : {60.0, 144.0}) {
      const PacedRun run = Callbacks(hz, 1.5, 10.0, fps);
      EXPECT_NEAR(run.frames, fps * 10, 1) << fps << " at " << hz << " Hz";
      EXPECT_EQ(run.mostInOneCallback, 1) << fps << " at " << hz << " Hz";
    }
}

// At 60 Hz each callback runs exactly one frame, though the callbacks wobble
// about the schedule (here up to 3.8 ms apart, within EARLY_MS).
TEST(CallbackPacer, OneFramePerCallbackAtSixtyHertz) {
  const PacedRun run = Callbacks(60, 1.9);
  EXPECT_EQ(run.frames, 600);
  EXPECT_EQ(run.callbacksWithNone, 0);
  EXPECT_EQ(run.mostInOneCallback, 1);
}

// A host that falls a little behind catches up, but after a long stall (a
// hidden tab) the schedule starts again: one frame, then 60 a second.
TEST(CallbackPacer, CatchUpIsCappedAndAStallRestartsTheSchedule) {
  CallbackPacer pacer;
  EXPECT_EQ(pacer.FramesDue(0.0), 1);
  EXPECT_EQ(pacer.FramesDue(16.7), 1);
  EXPECT_EQ(pacer.FramesDue(16.7 * 4), 3) << "a slow frame is made up";
  EXPECT_EQ(pacer.FramesDue(5000.0), 1) << "a stall is not raced through";
  EXPECT_EQ(pacer.FramesDue(5000.0 + 16.7), 1);
  EXPECT_EQ(pacer.FramesDue(5000.0 + 20.0), 0);
  std::vector<int> due;
  for (int i = 2; i < 62; ++i) due.push_back(pacer.FramesDue(5000.0 + i * 1000.0 / 60));
  int total = 0;
  for (int d : due) total += d;
  EXPECT_EQ(total, 60);
}

}  // namespace
