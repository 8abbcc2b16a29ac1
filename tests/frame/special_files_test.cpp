// Something other than a regular file where the game reads a data or save
// file: a named pipe would block the game forever, a folder reads as nothing.
// Every reader takes it as a missing file and says why in one line.
#include "frame/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "backends/headless/headless_kit.h"
#include "field/map_file.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/kit_files.h"
#include "frontend/key_config.h"
#include "frontend/save_data.h"
#include "loop/game_start.h"
#include "scratch_dir.h"
#include "story/event_text.h"

namespace {

namespace fs = std::filesystem;

// What stands at a path before a reader is tried. MISSING still gets its parent folders, so only
// the file itself is absent.
enum class Kind { MISSING, NAMED_PIPE, FOLDER };

// Puts a `kind` at `path` (its folders made on the way).
void Make(const fs::path& path, Kind kind) {
  fs::create_directories(path.parent_path());
  if (kind == Kind::NAMED_PIPE) {
    // mkfifo fails if the path already exists, so callers clear the place first. A failed ASSERT
    // here leaves only Make, not the test that called it.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
  } else if (kind == Kind::FOLDER) {
    fs::create_directories(path);
  }
}

// Runs `read` and returns what it wrote to stderr, so a test can compare the warning text. Calls
// must not be nested, as gtest allows one stderr capture at a time.
std::string Said(const std::function<void()>& read) {
  testing::internal::CaptureStderr();
  read();
  return testing::internal::GetCapturedStderr();
}

// No writer ever opens the pipe, so a reader that did a plain blocking open on it would hang this
// test instead of failing it.
TEST(RegularFile, OnlyRegularFilesOpenAndNothingBlocks) {
  const fs::path dir = fs::path(ProcessScratchDir()) / "regular_file";
  // Clears what an earlier run that stopped half way may have left; an old pipe would make mkfifo
  // fail.
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::FILE* plain = std::fopen((dir / "plain").c_str(), "wb");
  ASSERT_TRUE(plain);
  std::fputs("x", plain);
  std::fclose(plain);
  Make(dir / "pipe", Kind::NAMED_PIPE);
  Make(dir / "folder", Kind::FOLDER);
  struct Case {
    std::string path;
    bool opens;
    // A file that is simply absent is normal and stays silent; only something of the wrong type is
    // worth a message.
    const char* said;  // nullptr: nothing
  } cases[] = {
      {(dir / "plain").string(), true, nullptr},
      {(dir / "missing").string(), false, nullptr},
      {(dir / "no-folder/missing").string(), false, nullptr},
      {(dir / "pipe").string(), false, "is a named pipe, not a regular file"},
      {(dir / "folder").string(), false, "is a folder, not a regular file"},
      {"/dev/null", false, "is a character device, not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::FILE* f = nullptr;
    // The opened file is handed out through the captured `f`, as Said returns only the text.
    const std::string said = Said([&] { f = OpenRegularFile(c.path.c_str(), "test reader"); });
    EXPECT_EQ(f != nullptr, c.opens);
    if (f) {
      // Reading the byte back shows that the check did not consume any of the file or leave the
      // position moved.
      EXPECT_EQ(std::fgetc(f), 'x');
      std::fclose(f);
    }
    if (!c.said) {
      EXPECT_EQ(said, "");
    } else {
      // The whole text is compared: the caller's label, the path as it was passed, the reason and
      // one line end.
      EXPECT_EQ(said, "test reader: " + c.path + " " + c.said + "; read as missing\n");
    }
  }
  fs::remove_all(dir);
}

// Each reader of a file the player can replace, with a named pipe and a
// folder in the file's place: the state it fills is kept, as for a missing
// file, and one line names the file.
class SpecialDataFiles : public ::testing::Test {
 protected:
  fs::path run, old;
  HeadlessKit kit;
  void SetUp() override {
    InitGameStateBlock();
    KitUseBackend(&kit);
    run = fs::path(ProcessScratchDir()) / "special_files";
    fs::remove_all(run);
    fs::create_directories(run);
    old = fs::current_path();
    // The working folder belongs to the whole process, so TearDown has to put it back for the
    // tests that follow.
    fs::current_path(run);  // the game names its files from ./mydat
  }
  void TearDown() override {
    // Leaves the run folder before deleting it, so the process is never left in a folder that no
    // longer exists.
    fs::current_path(old);
    fs::remove_all(run);
    KitUseBackend(nullptr);
  }
};

TEST_F(SpecialDataFiles, ReadAsMissingWithOneLine) {
  // One row per reader: `before` plants a marker value where the reader would write, `read` runs
  // it on the path it uses in the game, and `kept` checks the result. The two handle loaders have
  // no marker; for them a failed load has to give KIT_INVALID_HANDLE.
  struct Reader {
    const char* name;
    const char* file;
    std::function<void()> before;
    std::function<void()> read;
    std::function<bool()> kept;
  } readers[] = {
      {"picture", "mydat/pict/title.png", [] {},
       [] {
         // The loader returns the handle through a pointer; it is copied into gs so that `kept`
         // can see it.
         int handle = 0;
         LoadImageSheet("./mydat/pict/title.png", 1, 1, 1, 800, 600, &handle);
         gs.imageSheets[8][0] = handle;
       },
       [] { return gs.imageSheets[8][0] == KIT_INVALID_HANDLE; }},
      {"sound", "mydat/sound/se/SE_REFLECT.pkd", [] {},
       [] { gs.seHandles[50] = LoadSound("./mydat/sound/se/SE_REFLECT.pkd", 3); },
       [] { return gs.seHandles[50] == KIT_INVALID_HANDLE; }},
      {"map", "mydat/map/zero.pkd",
       [] {
         // LoadStageMap takes no path. The stage number selects the file, and 13 leads to
         // zero.pkd. The terrain value 6 must survive the failed load.
         gs.stageNumber = 13;
         gs.fieldMap[3][4].terrainClass = 6;
       },
       [] { LoadStageMap(); }, [] { return gs.fieldMap[3][4].terrainClass == 6; }},
      {"event text", "mydat/event/event01.pkd", [] { gs.eventText.entryCount = 7; },
       [] { LoadEventText("./mydat/event/event01.pkd"); },
       [] { return gs.eventText.entryCount == 7; }},
      {"save data", "mydat/save/saveData.pkd", [] { gs.unlockedStage = 3; },
       [] { LoadSaveDataFrom("./mydat/save/saveData.pkd"); }, [] { return gs.unlockedStage == 3; }},
      {"key configuration", "mydat/save/KeyConfig.pkd", [] { gs.padMask[2] = 77; },
       [] { EXPECT_EQ(LoadKeyConfigFrom("./mydat/save/KeyConfig.pkd"), -1); },
       [] { return gs.padMask[2] == 77; }},
  };
  for (const Reader& r : readers) {
    for (Kind kind : {Kind::MISSING, Kind::NAMED_PIPE, Kind::FOLDER}) {
      SCOPED_TRACE(std::string(r.name) + (kind == Kind::MISSING      ? " missing"
                                          : kind == Kind::NAMED_PIPE ? " as a named pipe"
                                                                     : " as a folder"));
      // Each kind starts from an empty tree; otherwise the pipe of one pass would still be in the
      // way of the folder of the next.
      fs::remove_all(run / "mydat");
      Make(run / r.file, kind);
      // Planted again for each kind, so a value left by the previous pass cannot make this one
      // succeed.
      r.before();
      const std::string said = Said(r.read);
      EXPECT_TRUE(r.kept());
      if (kind == Kind::MISSING) {
        EXPECT_EQ(said, "");
      } else {
        // Exactly one line end: a reader that also reported its own failure after the shared
        // message would give two.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        // `file` has no leading "./", so it is found in the message although the readers are given
        // the path with it.
        EXPECT_NE(said.find(r.file), std::string::npos) << said;
        EXPECT_NE(said.find("not a regular file"), std::string::npos) << said;
      }
    }
  }
}

}  // namespace
