/*
 * Runs the program from start to end: the kit's options are set before it starts, frames repeat
 * until the message pump or the screen clear reports nonzero, and then the kit is shut down.
 */
#include "frame/main_loop.h"

#include "frame/game_state.h"
#include "frame/kit.h"

int GameStartUp() {
  KitSetAlwaysRun(1);
  KitSetWindowed(1);
  KitSetScreenMode(1024, 768, 16, 60);
  KitSetWindowIcon(101);
  KitSetLogOutput(0);
  KitSetWindowResizable(1, 1);
  if (KitStartup() == -1) return -1;
  if (KitSetDrawTarget() != 0) return -1;
  SetDrawFilter(1);
  return 0;
}

bool GameFrame() {
  if (KitPumpMessages() != 0 || KitClearScreen() != 0) return false;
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
