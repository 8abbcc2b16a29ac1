/*
 * Turns the launcher's command line into a PlaytestOptions and builds the usage text. One pass
 * over the arguments converts and range-checks each value as it is met, and stops at the first bad
 * one with a reason in `error`. Rules that involve several options wait until the pass is over, so
 * the order of the options doesn't matter to them. No file named on the command line is opened
 * here; only the paths are stored.
 */
#include "options.h"

#include <charconv>
#include <cstring>

#include "frame/settings.h"
#include "frame/settings_file.h"
#include "harness/assist_names.h"
#include "harness/run_start.h"

namespace {

// Accepts a whole decimal number and nothing else: from_chars stops at the first character it
// can't use, so "12x" leaves p short of end and fails. Empty text, a leading space or plus sign,
// and values beyond 64 bits fail too. A minus sign parses, so callers check the range themselves.
bool ParseNumber(const char* text, int64_t& value) {
  const char* end = text + std::strlen(text);
  auto [p, ec] = std::from_chars(text, end, value);
  return ec == std::errc() && p == end && p != text;
}

}  // namespace

std::string PlaytestUsage() {
  // The --setting entry has to stay last, because the settings help is appended directly below it.
  return std::string("usage: playtest [--headless] [--frames N] [--stage N] [--event N] [--seed N]\n"
         "                [--input FILE] [--record FILE] [--replay FILE]\n"
         "                [--screenshot FRAME:FILE.png]... [--statdump FILE] [--checkpoints FILE]\n"
         "                [--frame-log FILE] [--setting NAME=VALUE]... [--assist NAME]...\n"
         "  --headless        no window; input from --input or --replay (600 frames unless "
         "--frames)\n"
         "  --frames N        run N frames, then stop\n"
         "  --stage N         start on stage N (0..13) instead of the title\n"
         "  --event N         start event N on the stage (stage 0 unless --stage)\n"
         "  --seed N          seed of the kit's random numbers\n"
         "  --input FILE      headless input script: lines \"FRAME KEY down|up\"\n"
         "  --record FILE     record the run's start, input and state hashes\n"
         "  --replay FILE     replay a recording headless and verify its state hashes\n"
         "  --screenshot F:P  save the picture after frame F (from 0) as P\n"
         "  --statdump FILE   write \"key value\" lines of the final state\n"
         "  --checkpoints FILE  write the run's milestones, one a line: each scene shown,\n"
         "                    stage entered and event started, with its frame\n"
         "  --assist NAME     switch an assist on (gentle_boss, slow_hiyo_hearts); recorded\n"
         "                    in --record files, a --replay brings its own\n"
         "  --frame-log FILE  window: write the wall-clock time (CLOCK_REALTIME, microseconds)\n"
         "                    at which each frame was handed to the window, one a line\n"
         "  --setting N=V     start with a setting (repeatable); the names and values of the\n"
         "                    settings file:\n") +
         SettingsHelpText();
}

bool ParsePlaytestOptions(int argc, char** argv, PlaytestOptions& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    const char* value = hasValue ? argv[i + 1] : "";
    int64_t n = 0;
    if (arg == "--headless") {
      o.headless = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      // False with an empty error means help was asked for: main then prints only the usage and
      // exits with 0 instead of 2.
      error = "";
      return false;
    }
    // Every option past this point takes a value. The name hasn't been checked yet, so an unknown
    // option in last place ends up here as well.
    if (!hasValue) {
      error = "option " + arg + " needs a value (or is unknown)";
      return false;
    }
    ++i;
    if (arg == "--frames") {
      // The comma operator stores the message and then returns false.
      if (!ParseNumber(value, n) || n < 0) return error = "--frames takes a count of frames", false;
      o.frames = n;
    } else if (arg == "--stage") {
      if (!ParseNumber(value, n) || n < 0 || n > LAST_STAGE)
        return error = "--stage takes a stage number 0.." + std::to_string(LAST_STAGE), false;
      o.stage = int(n);
    } else if (arg == "--event") {
      if (!ParseNumber(value, n) || n < 0 || n > 1000000)
        return error = "--event takes an event id", false;
      o.event = int(n);
    } else if (arg == "--seed") {
      if (!ParseNumber(value, n) || n < 0)
        return error = "--seed takes a non-negative number", false;
      // Zero is a valid seed, so a separate flag records that one was given.
      o.haveSeed = true;
      o.seed = uint64_t(n);
    } else if (arg == "--input") {
      o.inputPath = value;
    } else if (arg == "--record") {
      o.recordPath = value;
    } else if (arg == "--replay") {
      o.replayPath = value;
    } else if (arg == "--statdump") {
      o.statDumpPath = value;
    } else if (arg == "--checkpoints") {
      o.checkpointsPath = value;
    } else if (arg == "--frame-log") {
      o.frameLogPath = value;
    } else if (arg == "--setting") {
      // The assignment is tried on throwaway settings so a bad one is refused now; the text is
      // kept for main to apply to the real ones.
      PlayerSettings scratch;
      std::string why;
      if (!ApplySettingAssignment(scratch, value, why)) return error = "--setting: " + why, false;
      o.settings.push_back(value);
    } else if (arg == "--assist") {
      uint8_t Assists::*field = FindAssist(value);
      if (field == nullptr) return error = "--assist takes one of " + AssistNameList(), false;
      o.assists.*field = 1;
      o.haveAssist = true;
    } else if (arg == "--screenshot") {
      // Splits at the first colon: "120:out.png" gives frame 120 and path "out.png", and later
      // colons stay in the path.
      const char* colon = std::strchr(value, ':');
      if (!colon || colon[1] == '\0' || !ParseNumber(std::string(value, colon).c_str(), n) || n < 0)
        return error = "--screenshot takes FRAME:FILE.png", false;
      o.screenshots.push_back({n, colon + 1});
    } else {
      error = "unknown option " + arg;
      return false;
    }
  }
  if (!o.replayPath.empty() &&
      (o.stage >= 0 || o.event >= 0 || !o.inputPath.empty() || o.haveSeed ||
       !o.settings.empty() || o.haveAssist)) {
    error = "--replay takes its start and input from the recording";
    return false;
  }
  // Replaying turns on headless only after parsing, so the replay path needs its own test here.
  if (!o.frameLogPath.empty() && (o.headless || !o.replayPath.empty())) {
    error = "--frame-log needs a window (not --headless or --replay)";
    return false;
  }
  if (!o.inputPath.empty() && !o.headless) {
    error = "--input needs --headless";
    return false;
  }
  return true;
}
