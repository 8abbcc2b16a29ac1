// The Windows zip as a player on Windows meets it, under Wine: unpacked into
// a fresh folder with a Japanese name, rukanohi.exe started by Wine's 64-bit
// loader on a private Xvfb display, its window found by its caption, the
// title picture and the title's caption seen on screen grabs, play started
// in the hall of signs (the continue row's 1-1; a new game opens with the
// prologue's scene) and walked with held keys (xdotool) to the first stage
// change, and
// the save file written beside the game checked byte for byte. A second run
// without Wine's OpenGL shows the kit's software renderer drawing the game.
// A third reads a settings file left beside the save and writes it again.
// Prints the frame rate Wine reports for the game's frames.
//
// Run by `make windows-test`, which builds the zip and names it in
// RUKA_WINDOWS_ZIP; WINEPREFIX may name a prefix to keep between runs, and
// RUKA_WINE_GRABS a folder to keep the grabs of the title and of play in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "e2e/x_session.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

const char* const WINE_LOADER = "/usr/lib/wine/wine64";
const char* const WINE_SERVER = "/usr/lib/wine/wineserver64";
const char* const CAPTION = "ルカの灯～ミヤビ特別仕様～";
// The first start makes the Wine prefix, which takes a while.
constexpr int WINDOW_WAIT_SECONDS = 240;
// Held right from the start of stage 0, the player goes east along the hall
// of signs and out through the east arch into stage 1: about 35 s at 60
// frames a second; the limit leaves room for a slow machine.
constexpr double WALK_LIMIT_SECONDS = 150;

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// "@ approx 58.21fps" lines of Wine's fps channel: their median, 0 without any.
double MedianFps(const std::string& log) {
  std::vector<double> rates;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    const size_t at = line.find("approx ");
    if (at != std::string::npos) rates.push_back(std::atof(line.c_str() + at + 7));
  }
  if (rates.empty()) return 0;
  std::sort(rates.begin(), rates.end());
  return rates[rates.size() / 2];
}

// The title's caption: white text in the black band above the picture, from
// x 120 to about 770; the band right of it stays black.
bool ShowsTheCaption(const ScreenGrab& g) {
  return g.width == 1024 && g.height == 768 && g.MeanLuminance(120, 8, 650, 56) > 30 &&
         g.LuminanceSpread(120, 8, 650, 56) > 60 && g.MeanLuminance(900, 8, 100, 56) < 5;
}

void KeepGrab(const std::string& png, const std::string& name) {
  const std::string folder = Env("RUKA_WINE_GRABS");
  std::error_code ec;
  if (!folder.empty())
    fs::copy_file(png, folder + "/" + name, fs::copy_options::overwrite_existing, ec);
}

// The zip unpacked, a display, and the game started on it under Wine; the
// wine server of the prefix stopped at the end.
class WineGame : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string zip = Env("RUKA_WINDOWS_ZIP");
    ASSERT_FALSE(zip.empty()) << "no zip named in RUKA_WINDOWS_ZIP (make windows-test builds one)";
    ASSERT_TRUE(fs::exists(zip)) << zip;
    ASSERT_EQ(access(WINE_LOADER, X_OK), 0) << "no " << WINE_LOADER << " (wine64 not installed)";
    prefix = Env("WINEPREFIX").empty() ? ProcessScratchDir() + "wine-prefix" : Env("WINEPREFIX");

    const fs::path folder = fs::path(ProcessScratchDir()) / ("ゲーム フォルダ " + Name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    ASSERT_EQ(std::system(("unzip -q '" + zip + "' -d '" + folder.string() + "'").c_str()), 0);
    game = folder / "rukanohi";
    ASSERT_TRUE(fs::exists(game / "rukanohi.exe"));
    ASSERT_FALSE(fs::exists(game / "mydat/save/saveData.pkd"));
    log = ProcessScratchDir() + Name() + "-wine.log";
    png = ProcessScratchDir() + "grab.png";
    std::string error;
    ASSERT_TRUE(x.Start(error)) << error;
  }

  // The game and everything of the prefix end with its wine server.
  void TearDown() override {
    std::system(("WINEPREFIX='" + prefix + "' " + WINE_SERVER + " -k >/dev/null 2>&1").c_str());
  }

  static std::string Name() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->name();
  }

  // Starts the game; `dllOverrides` is added to Wine's (no Mono or Gecko
  // installers asked for when the prefix is made). Only Wine's fps channel
  // speaks.
  void Start(const std::string& dllOverrides = "") {
    started = std::chrono::steady_clock::now();
    ASSERT_TRUE(x.Launch(game.string(), std::vector<std::string>{WINE_LOADER, "rukanohi.exe"},
                         {"WINEPREFIX=" + prefix, "WINEDEBUG=-all,+fps",
                          "WINEDLLOVERRIDES=mscoree,mshtml=" + dllOverrides},
                         log));
  }

  // Finds the game's window by its caption and waits for the title in it.
  // Without a window manager the window fills the 1024 x 768 screen from its
  // corner, so grabs of the screen are grabs of the window.
  void WaitForTheTitle(ScreenGrab& title) {
    window = x.FindWindow("--name 'ルカの灯'", WINDOW_WAIT_SECONDS);
    ASSERT_FALSE(window.empty()) << "no window of the game; running: " << x.ProgramRunning()
                                 << "; Wine said:\n"
                                 << ReadFile(log);
    const std::string found = ProcessScratchDir() + "found.txt";
    ASSERT_EQ(x.Shell("xdotool getwindowname " + window + " > '" + found + "'"), 0);
    EXPECT_EQ(FirstLine(ReadFile(found)), CAPTION);

    ASSERT_TRUE(
        GrabUntil(x, png, title, 60,
                  [](const ScreenGrab& g) { return ShowsAPicture(g) && ShowsTheCaption(g); }))
        << "no title picture and caption; running: " << x.ProgramRunning() << "; Wine said:\n"
        << ReadFile(log);
    std::printf("%s: title after %.1f s\n", Name().c_str(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));  // the fade-in ends
    ASSERT_TRUE(x.Grab(title, png));
    EXPECT_TRUE(ShowsAPicture(title) && ShowsTheCaption(title));
    // Made once: the window that showed first is the one with the title (SDL
    // made it again for the OpenGL renderer, a flicker on Windows).
    EXPECT_EQ(x.FindWindow("--name 'ルカの灯'", 5), window) << "the first window was made again";
    x.Shell("xdotool windowfocus " + window + " >/dev/null 2>&1");
  }

  // Play from the title: one row down to the continue row, whose 1-1 is the
  // hall of signs of stage 0 (a new game opens with the prologue's scene),
  // chosen with the confirm key; the screen becomes the stage.
  void StartPlay(const ScreenGrab& title, ScreenGrab& play) {
    ASSERT_TRUE(x.PressKey("Down"));
    ASSERT_TRUE(x.PressKey("z"));
    ASSERT_TRUE(GrabUntil(x, png, play, 30,
                          [&](const ScreenGrab& g) {
                            return g.MeanDifference(title) > 12 && ShowsAPicture(g) &&
                                   !ShowsTheCaption(g);
                          }))
        << "the screen did not change to play; difference " << play.MeanDifference(title);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the fade-in ends
    ASSERT_TRUE(x.Grab(play, png));
    EXPECT_TRUE(ShowsAPicture(play));
  }

  std::string prefix, log, png, window;
  fs::path game;
  XSession x;
  std::chrono::steady_clock::time_point started;
};

// The zip's README.txt reads right in any Notepad: a UTF-8 byte-order mark
// (Notepad before Windows 10 1903 takes a file without one for the system's
// code page) and CRLF line ends.
TEST(WindowsZip, ReadmeHasAByteOrderMarkAndWindowsLineEnds) {
  const std::string zip = Env("RUKA_WINDOWS_ZIP");
  ASSERT_FALSE(zip.empty()) << "no zip named in RUKA_WINDOWS_ZIP (make windows-test builds one)";
  const fs::path folder = fs::path(ProcessScratchDir()) / "readme";
  fs::remove_all(folder);
  fs::create_directories(folder);
  ASSERT_EQ(
      std::system(
          ("unzip -q '" + zip + "' rukanohi/README.txt -d '" + folder.string() + "'").c_str()),
      0);
  const std::string text = ReadFile(folder / "rukanohi/README.txt");
  ASSERT_GT(text.size(), 3u);
  EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(text.substr(3, FirstLine(text).size() - 3).find(CAPTION), 0u) << FirstLine(text);
  const auto lines = std::count(text.begin(), text.end(), '\n');
  size_t crlf = 0;
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
    ++crlf;
  EXPECT_GT(lines, 10);
  EXPECT_EQ(crlf, size_t(lines));
}

TEST_F(WineGame, TitleThenTheHallAndTheSaveOfTheFirstStageChange) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ScreenGrab title, play;
  ASSERT_NO_FATAL_FAILURE(WaitForTheTitle(title));
  KeepGrab(png, "wine-title.png");
  // A window program has no console: its start-up line is in the log beside
  // the saves.
  const std::string messages = ReadFile(game / "mydat/save/rukanohi.log");
  EXPECT_NE(messages.find("rukanohi: saves and key configuration in "), std::string::npos)
      << "mydat/save/rukanohi.log: " << messages;
  ASSERT_NO_FATAL_FAILURE(StartPlay(title, play));
  KeepGrab(png, "wine-stage0.png");

  // The walk: right, held until the stage change writes the save beside the
  // game.
  const fs::path save = game / "mydat/save/saveData.pkd";
  const auto walk = std::chrono::steady_clock::now();
  ASSERT_TRUE(x.HoldKeyUntil("Right", WALK_LIMIT_SECONDS, [&] { return fs::exists(save); }))
      << "no save after walking east; running: " << x.ProgramRunning();
  std::printf("walk to the stage change: %.1f s\n",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - walk).count());
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // stage 1 fades in

  // A space, an unused random number 0..98 as four digits, then stage 1
  // reached, three times.
  const std::string saved = ReadFile(save);
  ASSERT_EQ(saved.size(), 21u) << saved;
  EXPECT_EQ(saved[0], ' ');
  EXPECT_EQ(saved.substr(1, 4).find_first_not_of("0123456789"), std::string::npos) << saved;
  EXPECT_LE(std::atoi(saved.substr(1, 4).c_str()), 98) << saved;
  EXPECT_EQ(saved.substr(5), "\n0001\n0001\n0001\n");
  ScreenGrab stage1;
  ASSERT_TRUE(x.Grab(stage1, png));
  KeepGrab(png, "wine-stage1.png");
  EXPECT_TRUE(ShowsAPicture(stage1));
  EXPECT_GT(stage1.MeanDifference(play), 12) << "stage 1 looks like stage 0";

  std::printf("frame rate Wine reports (median of its per-second figures): %.1f\n",
              MedianFps(ReadFile(log)));
}

// The settings file beside the save, as a player on Windows might have
// edited it: its key for "down" (S) drives the menus, its unknown line is
// named in one line of the log, and a change on the options screen writes
// the file again (through the careful writer, on Windows).
TEST_F(WineGame, TheSettingsFileBesideTheSaveIsReadAndWritten) {
  const fs::path settings = game / "mydat/save/settings.txt";
  fs::create_directories(settings.parent_path());
  std::ofstream(settings, std::ios::binary) << "ruka-settings 1\r\nkey.down = S\r\nbogus = 1\r\n";
  ASSERT_NO_FATAL_FAILURE(Start());
  ScreenGrab title;
  ASSERT_NO_FATAL_FAILURE(WaitForTheTitle(title));
  const std::string messages = ReadFile(game / "mydat/save/rukanohi.log");
  EXPECT_NE(messages.find("settings: "), std::string::npos) << messages;
  EXPECT_NE(messages.find("unknown setting 'bogus'"), std::string::npos) << messages;

  // S three times to the options row, S seven times to the game speed; each
  // press let go long enough for the game to see it end.
  auto tap = [&](const char* key) {
    ASSERT_TRUE(x.PressKey(key, 120));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  };
  for (int i = 0; i < 3; ++i) tap("s");
  tap("z");
  for (int i = 0; i < 7; ++i) tap("s");
  tap("Right");
  bool written = false;
  for (int i = 0; i < 100 && !written; ++i) {
    written = ReadFile(settings).find("\ngame-speed = 80\n") != std::string::npos;
    if (!written) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  const std::string text = ReadFile(settings);
  EXPECT_TRUE(written) << text;
  EXPECT_NE(text.find("\nkey.down = S\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("bogus"), std::string::npos) << text;
  EXPECT_FALSE(fs::exists(game / "mydat/save/settings.txt.tmp"));
  EXPECT_TRUE(x.ProgramRunning());
}

// Without Wine's OpenGL (its opengl32 switched off) the kit draws with its
// software renderer: the title and the hall of signs still show.
TEST_F(WineGame, TheSoftwareRendererShowsTheGameWithoutOpenGl) {
  ASSERT_NO_FATAL_FAILURE(Start(";opengl32="));
  ScreenGrab title, play;
  ASSERT_NO_FATAL_FAILURE(WaitForTheTitle(title));
  ASSERT_NO_FATAL_FAILURE(StartPlay(title, play));
  KeepGrab(png, "wine-software-stage0.png");
  EXPECT_EQ(MedianFps(ReadFile(log)), 0) << "OpenGL was used after all";
}

}  // namespace
