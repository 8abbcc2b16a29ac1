// The real game asked to end (SIGTERM) while it loads: it reads no more
// files and ends, instead of loading everything first. Its sound effects are
// large files refused each with one line (a WAV claiming more than the file
// holds, read whole before it is refused; sparse, so they take no disk), so
// the lines count how far the loading got: the signal is sent as soon as the
// window shows, and far fewer than all the effects are read (all of them
// were, before the kit stopped loading).
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "e2e/x_session.h"
#include "replays/run_folder.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr uintmax_t EFFECT_BYTES = 60u << 20;

// A WAV header whose RIFF chunk claims 4 GiB, then zeros to `size` bytes.
void WriteLargeRefusedWav(const fs::path& path, uintmax_t size) {
  {
    std::ofstream out(path, std::ios::binary);
    const unsigned char header[12] = {'R',  'I',  'F', 'F', 0xF0, 0xFF,
                                      0xFF, 0xFF, 'W', 'A', 'V',  'E'};
    out.write(reinterpret_cast<const char*>(header), sizeof header);
  }
  fs::resize_file(path, size);
}

TEST(EndWhileLoading, SigtermStopsTheLoadingAndEndsTheGame) {
  const std::string game = RUKA_BIN_DIR "/rukanohi";
  if (access(game.c_str(), X_OK) != 0) GTEST_SKIP() << "the game is not built in this build folder";
  const std::string folder = ProcessScratchDir() + "end_while_loading";
  std::string error;
  if (!MakeCleanRunFolder(RUKA_RUN_DIR, folder, error)) GTEST_SKIP() << error;
  // The sounds: the music as generated, every effect a large refused file.
  const fs::path sound = fs::path(folder) / "mydat/sound";
  const fs::path generated = fs::read_symlink(sound);
  fs::remove(sound);
  fs::create_directories(sound / "se");
  fs::create_symlink(generated / "bgm", sound / "bgm");
  int effects = 0;
  for (const auto& entry : fs::directory_iterator(generated / "se")) {
    WriteLargeRefusedWav(sound / "se" / entry.path().filename(), EFFECT_BYTES);
    ++effects;
  }
  ASSERT_GT(effects, 80);

  XSession x;
  if (!x.Start(error)) GTEST_SKIP() << error;
  const std::string output = folder + "/output.txt";
  ASSERT_TRUE(x.Launch(folder, game, {}, output));
  const std::string window = x.FindWindow("--pid " + std::to_string(x.ProgramPid()), 60);
  ASSERT_FALSE(window.empty()) << "no window; the game said:\n" << ReadWholeFile(output);
  const pid_t pid = x.ProgramPid();
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  for (int i = 0; i < 600 && x.ProgramRunning(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_FALSE(x.ProgramRunning()) << "the game did not end";

  const std::string said = ReadWholeFile(output);
  int refused = 0;
  std::istringstream lines(said);
  for (std::string line; std::getline(lines, line);)
    if (line.find("kit: sound") == 0 && line.find("/se/") != std::string::npos) ++refused;
  std::printf("%d of %d effects read before the game ended\n", refused, effects);
  EXPECT_LT(refused, effects / 2) << "the loading went on after the signal:\n" << said;
}

}  // namespace
