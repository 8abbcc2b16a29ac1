// The tester's launcher: the same engine as the game, with a command line
// to start on a stage or event, run headless, script, record and replay
// input, and dump the final state.
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

#include "backends/headless/headless_kit.h"
#include "backends/sdl/sdl_kit.h"
#include "frame/game_state.h"
#include "frame/settings.h"
#include "frame/settings_file.h"
#include "harness/assist_names.h"
#include "harness/checkpoints.h"
#include "harness/input_script.h"
#include "harness/input_tap_kit.h"
#include "harness/replay.h"
#include "harness/run_start.h"
#include "harness/stat_dump.h"
#include "harness/state_hash.h"
#include "loop/game_start.h"
#include "loop/main_loop.h"
#include "options.h"

namespace {

void CopyInput(const FrameInput& from, HeadlessInput& to) {
  std::memcpy(to.keys, from.keys, sizeof to.keys);
  to.pad = from.pad;
  to.padCount = from.padCount;
}

struct Run {
  PlaytestOptions options;
  Recording replay;  // when replaying
  std::vector<ScriptedInput> script;
};

// Loads the files named on the command line; false after printing why.
bool LoadInputs(Run& run) {
  std::string error;
  PlaytestOptions& o = run.options;
  if (!o.replayPath.empty()) {
    if (!LoadRecording(o.replayPath, run.replay, error)) {
      std::fprintf(stderr, "playtest: %s\n", error.c_str());
      return false;
    }
    o.headless = true;
    o.seed = run.replay.seed;
    o.haveSeed = true;
    o.stage = run.replay.stage;
    o.event = run.replay.event;
    if (o.frames < 0 || o.frames > run.replay.frames) o.frames = run.replay.frames;
  }
  if (!o.inputPath.empty() && !LoadInputScript(o.inputPath, run.script, error)) {
    std::fprintf(stderr, "playtest: %s\n", error.c_str());
    return false;
  }
  if (!o.haveSeed) o.seed = HeadlessKit::DEFAULT_SEED;
  if (o.headless && o.frames < 0) o.frames = DEFAULT_HEADLESS_FRAMES;
  return true;
}

// Writes the wall-clock time of every presented frame to a file, one
// line each: the figures of frame pacing and of start-up are made from it.
class FrameLog {
 public:
  ~FrameLog() {
    if (file_) std::fclose(file_);
  }
  bool Open(const std::string& path) {
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
  }
  void Presented() {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(file_, "%lld\n",
                 static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000);
  }
  bool Close() {
    const bool ok = std::fclose(file_) == 0;
    file_ = nullptr;
    return ok;
  }

 private:
  std::FILE* file_ = nullptr;
};

bool WriteTextFile(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

// Saves the screenshots asked for after frame `f`; false when one failed.
bool TakeScreenshots(const PlaytestOptions& o, SdlKit* sdl, int64_t f) {
  bool ok = true;
  for (const Screenshot& shot : o.screenshots) {
    if (shot.frame != f || sdl == nullptr) continue;
    if (!sdl->SaveScreenshot(shot.path.c_str())) {
      std::fprintf(stderr, "playtest: cannot write %s\n", shot.path.c_str());
      ok = false;
    }
  }
  return ok;
}

// Runs the frames, feeding scripted or replayed input to `injected` in
// headless mode; returns the first frame whose hash differs from the
// replayed recording, or -1. A replay plays on past that frame, so that its
// checkpoints and final state show where the run went.
int64_t RunFrames(Run& run, HeadlessInput& injected, SdlKit* sdl, InputTapKit& tap,
                  Recording& record, CheckpointLog& checkpoints, bool& shotsOk) {
  const PlaytestOptions& o = run.options;
  const bool replaying = !o.replayPath.empty();
  const bool verify = replaying && !run.replay.hashes.empty() && run.replay.kit == "headless";
  if (replaying && !run.replay.hashes.empty() && !verify)
    std::fprintf(
        stderr,
        "playtest: hashes recorded with the %s kit are not comparable; replaying input only\n",
        run.replay.kit.c_str());
  InputRecorder recorder(record);
  InputPlayer player(run.replay);
  FrameInput scripted;
  size_t scriptCursor = 0;
  int64_t mismatch = -1;
  for (int64_t f = 0; o.frames < 0 || f < o.frames; ++f) {
    if (o.headless) {
      if (replaying) {
        CopyInput(player.NextFrame(), injected);
      } else {
        ApplyInputScript(run.script, scriptCursor, f, scripted);
        CopyInput(scripted, injected);
      }
    }
    if (!GameFrame()) break;
    shotsOk = TakeScreenshots(o, sdl, f) && shotsOk;
    const uint64_t hash = GameStateHash();
    if (!o.recordPath.empty()) recorder.AddFrame(tap.Seen(), hash);
    checkpoints.Observe(f);
    if (verify && mismatch < 0 && hash != run.replay.hashes[size_t(f)]) mismatch = f;
  }
  return mismatch;
}

}  // namespace

int main(int argc, char** argv) {
  Run run;
  std::string error;
  if (!ParsePlaytestOptions(argc, argv, run.options, error)) {
    if (!error.empty()) std::fprintf(stderr, "playtest: %s\n", error.c_str());
    std::fputs(PlaytestUsage().c_str(), stderr);
    return error.empty() ? 0 : 2;
  }
  if (!LoadInputs(run)) return 2;
  const PlaytestOptions& o = run.options;
  // The launcher never reads the player's settings file: a run starts from
  // the defaults, the recording's settings or the command line's.
  for (const std::string& s : o.settings) ApplySettingAssignment(playerSettings, s, error);
  if (!ApplyRecordedSettings(run.replay.settings, playerSettings, error)) {
    std::fprintf(stderr, "playtest: %s: %s\n", o.replayPath.c_str(), error.c_str());
    return 2;
  }

  InitGameStateBlock();
  HeadlessKit headless(o.seed);
  headless.recordCalls = false;
  // Screenshots of a headless run: the whole run goes through the SDL kit's
  // off-screen mode, with the same seed and the same injected input.
  const bool offscreen = o.headless && !o.screenshots.empty();
  std::unique_ptr<SdlKit> sdl;
  if (offscreen) {
    SdlKitOptions sdlOptions;
    sdlOptions.offscreen = true;
    sdlOptions.seed = o.seed;
    sdl = std::make_unique<SdlKit>(sdlOptions);
  } else if (!o.headless) {
    SdlKitOptions sdlOptions;
    sdlOptions.keepBackBuffer = !o.screenshots.empty();
    sdl = std::make_unique<SdlKit>(sdlOptions);
  }
  FrameLog frameLog;
  if (!o.frameLogPath.empty()) {
    if (!frameLog.Open(o.frameLogPath)) {
      std::fprintf(stderr, "playtest: cannot write %s\n", o.frameLogPath.c_str());
      return 2;
    }
    sdl->onPresented = [&frameLog] { frameLog.Presented(); };
  }
  InputTapKit tap(sdl ? static_cast<KitBackend&>(*sdl) : headless);
  HeadlessInput& injected = offscreen ? sdl->input : headless.input;
  KitUseBackend(&tap);
  KitSeedRandom(o.seed);
  if (GameStartUp() != 0) {
    std::fprintf(stderr, "playtest: the kit did not start\n");
    return 1;
  }
  // Assists change the simulation: a replay runs with the ones it was
  // recorded with, whatever the settings file says.
  if (!o.replayPath.empty())
    playerSettings.assists = run.replay.assists;
  else
    for (const AssistName& a : ASSIST_NAMES)
      if (o.assists.*a.field) playerSettings.assists.*a.field = o.assists.*a.field;
  LaunchRun(o.stage, o.event);

  Recording record;
  record.assists = playerSettings.assists;
  record.seed = o.seed;
  record.stage = o.stage;
  record.event = o.event;
  record.kit = o.headless ? "headless" : "sdl";
  record.settings = RecordedSettings(playerSettings);
  bool shotsOk = true;
  CheckpointLog checkpoints;
  const int64_t mismatch = RunFrames(run, injected, sdl.get(), tap, record, checkpoints, shotsOk);

  int status = shotsOk ? 0 : 1;
  if (mismatch >= 0) {
    std::fprintf(stderr, "playtest: replay differs from the recording at frame %lld\n",
                 static_cast<long long>(mismatch));
    status = 1;
  }
  if (!o.recordPath.empty() && !SaveRecording(o.recordPath, record, error)) {
    std::fprintf(stderr, "playtest: %s\n", error.c_str());
    status = 1;
  }
  if (!o.checkpointsPath.empty() && !WriteTextFile(o.checkpointsPath, checkpoints.Text())) {
    std::fprintf(stderr, "playtest: cannot write %s\n", o.checkpointsPath.c_str());
    status = 1;
  }
  if (!o.statDumpPath.empty() && !WriteStatDump(o.statDumpPath, error)) {
    std::fprintf(stderr, "playtest: %s\n", error.c_str());
    status = 1;
  }
  GameShutDown();
  if (!o.frameLogPath.empty() && !frameLog.Close()) {
    std::fprintf(stderr, "playtest: cannot write %s\n", o.frameLogPath.c_str());
    status = 1;
  }
  return status;
}
