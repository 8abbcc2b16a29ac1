// journeybot: plays the whole journey headless, from the title to the
// ending and back, choosing every frame's keys from the game state, and
// writes the keys as an input script that the launcher replays and records
// (`playtest --headless --input`):
//   journeybot --output FILE [--frames N] [--stage N] [--seed N] [--trace N]
//              [--assist NAME]...
// --stage starts on a stage instead of the title (for trying one part);
// --assist plays with an assist on (replay it with playtest's --assist).
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "backends/headless/headless_kit.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/settings.h"
#include "harness/assist_names.h"
#include "harness/input_tap_kit.h"
#include "harness/run_start.h"
#include "journey_bot.h"
#include "loop/game_start.h"
#include "loop/main_loop.h"

namespace {

struct Options {
  std::string output;
  int64_t frames = 60 * 60 * 60;  // an hour of play at most
  int stage = -1;
  uint64_t seed = HeadlessKit::DEFAULT_SEED;
  int trace = 0;
  Assists assists;
};

bool ParseNumber(const char* text, int64_t& value) {
  const char* end = text + std::strlen(text);
  auto [p, ec] = std::from_chars(text, end, value);
  return ec == std::errc() && p == end && p != text;
}

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    int64_t n = 0;
    if (arg == "--output") {
      o.output = argv[i + 1];
    } else if (arg == "--frames" && ParseNumber(argv[i + 1], n) && n > 0) {
      o.frames = n;
    } else if (arg == "--stage" && ParseNumber(argv[i + 1], n) && n >= 0 && n <= LAST_STAGE) {
      o.stage = int(n);
    } else if (arg == "--seed" && ParseNumber(argv[i + 1], n) && n >= 0) {
      o.seed = uint64_t(n);
    } else if (arg == "--trace" && ParseNumber(argv[i + 1], n) && n > 0) {
      o.trace = int(n);
    } else if (arg == "--assist" && FindAssist(argv[i + 1]) != nullptr) {
      o.assists.*FindAssist(argv[i + 1]) = 1;
    } else {
      return false;
    }
  }
  return argc % 2 == 1 && !o.output.empty();
}

// The script's name of each key the bot uses.
struct ScriptKey {
  bool BotKeys::*held;
  int code;
  const char* name;
};
constexpr ScriptKey SCRIPT_KEYS[] = {
    {&BotKeys::up, KEY_UP, "up"},          {&BotKeys::down, KEY_DOWN, "down"},
    {&BotKeys::left, KEY_LEFT, "left"},    {&BotKeys::right, KEY_RIGHT, "right"},
    {&BotKeys::attract, KEY_X, "x"},       {&BotKeys::reflect, KEY_Z, "z"},
    {&BotKeys::pause, KEY_SPACE, "space"},
};

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fputs(
        "usage: journeybot --output FILE [--frames N] [--stage N] [--seed N] [--trace N]\n"
        "                  [--assist NAME]...\n"
        "  plays from the title (or stage N) to the ending headless and writes the keys\n"
        "  it pressed as an input script for playtest --headless --input;\n"
        "  --trace N prints where Ruka is every N frames;\n"
        "  --assist NAME switches an assist on (gentle_boss, slow_hiyo_hearts)\n",
        stderr);
    return 2;
  }
  std::FILE* out = std::fopen(o.output.c_str(), "w");
  if (out == nullptr) {
    std::fprintf(stderr, "journeybot: cannot write %s\n", o.output.c_str());
    return 2;
  }
  std::fprintf(out,
               "# The journey from the title to the ending, played by tools/journeybot\n"
               "# (regenerate with tests/replays/record.sh); its keys only.\n");

  // The same start as the launcher's headless run, so the script replays
  // exactly there.
  InitGameStateBlock();
  HeadlessKit headless(o.seed);
  headless.recordCalls = false;
  InputTapKit tap(headless);
  KitUseBackend(&tap);
  KitSeedRandom(o.seed);
  if (GameStartUp() != 0) {
    std::fprintf(stderr, "journeybot: the kit did not start\n");
    return 1;
  }
  playerSettings.assists = o.assists;
  LaunchRun(o.stage, -1);

  JourneyBot bot;
  bot.trace = o.trace;
  BotKeys held;
  int64_t f = 0, finishedAt = -1;
  for (; f < o.frames; ++f) {
    const BotKeys keys = bot.Decide();
    for (const ScriptKey& k : SCRIPT_KEYS) {
      if (keys.*k.held == held.*k.held) continue;
      std::fprintf(out, "%lld %s %s\n", static_cast<long long>(f), k.name,
                   keys.*k.held ? "down" : "up");
      headless.input.keys[k.code] = keys.*k.held ? 1 : 0;
    }
    held = keys;
    if (!GameFrame()) break;
    if (bot.Finished() && finishedAt < 0) finishedAt = f;
    // A second on the title after the ending closes the run.
    if (finishedAt >= 0 && f - finishedAt >= 60) {
      ++f;
      break;
    }
    if (!bot.GaveUp().empty() && f > 0) {
      ++f;
      break;
    }
  }
  GameShutDown();
  const bool ok = std::fclose(out) == 0;
  std::fprintf(stderr, "journeybot: %lld frames (%.1f minutes of play), %s\n",
               static_cast<long long>(f), double(f) / 3600.0,
               finishedAt >= 0 ? "the ending reached, back at the title"
                               : ("stopped: " + (bot.GaveUp().empty() ? std::string("out of frames")
                                                                      : bot.GaveUp()))
                                     .c_str());
  if (!ok) {
    std::fprintf(stderr, "journeybot: cannot write %s\n", o.output.c_str());
    return 2;
  }
  std::printf("%lld\n", static_cast<long long>(f));
  return finishedAt >= 0 ? 0 : 3;
}
