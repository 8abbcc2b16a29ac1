/*
 * Checks which folder the game reads its data from, which one it writes saves to, and how the
 * game's own file names are mapped into the two. The early tests feed tables to the path
 * functions; later ones go through the game's readers and writers, a forked child and the built
 * program itself. The chosen folders are state of the whole process, set by UseDataFolders or
 * SetUpDataFolders and cleared by ForgetDataFolders, so a test that sets them clears them before
 * it ends. The working directory and XDG_DATA_HOME are shared in the same way, and the tests that
 * change them put them back.
 */
#include "frame/data_folders.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "characters/world_fixture.h"
#include "frame/kit_files.h"
#include "frontend/key_config.h"
#include "frontend/save_data.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// What an earlier run left under the name is removed first, so the test starts from an empty
// folder. The removal takes an error code and cannot throw; the creation can.
fs::path Scratch(const std::string& name) {
  const fs::path dir = fs::path(ProcessScratchDir()) / ("folders_" + name);
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  return dir;
}

// A file that cannot be opened comes back as an empty string, not as an error. Binary mode keeps
// the bytes exact, which the size checks rest on.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(DataFilePath, MapsGameNamesIntoTheChosenFolders) {
  // With no folders chosen, names pass through untouched, backslashes included.
  ForgetDataFolders();
  EXPECT_EQ(DataFilePath("./mydat/save/saveData.pkd"), "./mydat/save/saveData.pkd");
  EXPECT_EQ(DataFilePath("./mydat\\pict/a.png"), "./mydat\\pict/a.png");

  UseDataFolders({"/opt/d/mydat", "/home/p/.local/share/rukanohi/save"});
  // A prefix counts only as a whole path component: "saved" is not "save", so it goes to the data
  // folder, and "mydatx" is not mapped. Absolute names and names starting with ".." stay as they
  // are. In a mapped name backslashes become slashes, so ".\\mydat\\save\\KeyConfig.pkd" ends in
  // "save/KeyConfig.pkd".
  const struct {
    const char* game;
    const char* path;
  } cases[] = {
      {"./mydat/pict/キャラ/ruka.png", "/opt/d/mydat/pict/キャラ/ruka.png"},
      {"./mydat\\pict/一枚絵/title800600.pkd", "/opt/d/mydat/pict/一枚絵/title800600.pkd"},
      {"mydat/map/zero.pkd", "/opt/d/mydat/map/zero.pkd"},
      {"./mydat/save/saveData.pkd", "/home/p/.local/share/rukanohi/save/saveData.pkd"},
      {".\\mydat\\save\\KeyConfig.pkd", "/home/p/.local/share/rukanohi/save/KeyConfig.pkd"},
      {"./mydat/save", "/home/p/.local/share/rukanohi/save"},
      {"./mydat", "/opt/d/mydat"},
      {"./mydat/saved/x", "/opt/d/mydat/saved/x"},
      {"./mydatx/a", "./mydatx/a"},
      {"../mydat/a", "../mydat/a"},
      {"/tmp/mydat/a", "/tmp/mydat/a"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DataFilePath(c.game), c.path) << c.game;
  ForgetDataFolders();
}

TEST(HomeSaveFolder, FollowsTheXdgRules) {
  // An empty XDG value counts as unset, and a trailing slash is not doubled. With neither variable
  // usable the result is an empty string.
  const struct {
    const char* xdg;
    const char* home;
    const char* folder;
  } cases[] = {
      {"/x/data", "/h", "/x/data/rukanohi/save"},
      {"/x/data/", "/h", "/x/data/rukanohi/save"},
      {nullptr, "/h", "/h/.local/share/rukanohi/save"},
      {"", "/h", "/h/.local/share/rukanohi/save"},
      {"relative/data", "/h", "/h/.local/share/rukanohi/save"},  // relative: ignored
      {nullptr, nullptr, ""},
      {nullptr, "", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HomeSaveFolder(c.xdg, c.home), c.folder) << (c.xdg ? c.xdg : "(unset)");
}

TEST(FindDataFolders, TakesTheFirstUsablePlaceAndNamesTheOthers) {
  const fs::path dir = Scratch("find");
  fs::create_directories(dir / "good" / "mydat");
  fs::create_directories(dir / "packed");
  // The archive's name is the folder's own name plus ".pkd"; packed/mydat itself does not exist.
  std::ofstream(dir / "packed" / "mydat.pkd") << "archive";
  std::ofstream(dir / "afile") << "not a folder";
  fs::create_directories(dir / "locked");
  // The folder exists but cannot be listed, which is a different cause from missing or not a
  // folder.
  fs::permissions(dir / "locked", fs::perms::none);
  const std::string missing = (dir / "missing" / "mydat").string();
  const std::string file = (dir / "afile").string();
  const std::string locked = (dir / "locked").string();

  DataFolders found;
  std::string looked;
  // Two unusable places come before the good one, so the third is taken and its save folder "s3"
  // comes with it. That name does not exist on disk: the save folder plays no part in the choice.
  ASSERT_TRUE(FindDataFolders(
      {{missing, "s1"}, {file, "s2"}, {(dir / "good/mydat").string(), "s3"}}, &found, &looked));
  EXPECT_EQ(found.data, (dir / "good/mydat").string());
  EXPECT_EQ(found.save, "s3");

  // A packed archive beside stands in for the folder.
  ASSERT_TRUE(FindDataFolders({{(dir / "packed/mydat").string(), "s"}}, &found, &looked));

  // A root user reads every folder: the locked one only counts for others.
  std::vector<DataFolders> bad = {{missing, "s1"}, {file, "s2"}};
  if (geteuid() != 0) bad.push_back({locked, "s3"});
  EXPECT_FALSE(FindDataFolders(bad, &found, &looked));
  EXPECT_EQ(looked.find('\n'), std::string::npos);
  EXPECT_NE(looked.find(missing + " (missing)"), std::string::npos) << looked;
  EXPECT_NE(looked.find(file + " (not a folder)"), std::string::npos) << looked;
  if (geteuid() != 0) {
    EXPECT_NE(looked.find(locked + " (cannot be read)"), std::string::npos) << looked;
  }

  // The text of the failed search above is still in the string, so the exact match also shows that
  // it is replaced, not added to.
  EXPECT_FALSE(FindDataFolders({}, &found, &looked));
  EXPECT_EQ(looked, "nowhere");
  // The rights are given back so that a later removal can enter the folder.
  fs::permissions(dir / "locked", fs::perms::owner_all);
}

TEST(PlatformDataFolders, InstalledDataBesideThePrefixWithSavesInTheHome) {
  const fs::path dir = Scratch("platform");
  fs::create_directories(dir / "mydat");
  const fs::path before = fs::current_path();
  fs::current_path(dir);
  const char* old = std::getenv("XDG_DATA_HOME");
  // The value is copied because setenv may invalidate the pointer from getenv; afterwards the
  // pointer only tells whether the variable was set.
  const std::string oldXdg = old ? old : "";
  setenv("XDG_DATA_HOME", "/x/data", 1);
  const std::vector<DataFolders> candidates = PlatformDataFolderCandidates();
  if (old)
    setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  // Directory and environment are restored before the checks, since a failing ASSERT leaves the
  // test at once.
  fs::current_path(before);

  ASSERT_EQ(candidates.size(), 2u);
  // The ".." is resolved in the text alone, so the path need not exist: a bin folder /a/bin gives
  // /a/share/games/rukanohi/mydat.
  EXPECT_EQ(candidates[0].data,
            (fs::path(RUKA_BIN_DIR) / "../share/games/rukanohi/mydat").lexically_normal().string());
  EXPECT_EQ(candidates[0].save, "/x/data/rukanohi/save");
  // A build's run folder keeps its saves in its own data folder.
  EXPECT_EQ(candidates[1].data, "./mydat");
  EXPECT_EQ(candidates[1].save, "./mydat/save");
}

// The game's own readers and writers, with the data and the saves apart.
class ChosenFoldersTest : public WorldTest {
 protected:
  fs::path dir;
  void SetUp() override {
    WorldTest::SetUp();
    dir = Scratch("chosen");
    // Only the data folder is made here; home/save does not exist yet when the first save is
    // written.
    fs::create_directories(dir / "data");
    UseDataFolders({(dir / "data").string(), (dir / "home/save").string()});
  }
  void TearDown() override {
    ForgetDataFolders();
    WorldTest::TearDown();
  }
};

TEST_F(ChosenFoldersTest, SavesGoToTheSaveFolderAndDataComeFromTheDataFolder) {
  std::ofstream(dir / "data/blob.bin", std::ios::binary) << "bytes";
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(KitLoadFile("./mydat/blob.bin", bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "bytes");

  // The stage reached starts below the current stage, so writing must raise it to 2 before it
  // lands in the file.
  gs.unlockedStage = 0;
  gs.stageNumber = 2;
  WriteSaveData();
  const std::string save = ReadAll(dir / "home/save/saveData.pkd");
  // Six leading bytes and three lines of five bytes make 21. The ASSERT also keeps substr(6)
  // within the string.
  ASSERT_EQ(save.size(), 21u);
  EXPECT_EQ(save.substr(6), "0002\n0002\n0002\n");
  // Cleared so that the 2 can only come from the file.
  gs.unlockedStage = 0;
  LoadSaveData();
  EXPECT_EQ(gs.unlockedStage, 2);

  // Each action gets a bit of its own, from 8 for action 0 to 512 for action 6, so entries stored
  // in the wrong place would show.
  for (int k = 0; k < ACTION_COUNT; ++k) ASSERT_TRUE(SaveKeyConfigEntry(8 << k, k));
  EXPECT_EQ(ReadAll(dir / "home/save/KeyConfig.pkd").size(), 64u);
  for (int32_t& mask : gs.padMask) mask = 0;
  ASSERT_EQ(LoadKeyConfig(), 0);
  EXPECT_EQ(gs.padMask[6], 8 << 6);

  // Nothing of the saves lands in the data folder.
  EXPECT_FALSE(fs::exists(dir / "data/save"));
}

// A save folder that cannot be made is named with the system's reason, and
// the line says where the saves go instead, or that they are not kept.
TEST(SaveFolder, OneLineNamesTheFolderTheCauseAndWhereTheSavesGo) {
  const fs::path dir = Scratch("make_save");
  // A plain file as a parent makes the system answer "Not a directory", whatever account runs the
  // test.
  std::ofstream(dir / "afile") << "a file where a folder would be";
  const std::string blocked = (dir / "afile/save").string();
  const std::string blockedToo = (dir / "afile/spare").string();
  const std::string made = (dir / "home/save").string();
  fs::create_symlink(dir / "gone", dir / "dangling");
  const std::string dangling = (dir / "dangling").string();
  const std::string underDangling = (dir / "dangling/save").string();
  // When no folder can be made, the save folder keeps its first choice; when the spare is made, it
  // replaces the first.
  const struct {
    const char* name;
    std::string save, spare;
    bool kept;
    std::string used, said;
  } cases[] = {
      {"made", made, "", true, made, "saves and key configuration in " + made},
      {"made, the spare not needed", made, blocked, true, made,
       "saves and key configuration in " + made},
      {"blocked, the spare made", blocked, made, true, made,
       "cannot create the folder " + blocked +
           ": Not a directory; saves and key configuration in " + made + " instead"},
      {"blocked, no spare", blocked, "", false, blocked,
       "cannot create the folder " + blocked +
           ": Not a directory; saves and key configuration will not be kept"},
      {"a link to nowhere at the folder", dangling, "", false, dangling,
       "cannot create the folder " + dangling + ": it is a link to " + (dir / "gone").string() +
           ", which does not exist; saves and key configuration will not be kept"},
      {"a link to nowhere above the folder", underDangling, "", false, underDangling,
       "cannot create the folder " + underDangling + ": " + dangling + " is a link to " +
           (dir / "gone").string() +
           ", which does not exist; saves and key configuration will not be kept"},
      {"both blocked", blocked, blockedToo, false, blocked,
       "cannot create the folder " + blocked + ": Not a directory; cannot create the folder " +
           blockedToo + ": Not a directory; saves and key configuration will not be kept"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier case may have made this folder, and each case must start without it.
    fs::remove_all(dir / "home");
    DataFolders folders{"data", c.save, c.spare};
    std::string said;
    EXPECT_EQ(MakeSaveFolder(folders, said), c.kept);
    EXPECT_EQ(folders.save, c.used);
    EXPECT_EQ(said, c.said);
    // The answer must match the disk: a folder is there exactly when the saves are said to be
    // kept. A dangling link does not count as one.
    EXPECT_EQ(fs::is_directory(c.used), c.kept);
  }
}

// The same where the system refuses for want of rights (a player's account,
// not root, which may write anywhere).
TEST(SaveFolder, PermissionDeniedIsNamedAsSuch) {
  const fs::path dir = Scratch("denied");
  fs::create_directories(dir / "locked");
  // Reading and entering are allowed but not writing, so only the creation inside is refused.
  fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec |
                                      fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(dir, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  // The child gives up root below and must still reach the folder, so every parent needs the right
  // to be entered by others.
  for (fs::path up = dir.parent_path(); up != up.root_path(); up = up.parent_path())
    if (geteuid() == 0) fs::permissions(up, fs::perms::others_exec, fs::perm_options::add);
  const std::string save = (dir / "locked/save").string();
  int out[2];
  // The child has its own memory, so its message comes back through a pipe.
  ASSERT_EQ(pipe(out), 0);
  const pid_t child = fork();
  if (child == 0) {
    // A plain account, when the tests run as root.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    // No spare is given, so the refusal is final.
    DataFolders folders{"data", save};
    std::string said;
    const bool kept = MakeSaveFolder(folders, said);
    const ssize_t wrote = write(out[1], said.data(), said.size());
    // Status 0 means refused as expected, 1 that the folder was made, 2 that root could not be
    // given up, 3 that the message was not sent. _exit keeps the child from running the parent's
    // exit handlers or flushing its copied output buffers.
    _exit(kept ? 1 : wrote < 0 ? 3 : 0);
  }
  // The parent's copy of the write end must go, or the read loop would never see the end of the
  // pipe.
  close(out[1]);
  std::string said;
  char buffer[512];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) said.append(buffer, size_t(n));
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  fs::permissions(dir / "locked", fs::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(said, "cannot create the folder " + save +
                      ": Permission denied; saves and key configuration will not be kept");
}

// The game's start-up where ./mydat/save cannot be made: the line goes to
// standard error and names the folder, the cause and the home folder used
// instead, and the saves land there; where that cannot be made either, the
// saves are not kept and no writer tries.
TEST(SaveFolder, StartUpSaysWhereTheSavesGo) {
  if (fs::exists(fs::path(RUKA_BIN_DIR) / "../share/games/rukanohi/mydat"))
    GTEST_SKIP() << "an installed data folder beside the build comes first";
  const fs::path dir = Scratch("startup");
  fs::create_directories(dir / "run/mydat");
  std::ofstream(dir / "run/mydat/save") << "a file where the save folder would be";
  std::ofstream(dir / "afile") << "a file where the home's folders would be";
  const fs::path before = fs::current_path();
  const char* old = std::getenv("XDG_DATA_HOME");
  const std::string oldXdg = old ? old : "";
  fs::current_path(dir / "run");
  const std::string blocked = (dir / "run/mydat/save").string();

  struct Said {
    std::string out, err;
  };
  // Set-up returns 0 even when no save folder can be made: the game goes on without saves.
  auto start = [](const std::string& xdg) {
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(SetUpDataFolders(), 0);
    Said said;
    said.err = testing::internal::GetCapturedStderr();
    said.out = testing::internal::GetCapturedStdout();
    return said;
  };

  const Said spare = start((dir / "xdg").string());
  const std::string home = (dir / "xdg/rukanohi/save").string();
  EXPECT_EQ(spare.out, "");
  EXPECT_EQ(spare.err, "rukanohi: cannot create the folder " + blocked +
                           ": Not a directory; saves and key configuration in " + home +
                           " instead\n");
  EXPECT_TRUE(SavesKept());
  gs.unlockedStage = 0;
  gs.stageNumber = 3;
  WriteSaveData();
  EXPECT_EQ(ReadAll(fs::path(home) / "saveData.pkd").substr(6), "0003\n0003\n0003\n");

  // The path is absolute, so it is accepted as the XDG folder, but it is a file and nothing can be
  // made below it. This second set-up replaces the folders chosen by the first.
  const Said none = start((dir / "afile").string());
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, "rukanohi: cannot create the folder " + blocked +
                          ": Not a directory; cannot create the folder " +
                          (dir / "afile/rukanohi/save").string() +
                          ": Not a directory; saves and key configuration will not be kept\n");
  EXPECT_FALSE(SavesKept());
  gs.unlockedStage = 0;
  gs.stageNumber = 4;
  testing::internal::CaptureStderr();
  WriteSaveData();
  for (int k = 0; k < ACTION_COUNT; ++k) EXPECT_FALSE(SaveKeyConfigEntry(8, k));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "said once, at start-up";
  EXPECT_EQ(gs.unlockedStage, 4) << "the stage reached still counts in this session";

  ForgetDataFolders();
  fs::current_path(before);
  if (old)
    setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

// The game itself, started where no data is: one line, status -1, no window.
TEST(GameWithoutData, SaysWhereItLookedAndExits) {
  const fs::path dir = Scratch("nodata");
  fs::create_directories(dir / "empty");
  fs::create_directories(dir / "afile");
  std::ofstream(dir / "afile/mydat") << "not a folder";
  fs::create_directories(dir / "locked/mydat");
  fs::permissions(dir / "locked/mydat", fs::perms::none);
  std::vector<std::string> folders = {"empty", "afile"};
  if (geteuid() != 0) folders.push_back("locked");
  for (const std::string& folder : folders) {
    const fs::path err = dir / (folder + ".err");
    // The program looks for ./mydat, so the shell first enters the folder under test. The dummy
    // video driver spares it a display, and only standard error is kept.
    const std::string command = "cd '" + (dir / folder).string() + "' && SDL_VIDEODRIVER=dummy '" +
                                RUKA_BIN_DIR + "/rukanohi' >/dev/null 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << folder;
    // The shell sees only the low eight bits of the status, so -1 arrives as 255.
    EXPECT_EQ(WEXITSTATUS(status), 255) << folder;
    const std::string text = ReadAll(err);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    // The full path must appear, although the place looked in is given relative to the working
    // directory.
    EXPECT_NE(text.find((dir / folder / "mydat").string()), std::string::npos) << text;
  }
  fs::permissions(dir / "locked/mydat", fs::perms::owner_all);
}

}  // namespace
