// The real game in a real window: starts build/bin/rukanohi on a private
// Xvfb display, presses keys with xdotool as a player would, and checks
// screen grabs against robust expectations (never pixel-exact pictures of a
// software renderer): the title shows, the window is found by its title, a
// new game changes the screen to play, and the pause menu dims it.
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
