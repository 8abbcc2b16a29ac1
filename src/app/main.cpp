// The game: no command line; its data found by SetUpDataFolders.
#include "backends/sdl/sdl_kit.h"
#include "frame/data_folders.h"
#include "frame/game_state.h"
#include "loop/game_start.h"
#include "loop/main_loop.h"

// The arguments are unused; SDL's entry point on Windows calls main with them.
int main(int, char**) {
  if (SetUpDataFolders() != 0) return -1;
  InitGameStateBlock();
  SdlKit kit;
  KitUseBackend(&kit);
  return GameMain();
}
