// Plays every golden recording of tests/replays back through the tester's
// launcher: each frame's state hash must match the recorded one (a change in
// behaviour names the first frame that differs) and the final state dump
// must match the golden dump; the run's checkpoints (scenes, stages and
// events with their frames) must match the golden list, and where they do
// not the first line that moved is named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness/checkpoints.h"
#include "replays/run_folder.h"
#include "scratch_dir.h"

namespace {

const std::string HERE = RUKA_SOURCE_DIR "/tests/replays/";

// The names listed in replays.list.
std::vector<std::string> ReplayNames() {
  std::vector<std::string> names;
  std::ifstream list(HERE + "replays.list");
  std::string line;
  while (std::getline(list, line)) {
    std::istringstream words(line);
    std::string name;
    if (words >> name && name[0] != '#') names.push_back(name);
  }
  return names;
}

class GoldenReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenReplay, RepeatsFrameByFrame) {
  const std::string name = GetParam();
  const std::string folder = ProcessScratchDir() + "replay_" + name;
  std::string error;
  if (!MakeCleanRunFolder(RUKA_RUN_DIR, folder, error)) GTEST_SKIP() << error;

  const std::string dump = folder + "/final.dump", log = folder + "/stderr.txt";
  const std::string checkpoints = folder + "/checkpoints.txt";
  const int status =
      RunIn(folder,
            "'" RUKA_BIN_DIR "/playtest' --replay '" + HERE + name + ".rec' --statdump '" + dump +
                "' --checkpoints '" + checkpoints + "'",
            log);
  const char* const reRecord =
      "(if the change is meant, re-record with `make replays` and say why in the commit)";
  EXPECT_EQ(status, 0) << name << ": " << ReadWholeFile(log) << reRecord;
  ASSERT_TRUE(std::filesystem::exists(HERE + name + ".checkpoints"))
      << "no " << name << ".checkpoints beside " << name << ".rec: record it with `make replays`";
  const std::string moved = FirstCheckpointDifference(ReadWholeFile(HERE + name + ".checkpoints"),
                                                      ReadWholeFile(checkpoints));
  EXPECT_EQ(moved, "") << name << ".checkpoints, " << moved << " " << reRecord;
  EXPECT_EQ(ReadWholeFile(dump), ReadWholeFile(HERE + name + ".dump")) << name;
}

INSTANTIATE_TEST_SUITE_P(Recorded, GoldenReplay, ::testing::ValuesIn(ReplayNames()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

// The folder the replays run in links the data but never the player's save.
TEST(CleanRunFolder, LinksTheDataButNotTheSaveFolder) {
  const std::string data = ProcessScratchDir() + "fake_run";
  std::filesystem::create_directories(data + "/mydat/pict");
  std::filesystem::create_directories(data + "/mydat/save");
  std::ofstream(data + "/mydat/save/saveData.pkd") << "0005";
  std::ofstream(data + "/mydat/pict/a.pkd") << "x";
  const std::string folder = ProcessScratchDir() + "clean_run";
  std::string error;
  ASSERT_TRUE(MakeCleanRunFolder(data, folder, error)) << error;
  EXPECT_EQ(ReadWholeFile(folder + "/mydat/pict/a.pkd"), "x");
  EXPECT_TRUE(std::filesystem::is_directory(folder + "/mydat/save"));
  EXPECT_FALSE(std::filesystem::exists(folder + "/mydat/save/saveData.pkd"));
  std::ofstream(folder + "/mydat/save/saveData.pkd") << "0009";
  EXPECT_EQ(ReadWholeFile(data + "/mydat/save/saveData.pkd"), "0005");

  EXPECT_FALSE(MakeCleanRunFolder(ProcessScratchDir() + "no_such_run", folder, error));
  EXPECT_NE(error.find("make data"), std::string::npos);
}

}  // namespace
