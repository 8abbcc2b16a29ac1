// Keyboard and joypad through SDL: a 256-entry key snapshot by the kit's key
// codes, and joypad 1 through the game-controller API, plugged in or out at
// any time. A key, button, stick direction or trigger that went down since
// the last frame counts as held in this one, even when it is up again: a
// short tap between two frames is never lost.
//
// ReadJoypad bits: 0 down, 1 left, 2 right, 3 up (d-pad or left stick);
// button n at bit 4 + n, numbered A, B, X, Y, LB, RB, LT, RT, Start, Back,
// L3, R3.
#pragma once

#include <SDL.h>

#include <cstdint>

class SdlInput {
 public:
  SdlInput() = default;
  ~SdlInput() { Close(); }
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Opens the first controller already plugged in.
  void Open();
  void Close();
  // A new frame's events follow: forgets the keys that went down before.
  void BeginFrame();
  // Key presses; joypad 1's buttons and axes; controller plugged in or out.
  // Other events are ignored.
  void HandleEvent(const SDL_Event& e);

  void ReadKeyboard(uint8_t keys[256]) const;
  uint32_t ReadJoypad(int pad) const;
  int CountJoypads() const { return controller ? 1 : 0; }

  // The kit key code of an SDL scancode; 0 for keys the game does not read.
  static int KeyCode(SDL_Scancode scancode);

 private:
  void TryOpen(int deviceIndex);
  SDL_GameController* controller = nullptr;
  SDL_JoystickID controllerId = -1;
  // Kit key codes that went down since BeginFrame.
  uint8_t wentDown[256] = {};
  // ReadJoypad bits of joypad 1 that went down since BeginFrame.
  uint32_t padWentDown = 0;
};
