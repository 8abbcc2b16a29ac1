/*
 * Brings up the kit, the data and the global state, then runs the program as a loop of single
 * frames. Start-up order matters: window options come first, then the kit itself, then the archive
 * settings, and only after those the loads. Each frame updates the input counters before the scene
 * that reads them and presents last. All steps share gs and playerSettings.
 */
#include "loop/main_loop.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "frame/assets.h"
#include "frame/data_folders.h"
#include "frame/game_state.h"
#include "frame/input.h"
#include "frame/kit.h"
#include "frame/kit_files.h"
#include "frame/settings.h"
#include "frontend/key_config.h"
#include "frontend/options_screen.h"
#include "frontend/save_data.h"
#include "loop/scenes.h"
#include "platform/native_files.h"
#include "story/messages.h"

namespace {

// ルカの灯～ミヤビ特別仕様～
const char* const WINDOW_TITLE =
    "\x83\x8b\x83\x4a\x82\xcc\x93\x94\x81\x60\x83\x7e\x83\x84\x83\x72\x93\xc1\x95\xca\x8e\x64"
    "\x97\x6c\x81\x60";
// メイリオ
const char* const TITLE_FONT_FACE = "\x83\x81\x83\x43\x83\x8a\x83\x49";

// The game runs without its data (nothing draws or sounds); say once where
// it looked, so a tester knows why the screen stays black.
void ReportMissingData() {
  // The overloads taking ec return false on an error instead of throwing, so a missing path just
  // leads on to the message.
  std::error_code ec;
  const std::string data = DataFilePath("./mydat");
  if (std::filesystem::is_directory(PathFromUtf8(data), ec) ||
      std::filesystem::is_regular_file(PathFromUtf8(data + ".pkd"), ec))
    return;
  // current_path clears ec when it succeeds, so the test below speaks of this call and not of the
  // lookups above.
  const std::filesystem::path here = std::filesystem::current_path(ec);
  std::fprintf(stderr,
               "rukanohi: no data folder ./mydat in %s; run \"make data\" and start the game from "
               "build/run\n",
               ec ? "the working directory" : PathToUtf8(here).c_str());
}

}  // namespace

int GameStartUp() {
  KitSetAlwaysRun(1);
  KitSetWindowTitle(WINDOW_TITLE);
  KitSetWindowed(1);
  KitSetScreenMode(1024, 768, 16, 60);
  KitSetWindowIcon(101);
  KitSetLogOutput(0);
  KitSetWindowResizable(1, 1);
  ApplyDisplaySettings();
  if (KitStartup() == -1) return -1;
  if (KitSetDrawTarget() != 0) return -1;

  KitSetArchiveExtension("pkd");
  KitSetArchiveKey(RUKA_ARCHIVE_KEY);
  ReportMissingData();
  if (LoadKeyConfig() == -1) SetDefaultPadMasks();
  LoadAssets();
  LoadSaveData();
  LoadMessageSystem();
  gs.titleFont = CreateFont(TITLE_FONT_FACE, 70, 20, 3, 1);
  gs.menuCursor = 0;
  SetDrawFilter(playerSettings.smoothScaling);
  gs.bgmVolume = playerSettings.bgmVolume;
  gs.seVolume = playerSettings.seVolume;
  return 0;
}

bool GameFrame() {
  // The left test ends the loop before anything is cleared. Neither exit runs the scene or raises
  // gs.frameCount, so the count holds completed frames only.
  if (KitPumpMessages() != 0 || KitClearScreen() != 0) return false;
  UpdateHoldCounters();
  UpdateActionCounters();
  RunScene();
  SaveSettingsWhenSettled();
  ++gs.frameCount;
  KitPresent();
  return true;
}

void GameShutDown() { KitShutdown(); }

int GameMain() {
  if (GameStartUp() != 0) return -1;
  while (GameFrame()) {
  }
  GameShutDown();
  return 0;
}
