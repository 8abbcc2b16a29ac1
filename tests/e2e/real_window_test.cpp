// The real game in a real window: starts build/bin/rukanohi on a private
// Xvfb display, presses keys with xdotool as a player would, and checks
// screen grabs against robust expectations (never pixel-exact pictures of a
// software renderer): the title shows, the window is found by its title, a
// new game changes the screen to play, and the pause menu dims it; a key
// rebound on the options screen moves Ruka.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "e2e/x_session.h"
#include "replays/run_folder.h"
#include "scratch_dir.h"

namespace {

TEST(RealWindow, TitleNewGameAndPause) {
  const std::string game = RUKA_BIN_DIR "/rukanohi";
  if (access(game.c_str(), X_OK) != 0) GTEST_SKIP() << "the game is not built in this build folder";
  const std::string folder = ProcessScratchDir() + "e2e_run";
  std::string error;
  if (!MakeCleanRunFolder(RUKA_RUN_DIR, folder, error)) GTEST_SKIP() << error;
  XSession x;
  if (!x.Start(error)) GTEST_SKIP() << error;
  ASSERT_TRUE(x.Launch(folder, game));
  const std::string png = folder + "/grab.png";

  // The title: the picture fills the middle of the screen once the fade-in
  // has ended. Start-up is slow under the sanitizers: allow a minute.
  ScreenGrab title;
  ASSERT_TRUE(GrabUntil(x, png, title, 60, ShowsAPicture))
      << "no title picture; running: " << x.ProgramRunning() << ", mean "
      << (title.rgb.empty() ? -1 : title.MeanLuminance(112, 84, 800, 600));
  ASSERT_EQ(title.width, 1024);
  ASSERT_EQ(title.height, 768);
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  ASSERT_TRUE(x.Grab(title, png));

  // Keys go to the game's window.
  const std::string window = x.FindWindow("--pid " + std::to_string(x.ProgramPid()), 20);
  ASSERT_FALSE(window.empty()) << "no window of the game to focus";
  // Found by its title too: the older WM_NAME holds it as well as
  // _NET_WM_NAME (tools and window lists that read WM_NAME).
  EXPECT_EQ(x.FindWindow("--name 'ルカの灯'", 5), window);
  EXPECT_EQ(x.Shell("xprop -id " + window + " WM_NAME | grep -q 'ルカの灯～ミヤビ特別仕様～'"), 0)
      << "WM_NAME is not the title";
  x.Shell("xdotool windowfocus " + window + " >/dev/null 2>&1");

  // New game (the first row): the screen becomes the stage.
  ASSERT_TRUE(x.PressKey("z"));
  ScreenGrab play;
  EXPECT_TRUE(GrabUntil(
      x, png, play, 30,
      [&](const ScreenGrab& g) { return g.MeanDifference(title) > 12 && ShowsAPicture(g); }))
      << "the screen did not change to play; difference " << play.MeanDifference(title);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the fade-in ends
  ASSERT_TRUE(x.Grab(play, png));
  const double lit = play.MeanLuminance(0, 0, 1024, 768);

  // Pause: the scene stays under a dim overlay.
  ASSERT_TRUE(x.PressKey("space"));
  ScreenGrab paused;
  EXPECT_TRUE(
      GrabUntil(x, png, paused, 10,
                [&](const ScreenGrab& g) { return g.MeanLuminance(0, 0, 1024, 768) < 0.75 * lit; }))
      << "pause did not dim the screen: " << lit << " -> " << paused.MeanLuminance(0, 0, 1024, 768);
  EXPECT_GT(paused.LuminanceSpread(0, 0, 1024, 768), 2) << "the paused scene should still show";
  EXPECT_TRUE(x.ProgramRunning());
}

}  // namespace

namespace {

// Taps `key` `times` times, each seen as a press and a release.
void TapKeys(XSession& x, const std::string& key, int times = 1) {
  for (int i = 0; i < times; ++i) {
    x.PressKey(key, 120);
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
  }
}

std::string Value(const std::string& dump, const std::string& key) {
  const size_t at = dump.find("\n" + key + " ");
  if (at == std::string::npos) return "";
  const size_t from = at + key.size() + 2;
  return dump.substr(from, dump.find('\n', from) - from);
}

// Right rebound to D on the options screen of the pause menu, in a real
// window: D then walks Ruka right. The launcher's stat dump says where she
// ended; the same run without the rebinding leaves her where she began.
TEST(RealWindow, AKeyReboundOnTheOptionsScreenMovesRuka) {
  const std::string playtest = RUKA_BIN_DIR "/playtest";
  if (access(playtest.c_str(), X_OK) != 0) GTEST_SKIP() << "no launcher in this build folder";
  const std::string folder = ProcessScratchDir() + "e2e_rebind";
  std::string error;
  if (!MakeCleanRunFolder(RUKA_RUN_DIR, folder, error)) GTEST_SKIP() << error;
  XSession x;
  if (!x.Start(error)) GTEST_SKIP() << error;

  struct Case {
    const char* name;
    bool rebind;
  } cases[] = {{"rebound", true}, {"as it was", false}};
  std::string reboundX;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dump = folder + "/dump-" + std::to_string(c.rebind) + ".txt";
    ASSERT_TRUE(x.Launch(folder, {playtest, "--stage", "1", "--frames", "1200", "--statdump", dump},
                         {}, folder + "/playtest.log"));
    const std::string png = folder + "/grab.png";
    ScreenGrab stage;
    ASSERT_TRUE(GrabUntil(x, png, stage, 60, ShowsAPicture)) << "no picture of the stage";
    const std::string window = x.FindWindow("--pid " + std::to_string(x.ProgramPid()), 20);
    ASSERT_FALSE(window.empty()) << "no window of the launcher to focus";
    x.Shell("xdotool windowfocus " + window + " >/dev/null 2>&1");
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the fade-in ends

    if (c.rebind) {
      TapKeys(x, "space");    // pause
      TapKeys(x, "Down", 3);  // オプション
      TapKeys(x, "z");
      TapKeys(x, "Down", 13);  // キー【→】
      TapKeys(x, "z");
      TapKeys(x, "d");      // the new key
      TapKeys(x, "space");  // the screen closes
      TapKeys(x, "space");  // the pause ends
    }
    x.HoldKeyUntil("d", 1.5, [] { return false; });
    // The launcher ends by itself after its frames.
    for (int i = 0; i < 600 && x.ProgramRunning(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_FALSE(x.ProgramRunning()) << "the launcher did not end";
    const std::string values = "\n" + ReadWholeFile(dump);
    const std::string endX = Value(values, "player.x");
    ASSERT_FALSE(endX.empty()) << ReadWholeFile(folder + "/playtest.log");
    if (c.rebind) {
      reboundX = endX;
    } else {
      EXPECT_GT(std::stod(reboundX), std::stod(endX) + 100)
          << "rebound " << reboundX << ", not " << endX;
    }
  }
}

}  // namespace
