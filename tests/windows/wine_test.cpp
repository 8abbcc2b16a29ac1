// The Windows zip as a player on Windows meets it, under Wine: unpacked into
// a fresh folder with a Japanese name, rukanohi.exe started by Wine's 64-bit
// loader on a private Xvfb display, its window found by its caption, the
// title picture seen on screen grabs, a new game started and walked into the
// first exit with xdotool, and the save file written beside the game checked
// byte for byte. Prints the frame rates Wine reports for the game's frames.
//
// Run by `make windows-test`, which builds the zip and names it in
// RUKA_WINDOWS_ZIP; WINEPREFIX may name a prefix to keep between runs, and
// RUKA_WINE_GRABS a folder to keep the grabs of the title and of play in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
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

const char* const WINE_LOADER = "/usr/lib/wine/wine64";
const char* const WINE_SERVER = "/usr/lib/wine/wineserver64";
const char* const CAPTION = "ルカの灯～ミヤビ特別仕様～";
// Stage 0's first exit is a marker (a pale arrow) in the corridor below the
// hall, 640 pixels right of the start; the player walks into it from above
// when standing within 40 pixels of its column. Under Wine the frame rate is
// not known in advance, so the walk is steered by the arrow on screen (the
// camera keeps the player in the middle): right until the arrow sits
// below the player, then down.
constexpr uint8_t ARROW_RGB[3] = {227, 215, 161};
constexpr int ARROW_TOLERANCE = 12;
// The arrow's middle when the player stands on its column, and how far off
// it may be (the marker takes the player within about 40 pixels).
constexpr double ARROW_ALIGNED_X = 532;
constexpr double ARROW_SLACK_X = 15;
constexpr double WALK_PIXELS_PER_SECOND = 240;  // 4 pixels a frame at 60 frames a second
constexpr int WALK_BLIND_MS = 1200;             // before the arrow comes into view
constexpr int STEERING_STEPS = 60;
constexpr int WALK_DOWN_LIMIT_MS = 20000;
// The exit leads to stage 1: the save holds 0001 three times.
const char* const SAVED_STAGE = "0001";

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::string ReadFile(const std::string& path) {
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

// The mean column of the arrow's pixels in the lower half of the grab; -1
// when it is not in view.
double ArrowColumn(const ScreenGrab& g) {
  double sum = 0;
  int count = 0;
  for (int y = g.height / 2; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x) {
      const uint8_t* p = &g.rgb[(size_t(y) * g.width + x) * 3];
      bool near = true;
      for (int c = 0; c < 3; ++c) near = near && std::abs(int(p[c]) - int(ARROW_RGB[c])) <= ARROW_TOLERANCE;
      if (near) {
        sum += x;
        ++count;
      }
    }
  return count >= 100 ? sum / count : -1;
}

void KeepGrab(const std::string& png, const std::string& name) {
  const std::string folder = Env("RUKA_WINE_GRABS");
  std::error_code ec;
  if (!folder.empty())
    std::filesystem::copy_file(png, folder + "/" + name, std::filesystem::copy_options::overwrite_existing, ec);
}

class WineSession {
 public:
  explicit WineSession(const std::string& prefix) {
    setenv("WINEPREFIX", prefix.c_str(), 1);
    setenv("WINEDEBUG", "-all,+fps", 1);
    // No Mono or Gecko installers asked for when the prefix is made.
    setenv("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);
  }
  // The wine server of the prefix outlives the program for a while.
  ~WineSession() { std::system((std::string(WINE_SERVER) + " -k >/dev/null 2>&1").c_str()); }
};

TEST(WindowsZip, TitleNewGameAndSaveUnderWine) {
  const std::string zip = Env("RUKA_WINDOWS_ZIP");
  if (zip.empty()) GTEST_SKIP() << "no zip named in RUKA_WINDOWS_ZIP (make windows-test builds one)";
  ASSERT_TRUE(std::filesystem::exists(zip)) << zip;
  if (access(WINE_LOADER, X_OK) != 0) GTEST_SKIP() << "no " << WINE_LOADER << " (wine64 not installed)";

  const std::string folder = ProcessScratchDir() + "ゲーム フォルダ";
  std::filesystem::create_directories(folder);
  ASSERT_EQ(std::system(("unzip -q '" + zip + "' -d '" + folder + "'").c_str()), 0);
  const std::string game = folder + "/rukanohi";
  ASSERT_TRUE(std::filesystem::exists(game + "/rukanohi.exe"));
  ASSERT_FALSE(std::filesystem::exists(game + "/mydat/save/saveData.pkd"));

  const std::string prefix = Env("WINEPREFIX").empty() ? ProcessScratchDir() + "wine-prefix" : Env("WINEPREFIX");
  WineSession wine(prefix);
  XSession x;
  std::string error;
  ASSERT_TRUE(x.Start(error)) << error;
  const std::string log = ProcessScratchDir() + "wine.log";
  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(x.Launch(game, std::vector<std::string>{WINE_LOADER, "rukanohi.exe"}, {}, log));

  // The window, by its caption; the first start also makes the prefix.
  const std::string found = ProcessScratchDir() + "found.txt";
  ASSERT_EQ(x.Shell("timeout 240 xdotool search --sync --onlyvisible --name 'ルカの灯' > '" + found + "'"), 0)
      << "no window of the game; Wine said:\n" << ReadFile(log);
  const std::string window = FirstLine(ReadFile(found));
  ASSERT_EQ(x.Shell("xdotool getwindowname " + window + " > '" + found + "'"), 0);
  EXPECT_EQ(FirstLine(ReadFile(found)), CAPTION);

  // The title picture, in a window of the game's size.
  const std::string png = ProcessScratchDir() + "grab.png";
  ScreenGrab title;
  ASSERT_TRUE(GrabUntil(x, png, title, 60, ShowsAPicture, window))
      << "no title picture; running: " << x.ProgramRunning() << "; Wine said:\n" << ReadFile(log);
  EXPECT_EQ(title.width, 1024);
  EXPECT_EQ(title.height, 768);
  std::printf("title after %.1f s (the prefix made on a first start)\n",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  ASSERT_TRUE(x.Grab(title, png, window));
  KeepGrab(png, "wine-title.png");
  x.Shell("xdotool windowfocus " + window + " >/dev/null 2>&1");

  // New game: the screen becomes stage 0.
  ASSERT_TRUE(x.PressKey("z"));
  ScreenGrab play;
  ASSERT_TRUE(GrabUntil(x, png, play, 30, [&](const ScreenGrab& g) {
    return g.MeanDifference(title) > 12 && g.MeanLuminance(0, 0, 1024, 768) > 20;
  }, window)) << "the screen did not change to play; difference " << play.MeanDifference(title);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the fade-in ends
  ASSERT_TRUE(x.Grab(play, png, window));
  KeepGrab(png, "wine-play.png");

  // Walk to the exit; the stage change writes the save beside the game.
  ASSERT_TRUE(x.PressKey("Right", WALK_BLIND_MS));
  bool aligned = false;
  double arrow = -1;
  for (int step = 0; step < STEERING_STEPS && !aligned; ++step) {
    ScreenGrab g;
    ASSERT_TRUE(x.Grab(g, png, window));
    arrow = ArrowColumn(g);
    const double off = arrow < 0 ? WALK_PIXELS_PER_SECOND / 4 : arrow - ARROW_ALIGNED_X;
    aligned = arrow >= 0 && std::abs(off) <= ARROW_SLACK_X;
    if (!aligned)
      x.PressKey(off > 0 ? "Right" : "Left", std::clamp(int(std::abs(off) * 1000 / WALK_PIXELS_PER_SECOND), 40, 400));
  }
  ASSERT_TRUE(aligned) << "could not stand above the exit; the arrow was last at column " << arrow;
  const std::string save = game + "/mydat/save/saveData.pkd";
  ASSERT_EQ(x.Shell("xdotool keydown Down"), 0);
  const auto walkEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(WALK_DOWN_LIMIT_MS);
  while (!std::filesystem::exists(save) && std::chrono::steady_clock::now() < walkEnd)
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  x.Shell("xdotool keyup Down");
  ASSERT_TRUE(std::filesystem::exists(save)) << "no save file after walking to the exit";
  std::this_thread::sleep_for(std::chrono::milliseconds(500));

  // " NNNN\n" (a random number 0..98, never read), then the stage three times.
  const std::string bytes = ReadFile(save);
  ASSERT_EQ(bytes.size(), 21u) << bytes;
  EXPECT_EQ(bytes[0], ' ');
  const int noise = std::atoi(bytes.substr(1, 4).c_str());
  EXPECT_TRUE(bytes.substr(1, 4).find_first_not_of("0123456789") == std::string::npos && noise <= 98)
      << bytes;
  const std::string stage = std::string(SAVED_STAGE) + "\n";
  EXPECT_EQ(bytes.substr(5), "\n" + stage + stage + stage);

  // Closed as a player closes it (Alt+F4): the game ends by itself.
  x.Shell("xdotool key --window " + window + " alt+F4 >/dev/null 2>&1");
  for (int i = 0; i < 50 && x.ProgramRunning(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(x.ProgramRunning()) << "the game did not end on Alt+F4";
  std::printf("frame rate Wine reports (median of its per-second figures): %.1f\n", MedianFps(ReadFile(log)));
}

}  // namespace
