// The game: its data found by SetUpDataFolders; the command line only asks
// for help or the version.
#include <cstdio>

#include "app/command_line.h"
#include "backends/sdl/sdl_kit.h"
#include "frame/data_folders.h"
#include "frame/game_state.h"
#include "loop/game_start.h"
#include "loop/main_loop.h"

int main(int argc, char** argv) {
  if (const int status = HandleCommandLine(argc, argv, stdout, stderr); status >= 0) return status;
  if (SetUpDataFolders() != 0) return -1;
  InitGameStateBlock();
  SdlKit kit;
  KitUseBackend(&kit);
  return GameMain();
}
