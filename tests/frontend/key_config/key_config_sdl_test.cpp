#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame/game_state.h"
#include "frontend/key_config.h"
#include "loop/game_start.h"
#include "loop/main_loop.h"
#include "sdl/sdl_test_support.h"

namespace {

namespace fs = std::filesystem;

// The whole path on SDL's virtual game controller: buttons pressed on the
// pad are captured by the screen, written to the file and then drive the
// actions through the frame loop.
TEST(KeyConfigSdl, VirtualControllerButtonsAreCapturedSavedAndApplied) {
  const fs::path old = fs::current_path();
  TempFolder folder;
  fs::current_path(folder.Path(""));
  UseDummyDrivers();
  SdlKit kit;
  kit.SetAlwaysRun(1);
  ASSERT_EQ(kit.Startup(), 0);
  KitUseBackend(&kit);
  InitGameStateBlock();
  SetDefaultPadMasks();

  const int device = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  SDL_Joystick* joystick = SDL_JoystickOpen(device);
  ASSERT_TRUE(joystick);
  kit.PumpMessages();
  SDL_GameController* controller =
      SDL_GameControllerFromInstanceID(SDL_JoystickInstanceID(joystick));
  ASSERT_TRUE(controller);

  gs.sceneState = SCENE_KEY_CONFIG;
  gs.menuCursor = 0;
  // Up, down, left, right on the pad; attract on Y, reflect on B, pause on Back.
  const SDL_GameControllerButton order[ACTION_COUNT] = {
      SDL_CONTROLLER_BUTTON_DPAD_UP,   SDL_CONTROLLER_BUTTON_DPAD_DOWN,
      SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
      SDL_CONTROLLER_BUTTON_Y,         SDL_CONTROLLER_BUTTON_B,
      SDL_CONTROLLER_BUTTON_BACK};
  for (SDL_GameControllerButton b : order) {
    const int button = SDL_GameControllerGetBindForButton(controller, b).value.button;
    SDL_JoystickSetVirtualButton(joystick, button, 1);
    ASSERT_TRUE(GameFrame());
    SDL_JoystickSetVirtualButton(joystick, button, 0);
    ASSERT_TRUE(GameFrame());
  }
  EXPECT_EQ(gs.menuCursor, ACTION_COUNT);
  for (int i = 0; i < 60 && gs.sceneState == SCENE_KEY_CONFIG; ++i) ASSERT_TRUE(GameFrame());
  EXPECT_EQ(gs.sceneState, SCENE_TITLE);

  std::ifstream in("mydat/save/KeyConfig.pkd", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), " 00000008\n00000001\n00000002\n00000004\n00000128\n00000032\n00008192\n");

  // Back (button 9) now pauses: the pause action sees it.
  gs.sceneState = 99;
  gs.inputEnabled = 1;
  const int back =
      SDL_GameControllerGetBindForButton(controller, SDL_CONTROLLER_BUTTON_BACK).value.button;
  SDL_JoystickSetVirtualButton(joystick, back, 1);
  ASSERT_TRUE(GameFrame());
  EXPECT_EQ(gs.actionHeld[ACTION_PAUSE], 1);

  SDL_JoystickClose(joystick);
  SDL_JoystickDetachVirtual(device);
  KitUseBackend(nullptr);
  kit.Shutdown();
  fs::current_path(old);
}

}  // namespace
