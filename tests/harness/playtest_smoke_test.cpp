// Runs the tester's launcher as a program, from a scratch folder linking the
// data when it exists.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "replays/run_folder.h"
#include "scratch_dir.h"

namespace {

// A scratch folder linking the data when there is data, else an empty one.
std::string RunDir() {
  static const std::string folder = [] {
    const std::string linked = ProcessScratchDir() + "playtest_run";
    std::string error;
    return MakeCleanRunFolder(RUKA_RUN_DIR, linked, error) ? linked : ProcessScratchDir();
  }();
  return folder;
}

std::string Temp(const char* name);

// Runs playtest with `args`; its exit status.
int Playtest(const std::string& args) {
  // The arguments go to the shell unquoted so that they split into separate options. Each run
  // overwrites the same stderr file, so a test must read it before starting the next run.
  const std::string command =
      "cd '" + RunDir() + "' && '" RUKA_BIN_DIR "/playtest' " + args + " 2>" + Temp("stderr.txt");
  const int status = std::system(command.c_str());
  // A run ended by a signal gives -1, which no test expects, so a crash cannot pass for a refused
  // command line.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Reads pairs separated by white space. A missing file gives an empty map, and a repeated key
// keeps its last value.
std::map<std::string, std::string> ReadDump(const std::string& path) {
  std::map<std::string, std::string> values;
  std::ifstream in(path);
  std::string key, value;
  while (in >> key >> value) values[key] = value;
  return values;
}

// Test processes run side by side under ctest: each test names its own files.
std::string Temp(const char* name) {
  return ProcessScratchDir() + "playtest_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name;
}

}  // namespace

TEST(Playtest, HeadlessRunWritesTheStatDump) {
  ASSERT_EQ(Playtest("--headless --frames 120 --statdump " + Temp("dump.txt")), 0);
  auto d = ReadDump(Temp("dump.txt"));
  // Indexing adds a missing key with an empty value, so these two comparisons would fail without
  // throwing. The keys in the loop below have not been indexed before, so count still tells
  // whether the dump held them.
  EXPECT_EQ(d["frame"], "120");
  EXPECT_EQ(d["scene"], "0");
  for (const char* key :
       {"stage", "event", "event.active", "event.step", "objects.ANT", "effects.live", "player.x",
        "player.hp", "player.trance", "companion.hp", "boss.hp", "unlocked", "state.hash"})
    EXPECT_TRUE(d.count(key)) << key;
}

TEST(Playtest, ScriptedRunRecordsAndReplaysAndCatchesTampering) {
  {
    // The inner block closes the script, and so flushes it, before playtest opens it.
    std::ofstream script(Temp("script.txt"));
    script << "3 down down\n5 down up\n10 z down\n12 z up\n";
  }
  ASSERT_EQ(Playtest("--headless --frames 90 --stage 1 --input " + Temp("script.txt") +
                     " --record " + Temp("run.rec") + " --statdump " + Temp("a.txt")),
            0);
  ASSERT_EQ(Playtest("--replay " + Temp("run.rec") + " --statdump " + Temp("b.txt")), 0)
      << ReadAll(Temp("stderr.txt"));
  EXPECT_EQ(ReadAll(Temp("a.txt")), ReadAll(Temp("b.txt")));
  EXPECT_EQ(ReadDump(Temp("b.txt"))["stage"], "1");

  // Change the recorded hash of frame 40.
  std::string rec = ReadAll(Temp("run.rec"));
  const size_t at = rec.find("\nh 40 ");
  ASSERT_NE(at, std::string::npos);
  // The search text is 6 characters long, so at + 6 is the first digit of the hash. Swapping to 0,
  // or to 1 if it was 0, changes it whatever it was.
  rec[at + 6] = rec[at + 6] == '0' ? '1' : '0';
  std::ofstream(Temp("bad.rec")) << rec;
  // Status 1 means the replay differed; bad arguments and a missing recording give 2.
  EXPECT_EQ(Playtest("--replay " + Temp("bad.rec")), 1);
  EXPECT_NE(ReadAll(Temp("stderr.txt")).find("at frame 40"), std::string::npos);
}

// A run on a rebound keyboard: D walks right only under the recorded map,
// so the replay needs the map of its header (and the volumes, which are in
// the hashed state).
TEST(Playtest, ARecordingKeepsTheKeyMapItWasMadeWith) {
  {
    std::ofstream script(Temp("script.txt"));
    script << "20 32 down\n150 32 up\n";  // D
  }
  const std::string settings = " --setting key.right=D,Right --setting music-volume=100";
  ASSERT_EQ(Playtest("--headless --frames 160 --stage 1 --input " + Temp("script.txt") + settings +
                     " --record " + Temp("run.rec") + " --statdump " + Temp("a.txt")),
            0)
      << ReadAll(Temp("stderr.txt"));
  ASSERT_EQ(Playtest("--headless --frames 160 --stage 1 --input " + Temp("script.txt") +
                     " --statdump " + Temp("plain.txt")),
            0);
  EXPECT_NE(ReadDump(Temp("a.txt"))["player.x"], ReadDump(Temp("plain.txt"))["player.x"]);

  const std::string rec = ReadAll(Temp("run.rec"));
  EXPECT_NE(rec.find("\nsetting key.right=D,Right\n"), std::string::npos) << rec.substr(0, 200);
  EXPECT_NE(rec.find("\nsetting music-volume=100\n"), std::string::npos);
  EXPECT_EQ(rec.find("setting key.up"), std::string::npos);  // defaults are not written
  ASSERT_EQ(Playtest("--replay " + Temp("run.rec") + " --statdump " + Temp("b.txt")), 0)
      << ReadAll(Temp("stderr.txt"));
  EXPECT_EQ(ReadAll(Temp("a.txt")), ReadAll(Temp("b.txt")));

  // Without its key map the same input is another run.
  std::string stripped = rec;
  for (const char* line : {"setting key.right=D,Right\n", "setting music-volume=100\n"})
    stripped.erase(stripped.find(line), std::string(line).size());
  std::ofstream(Temp("stripped.rec")) << stripped;
  EXPECT_EQ(Playtest("--replay " + Temp("stripped.rec")), 1);
  // A setting line that does not parse is refused with the file's line.
  std::string bad = rec;
  bad.replace(bad.find("key.right=D,Right"), 17, "key.right=Dd");
  std::ofstream(Temp("bad.rec")) << bad;
  EXPECT_EQ(Playtest("--replay " + Temp("bad.rec")), 2);
  EXPECT_NE(ReadAll(Temp("stderr.txt")).find("key.right"), std::string::npos);
}

TEST(Playtest, BadCommandLinesExitWithUsage) {
  for (const char* args : {"--stage 14", "--frames", "--bogus", "--input x.txt", "--screenshot 5",
                           "--setting game-speed=75", "--setting", "--setting nothing=on",
                           "--replay x.rec --setting screen-shake=off",
                           "--assist easy", "--assist", "--replay x.rec --assist gentle_boss"})
    EXPECT_EQ(Playtest(args), 2) << args;
  EXPECT_EQ(Playtest("--replay " + Temp("missing.rec")), 2);
}
