/*
 * Writes and loads the save file in a scratch folder and compares its exact bytes and
 * gs.unlockedStage. Some tests let the writer make the file and read it back raw; others lay down
 * raw bytes, good or damaged, and let the loader take them. The failure tests block the folder and
 * check that nothing already there is lost.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "characters/world_fixture.h"
#include "frontend/save_data.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a folder named after itself. SetUp removes it without making it anew, so the
// writer meets a missing folder unless the test creates one.
class SaveDataTest : public WorldTest {
 protected:
  fs::path dir;
  std::string file;

  void SetUp() override {
    WorldTest::SetUp();
    dir = fs::path(ProcessScratchDir()) /
          ("save_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    file = (dir / "save" / "saveData.pkd").string();
  }
  void TearDown() override {
    std::error_code ec;
    // A test that stopped early may leave the folder read-only, and its files could then not be
    // removed. The error code keeps a missing folder from throwing.
    fs::permissions(dir / "save", fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
    WorldTest::TearDown();
  }
  void WriteRaw(const std::string& bytes) {
    fs::create_directories(dir / "save");
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // it is loaded.
    std::ofstream(file, std::ios::binary) << bytes;
  }
  std::string ReadRaw() const {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(SaveDataTest, WritesTheFixedFormatIntoAMissingFolder) {
  gs.unlockedStage = 1;
  gs.stageNumber = 3;
  ASSERT_TRUE(WriteSaveDataTo(file.c_str()));
  const std::string bytes = ReadRaw();
  // A space, four digits and a newline make 6 bytes, and three records of 5 bytes bring it to 21.
  ASSERT_EQ(bytes.size(), 21u);
  EXPECT_TRUE(std::regex_match(bytes, std::regex(" 00[0-9][0-9]\n0003\n0003\n0003\n"))) << bytes;
  EXPECT_LE(std::stoi(bytes.substr(1, 4)), 98);
  // Writing also raises the unlocked stage to the current one when that is higher, here from 1 to
  // 3.
  EXPECT_EQ(gs.unlockedStage, 3);
  EXPECT_FALSE(fs::exists(file + ".tmp"));

  // Walking back into a lower stage keeps the higher stage.
  gs.stageNumber = 1;
  ASSERT_TRUE(WriteSaveDataTo(file.c_str()));
  // Skips the first 6 bytes, whose number may differ from one write to the next.
  EXPECT_EQ(ReadRaw().substr(6), "0003\n0003\n0003\n");

  gs.unlockedStage = 0;
  LoadSaveDataFrom(file.c_str());
  EXPECT_EQ(gs.unlockedStage, 3);
}

struct LoadCase {
  const char* name;
  const char* bytes;
  int expected;  // start value is 7
};

// The record after the first line decides. It needs four characters that form a number of at most
// 20; there is no lower limit, so -1 is taken over. Anything else leaves the 7 set before each
// load.
TEST_F(SaveDataTest, LoadKeepsTheValueOnBadFiles) {
  const LoadCase cases[] = {
      {"good", " 0042\n0012\n0012\n0012\n", 12},
      {"above 20 ignored", " 0042\n0021\n0021\n0021\n", 7},
      {"20 accepted", " 0042\n0020\n0020\n0020\n", 20},
      {"negative taken over", " 0042\n-001\n-001\n-001\n", -1},
      {"garbage", "hello world, not a save", 7},
      {"letters in the record", " 0042\n00a3\n0003\n0003\n", 7},
      {"short record", " 0042\n00", 7},
      {"empty", "", 7},
      {"only record 1, no tail", " 0042\n0005", 5},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteRaw(c.bytes);
    gs.unlockedStage = 7;
    LoadSaveDataFrom(file.c_str());
    EXPECT_EQ(gs.unlockedStage, c.expected);
  }
  fs::remove(file);
  gs.unlockedStage = 7;
  LoadSaveDataFrom(file.c_str());
  EXPECT_EQ(gs.unlockedStage, 7) << "missing file";
}

TEST_F(SaveDataTest, UnwritableFolderKeepsTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  WriteRaw(" 0042\n0004\n0004\n0004\n");
  fs::permissions(dir / "save", fs::perms::owner_read | fs::perms::owner_exec);
  gs.stageNumber = 9;
  EXPECT_FALSE(WriteSaveDataTo(file.c_str()));
  fs::permissions(dir / "save", fs::perms::owner_all);
  EXPECT_EQ(ReadRaw(), " 0042\n0004\n0004\n0004\n");
}

// The line names the folder that could not be made and why, not the file
// that could then not be opened in it, and says that no file was written
// (there was none to keep).
TEST_F(SaveDataTest, FolderInTheWayFailsCleanly) {
  fs::create_directories(dir);
  std::ofstream(dir / "save") << "a file where the folder should be";
  testing::internal::CaptureStderr();
  EXPECT_FALSE(WriteSaveDataTo(file.c_str()));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "save data: cannot create the folder " + (dir / "save").string() +
                ": Not a directory; " + file + " not written\n");
  // The file in the way must be left as it is, not replaced by a folder.
  EXPECT_TRUE(fs::is_regular_file(dir / "save"));
}

}  // namespace
