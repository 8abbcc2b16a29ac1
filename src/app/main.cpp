// The game: its data found by SetUpDataFolders, its settings read from the
// save folder (before the window opens, so fullscreen applies), then the
// command line's --setting over them.
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "backends/sdl/sdl_kit.h"
#include "frame/data_folders.h"
#include "frame/game_state.h"
#include "frame/settings_file.h"
#include "loop/game_start.h"
#include "loop/main_loop.h"

#ifdef _WIN32
#include <filesystem>
#include <string>

#include "platform/message_log.h"
#include "platform/native_files.h"

namespace {

// A window program has no console: its messages also go to a log in the
// save folder, replaced at each start.
void StartLogBesideSaves() {
  DataFolders folders;
  std::string looked, error;
  if (!FindDataFolders(PlatformDataFolderCandidates(), &folders, &looked)) return;
  std::error_code ec;
  std::filesystem::create_directories(PathFromUtf8(folders.save), ec);
  if (!StartMessageLog(folders.save + "/rukanohi.log", &error))
    std::fprintf(stderr, "rukanohi: no log in %s: %s\n", folders.save.c_str(), error.c_str());
}

}  // namespace
#endif

int main(int argc, char** argv) {
  std::vector<std::string> settings;
  if (const int status = HandleCommandLine(argc, argv, stdout, stderr, &settings); status >= 0)
    return status;
#ifdef _WIN32
  StartLogBesideSaves();
#endif
  if (SetUpDataFolders() != 0) return -1;
  LoadSettingsFile();
  std::string why;
  for (const std::string& assignment : settings)
    ApplySettingAssignment(playerSettings, assignment, why);
  InitGameStateBlock();
  SdlKit kit;
  KitUseBackend(&kit);
  return GameMain();
}
