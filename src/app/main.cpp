// The game: no command line; data under ./mydat.
#include "backends/sdl/sdl_kit.h"
#include "frame/game_state.h"
#include "frame/main_loop.h"

int main() {
  InitGameStateBlock();
  SdlKit kit;
  KitUseBackend(&kit);
  return GameMain();
}
