// Starting a run somewhere other than the title, for the tester's launcher
// and replays.
#pragma once

// Highest stage number the stage tables hold.
constexpr int LAST_STAGE = 13;

// Builds stage `stage` (0..LAST_STAGE) as a stage change does and enters
// play behind a fade-in, the camera on the player.
void LaunchStage(int stage);

// Where a run starts: a stage (-1 = the title) and an event (-1 = none).
// An event without a stage runs on stage gs.stageNumber, built first.
void LaunchRun(int stage, int event);
