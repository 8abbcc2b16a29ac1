// The tester's launcher: its command line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/settings.h"

struct Screenshot {
  int64_t frame;  // taken after this frame (counted from 0) is drawn
  std::string path;
};

struct PlaytestOptions {
  bool headless = false;
  int64_t frames = -1;  // -1: until the game quits (headless: DEFAULT_HEADLESS_FRAMES)
  int stage = -1;
  int event = -1;
  bool haveSeed = false;
  uint64_t seed = 0;
  std::string recordPath, replayPath, inputPath, statDumpPath, frameLogPath, checkpointsPath;
  std::vector<Screenshot> screenshots;
  std::vector<std::string> settings;  // --setting NAME=VALUE, checked
  Assists assists;  // switched on by --assist; a replay brings its own
  bool haveAssist = false;
};

constexpr int64_t DEFAULT_HEADLESS_FRAMES = 600;

// Fills `options` from the arguments; false with a one-line reason in `error`.
bool ParsePlaytestOptions(int argc, char** argv, PlaytestOptions& options, std::string& error);

std::string PlaytestUsage();
