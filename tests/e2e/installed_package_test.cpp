// The Debian package as a player gets it: unpacked into a scratch root, the
// installed game started from an unrelated folder with a scratch home, play
// started in the hall of signs (the continue row's 1-1) and walked to the
// first stage change with real key presses.
// The data come from the installed folder, the save lands in the home's
// save folder, and nothing is written into the installed tree, the source
// tree or the working folder. Skipped when `make
// package` has not built a package newer than the game.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "e2e/x_session.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// The newest package of this build folder, when it is newer than the game.
std::string BuiltPackage() {
  const fs::path build = fs::path(RUKA_BIN_DIR).parent_path();
  std::error_code ec;
  fs::path newest;
  for (const auto& entry : fs::directory_iterator(build, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("rukanohi_", 0) == 0 && entry.path().extension() == ".deb" &&
        (newest.empty() || fs::last_write_time(entry.path()) > fs::last_write_time(newest)))
      newest = entry.path();
  }
  if (newest.empty() ||
      fs::last_write_time(newest) < fs::last_write_time(RUKA_BIN_DIR "/rukanohi", ec))
    return "";
  return newest.string();
}

// A package unpacked into a scratch root of this test process.
class InstalledPackage : public ::testing::Test {
 protected:
  fs::path root, home, work;
  void SetUp() override {
    const std::string deb = BuiltPackage();
    if (deb.empty()) GTEST_SKIP() << "no package newer than the game: run make package";
    const fs::path base = fs::path(ProcessScratchDir()) /
                          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(base);
    root = base / "root";
    home = base / "home";
    work = base / "work";
    for (const fs::path& p : {root, home, work}) fs::create_directories(p);
    ASSERT_EQ(std::system(("dpkg-deb -x '" + deb + "' '" + root.string() + "'").c_str()), 0);
  }
  std::string Game() const { return (root / "usr/games/rukanohi").string(); }
  fs::path Data() const { return root / "usr/share/games/rukanohi/mydat"; }
};

// Every file and folder below `top` with its size and time, leaving out
// build folders (they hold a CMakeCache.txt) and .git.
std::map<std::string, std::string> Listing(const fs::path& top) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(top, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const fs::path& p = it->path();
    if (it->is_directory() && (p.filename() == ".git" || fs::exists(p / "CMakeCache.txt"))) {
      it.disable_recursion_pending();
      continue;
    }
    std::ostringstream line;
    line << (it->is_regular_file() ? it->file_size() : 0) << " "
         << it->last_write_time().time_since_epoch().count();
    files[p.string()] = line.str();
  }
  return files;
}

std::string Changes(const std::map<std::string, std::string>& before,
                    const std::map<std::string, std::string>& after) {
  std::string changes;
  for (const auto& [path, stamp] : after) {
    auto it = before.find(path);
    if (it == before.end() || it->second != stamp) changes += path + "\n";
  }
  return changes;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(InstalledPackage, PlayFromAnUnrelatedFolderSavesInTheHomeAndWritesNothingElse) {
  const auto sourceBefore = Listing(RUKA_SOURCE_DIR);
  const auto rootBefore = Listing(root);
  std::string error;
  XSession x;
  if (!x.Start(error)) GTEST_SKIP() << error;
  const fs::path output = work.parent_path() / "game.out";
  ASSERT_TRUE(
      x.Launch(work.string(), Game(), {"HOME=" + home.string(), "XDG_DATA_HOME"}, output.string()));
  const std::string png = (work.parent_path() / "grab.png").string();

  ScreenGrab title;
  ASSERT_TRUE(GrabUntil(x, png, title, 60, ShowsAPicture))
      << "no title picture; running: " << x.ProgramRunning() << "; game said: " << ReadAll(output);
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  ASSERT_TRUE(x.Grab(title, png));
  const std::string window = x.FindWindow("--pid " + std::to_string(x.ProgramPid()), 20);
  ASSERT_FALSE(window.empty());
  x.Shell("xdotool windowfocus " + window + " >/dev/null 2>&1");

  // The continue row's 1-1, always open: stage 0 replaces the title (a new
  // game would open with the prologue's scene).
  ASSERT_TRUE(x.PressKey("Down"));
  ASSERT_TRUE(x.PressKey("z"));
  ScreenGrab stage0;
  ASSERT_TRUE(GrabUntil(x, png, stage0, 30, [&](const ScreenGrab& g) {
    return g.MeanDifference(title) > 12 && ShowsAPicture(g);
  })) << "the screen did not change to stage 0";
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));

  // The walk to the first stage change: held right, the player goes east
  // along the hall of signs and out through the east arch into stage 1,
  // where the game saves the stage reached in the home's save folder.
  const fs::path save = home / ".local/share/rukanohi/save/saveData.pkd";
  EXPECT_TRUE(x.HoldKeyUntil("Right", 90, [&] { return fs::exists(save); }))
      << "no save after walking east; running: " << x.ProgramRunning();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  // A space, an unused random number 0..98 as four digits, then stage 1
  // reached, three times.
  const std::string saved = ReadAll(save);
  ASSERT_EQ(saved.size(), 21u) << saved;
  EXPECT_EQ(saved[0], ' ');
  EXPECT_LE(std::stoi(saved.substr(1, 4)), 98) << saved;
  EXPECT_EQ(saved.substr(5), "\n0001\n0001\n0001\n");
  ScreenGrab stage1;
  ASSERT_TRUE(x.Grab(stage1, png));
  EXPECT_TRUE(ShowsAPicture(stage1));
  EXPECT_TRUE(x.ProgramRunning());

  const std::string said = ReadAll(output);
  EXPECT_NE(said.find("in " + (home / ".local/share/rukanohi/save").string() + "\n"),
            std::string::npos)
      << said;
  EXPECT_EQ(Changes(rootBefore, Listing(root)), "");
  EXPECT_EQ(Changes(sourceBefore, Listing(RUKA_SOURCE_DIR)), "");
  EXPECT_TRUE(fs::is_empty(work)) << "the working folder is not the game's";
}

// Without its data folder the installed game names the places it looked,
// on one line, and exits with -1 (status 255).
TEST_F(InstalledPackage, MissingUnreadableOrFileDataFolderEndsWithOneLine) {
  const fs::path err = work.parent_path() / "game.err";
  auto run = [&](const std::string& prefix) {
    const std::string command = "cd '" + work.string() + "' && HOME='" + home.string() + "' " +
                                prefix + "'" + Game() + "' >/dev/null 2>'" + err.string() + "'";
    return std::system(command.c_str());
  };
  auto expectOneLine = [&](int status, const std::string& why) {
    ASSERT_TRUE(WIFEXITED(status)) << why;
    EXPECT_EQ(WEXITSTATUS(status), 255) << why;
    const std::string text = ReadAll(err);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find(Data().string() + " (" + why + ")"), std::string::npos) << text;
  };

  const fs::path aside = root / "data-aside";
  fs::rename(Data(), aside);
  expectOneLine(run(""), "missing");
  std::ofstream(Data()) << "a file";
  expectOneLine(run(""), "not a folder");
  fs::remove(Data());
  fs::rename(aside, Data());

  // A root user reads every folder: the unreadable case runs as nobody.
  fs::permissions(Data(), fs::perms::none);
  for (fs::path p = Data().parent_path(); p != p.root_path(); p = p.parent_path()) {
    if (p.string().size() < ProcessScratchDir().size()) break;
    fs::permissions(p, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  }
  fs::permissions(work, fs::perms::all);
  fs::permissions(err.parent_path(), fs::perms::all);
  const std::string asNobody =
      geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  expectOneLine(run(asNobody), "cannot be read");
  fs::permissions(Data(), fs::perms::owner_all);
}

}  // namespace
