// The tester's launcher: the same engine as the game, with a command line.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "backends/headless/headless_kit.h"
#include "backends/sdl/sdl_kit.h"
#include "frame/game_state.h"
#include "frame/main_loop.h"

int main(int argc, char** argv) {
  bool headless = false;
  long frames = -1;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--headless")) headless = true;
    else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::atol(argv[++i]);
    else {
      std::fprintf(stderr, "playtest: unknown option %s\n", argv[i]);
      return 2;
    }
  }
  InitGameStateBlock();
  HeadlessKit headlessKit;
  SdlKit sdlKit;
  KitUseBackend(headless ? static_cast<KitBackend*>(&headlessKit) : &sdlKit);
  if (GameStartUp() != 0) return -1;
  for (long f = 0; frames < 0 || f < frames; ++f)
    if (!GameFrame()) break;
  GameShutDown();
  return 0;
}
