// The message log: what the program writes to its standard output and error
// also lands in the log file, made anew at each start, while the outputs go
// on where they went. Each case runs in a child process (the log takes over
// that process's outputs) that exits as the game does.
#include "platform/message_log.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// In the child: starts the log, writes a line to each output (the second
// without a newline, as libraries' messages sometimes are) and exits.
[[noreturn]] void LogTwoLinesAndExit(const std::string& path) {
  std::string error;
  if (!StartMessageLog(path, &error)) {
    std::fprintf(stderr, "no log: %s\n", error.c_str());
    std::_Exit(3);
  }
  std::printf("rukanohi: saves and key configuration in ./mydat/save\n");
  std::fprintf(stderr, "cannot read ./mydat/save/saveData.pkd: bad record");
  std::exit(0);
}

class MessageLog : public ::testing::Test {
 protected:
  // A folder of the test's own: the child's exit removes the process's
  // scratch folder, which it shares.
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "ruka-message-log-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    folder = name;
    log = folder / "rukanohi.log";
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder, log;
};

constexpr const char* BOTH_LINES =
    "rukanohi: saves and key configuration in ./mydat/save\n"
    "cannot read ./mydat/save/saveData.pkd: bad record";

TEST_F(MessageLog, HoldsBothOutputsAndTheyStillReachTheirPlace) {
  // The death-test matcher reads the child's own standard error.
  EXPECT_EXIT(LogTwoLinesAndExit(log.string()), ::testing::ExitedWithCode(0),
              "cannot read ./mydat/save/saveData.pkd: bad record");
  EXPECT_EQ(Read(log), BOTH_LINES);
}

TEST_F(MessageLog, IsReplacedAtEachStart) {
  WriteText(log, "a line of the last start\n");
  EXPECT_EXIT(LogTwoLinesAndExit(log.string()), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(Read(log), BOTH_LINES);
}

TEST_F(MessageLog, ALinkAtItsNameIsReplacedNotFollowed) {
  const fs::path outside = folder / "outside.txt";
  WriteText(outside, "not the log's\n");
  fs::create_symlink(outside, log);
  EXPECT_EXIT(LogTwoLinesAndExit(log.string()), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(Read(outside), "not the log's\n");
  EXPECT_FALSE(fs::is_symlink(log));
  EXPECT_EQ(Read(log), BOTH_LINES);
}

TEST_F(MessageLog, AFolderThatCannotHoldItLeavesTheOutputsAlone) {
  // A missing folder: the log cannot be made, the reason is given, and
  // the messages still reach standard error.
  EXPECT_EXIT(LogTwoLinesAndExit((folder / "missing" / "rukanohi.log").string()),
              ::testing::ExitedWithCode(3), "no log: No such file or directory");
}

}  // namespace
