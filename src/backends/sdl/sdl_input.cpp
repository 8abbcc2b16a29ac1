/*
 * Joins two sources of input: presses latched from events, and the state SDL reports at the moment
 * of reading. Each frame needs BeginFrame first, then HandleEvent for the events, then the reads;
 * a BeginFrame after the events would drop short taps. The same mapping functions serve both
 * sources, so a latched press and a held one give the same code or bit. One controller is held at
 * a time, and the next one takes over when it is unplugged.
 */
#include "backends/sdl/sdl_input.h"

#include <cstring>
#include <utility>

#include "frame/kit.h"

namespace {

// SDL scancode -> kit key code (the DirectInput numbering).
constexpr std::pair<SDL_Scancode, uint8_t> KEY_TABLE[] = {
    {SDL_SCANCODE_ESCAPE, 1},
    {SDL_SCANCODE_1, 2},
    {SDL_SCANCODE_2, 3},
    {SDL_SCANCODE_3, 4},
    {SDL_SCANCODE_4, 5},
    {SDL_SCANCODE_5, 6},
    {SDL_SCANCODE_6, 7},
    {SDL_SCANCODE_7, 8},
    {SDL_SCANCODE_8, 9},
    {SDL_SCANCODE_9, 10},
    {SDL_SCANCODE_0, 11},
    {SDL_SCANCODE_MINUS, 12},
    {SDL_SCANCODE_EQUALS, 13},
    {SDL_SCANCODE_BACKSPACE, 14},
    {SDL_SCANCODE_TAB, 15},
    {SDL_SCANCODE_Q, 16},
    {SDL_SCANCODE_W, 17},
    {SDL_SCANCODE_E, 18},
    {SDL_SCANCODE_R, 19},
    {SDL_SCANCODE_T, 20},
    {SDL_SCANCODE_Y, 21},
    {SDL_SCANCODE_U, 22},
    {SDL_SCANCODE_I, 23},
    {SDL_SCANCODE_O, 24},
    {SDL_SCANCODE_P, 25},
    {SDL_SCANCODE_LEFTBRACKET, 26},
    {SDL_SCANCODE_RIGHTBRACKET, 27},
    {SDL_SCANCODE_RETURN, 28},
    {SDL_SCANCODE_LCTRL, 29},
    {SDL_SCANCODE_A, 30},
    {SDL_SCANCODE_S, 31},
    {SDL_SCANCODE_D, 32},
    {SDL_SCANCODE_F, 33},
    {SDL_SCANCODE_G, 34},
    {SDL_SCANCODE_H, 35},
    {SDL_SCANCODE_J, 36},
    {SDL_SCANCODE_K, 37},
    {SDL_SCANCODE_L, 38},
    {SDL_SCANCODE_SEMICOLON, 39},
    {SDL_SCANCODE_APOSTROPHE, 40},
    {SDL_SCANCODE_GRAVE, 41},
    {SDL_SCANCODE_LSHIFT, 42},
    {SDL_SCANCODE_BACKSLASH, 43},
    {SDL_SCANCODE_Z, 44},
    {SDL_SCANCODE_X, 45},
    {SDL_SCANCODE_C, 46},
    {SDL_SCANCODE_V, 47},
    {SDL_SCANCODE_B, 48},
    {SDL_SCANCODE_N, 49},
    {SDL_SCANCODE_M, 50},
    {SDL_SCANCODE_COMMA, 51},
    {SDL_SCANCODE_PERIOD, 52},
    {SDL_SCANCODE_SLASH, 53},
    {SDL_SCANCODE_RSHIFT, 54},
    {SDL_SCANCODE_KP_MULTIPLY, 55},
    {SDL_SCANCODE_LALT, 56},
    {SDL_SCANCODE_SPACE, 57},
    {SDL_SCANCODE_CAPSLOCK, 58},
    {SDL_SCANCODE_F1, 59},
    {SDL_SCANCODE_F2, 60},
    {SDL_SCANCODE_F3, 61},
    {SDL_SCANCODE_F4, 62},
    {SDL_SCANCODE_F5, 63},
    {SDL_SCANCODE_F6, 64},
    {SDL_SCANCODE_F7, 65},
    {SDL_SCANCODE_F8, 66},
    {SDL_SCANCODE_F9, 67},
    {SDL_SCANCODE_F10, 68},
    {SDL_SCANCODE_KP_7, 71},
    {SDL_SCANCODE_KP_8, 72},
    {SDL_SCANCODE_KP_9, 73},
    {SDL_SCANCODE_KP_MINUS, 74},
    {SDL_SCANCODE_KP_4, 75},
    {SDL_SCANCODE_KP_5, 76},
    {SDL_SCANCODE_KP_6, 77},
    {SDL_SCANCODE_KP_PLUS, 78},
    {SDL_SCANCODE_KP_1, 79},
    {SDL_SCANCODE_KP_2, 80},
    {SDL_SCANCODE_KP_3, 81},
    {SDL_SCANCODE_KP_0, 82},
    {SDL_SCANCODE_KP_PERIOD, 83},
    {SDL_SCANCODE_F11, 87},
    {SDL_SCANCODE_F12, 88},
    {SDL_SCANCODE_KP_ENTER, 156},
    {SDL_SCANCODE_RCTRL, 157},
    {SDL_SCANCODE_KP_DIVIDE, 181},
    {SDL_SCANCODE_RALT, 184},
    {SDL_SCANCODE_HOME, 199},
    {SDL_SCANCODE_UP, 200},
    {SDL_SCANCODE_PAGEUP, 201},
    {SDL_SCANCODE_LEFT, 203},
    {SDL_SCANCODE_RIGHT, 205},
    {SDL_SCANCODE_END, 207},
    {SDL_SCANCODE_DOWN, 208},
    {SDL_SCANCODE_PAGEDOWN, 209},
    {SDL_SCANCODE_INSERT, 210},
    {SDL_SCANCODE_DELETE, 211},
};

// Buttons in the order of their bits (bit 4 + index); the triggers are axes.
constexpr SDL_GameControllerButton BUTTONS_BEFORE_TRIGGERS[] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER};
// The order sets the numbers: Start is 8 and the right stick's button is 11.
constexpr SDL_GameControllerButton BUTTONS_AFTER_TRIGGERS[] = {
    SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK};
// Six buttons come before the triggers (0 to 5) and the triggers take 6 and 7, so this must change
// if the first list grows.
constexpr int FIRST_BUTTON_AFTER_TRIGGERS = 8;
// Stick and trigger travel that counts as pressed (about a third).
constexpr int AXIS_THRESHOLD = 11000;

// The ReadJoypad bit of a button; 0 for buttons the game does not read.
uint32_t ButtonBit(int button) {
  // The d-pad gives the same bits as the left stick, so the caller sees one set of directions.
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PAD_DOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PAD_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PAD_RIGHT;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PAD_UP;
    default: break;
  }
  // `n` is the button's place in the list: X is third, so it gives PadButton(2), bit 6.
  int n = 0;
  for (SDL_GameControllerButton b : BUTTONS_BEFORE_TRIGGERS) {
    if (b == button) return PadButton(n);
    ++n;
  }
  n = FIRST_BUTTON_AFTER_TRIGGERS;
  for (SDL_GameControllerButton b : BUTTONS_AFTER_TRIGGERS) {
    if (b == button) return PadButton(n);
    ++n;
  }
  // Buttons in neither list, such as the guide button, add nothing when this is ORed in.
  return 0;
}

// The ReadJoypad bits an axis at `value` gives: the left stick's directions
// and the triggers as buttons 6 and 7.
uint32_t AxisBits(int axis, int value) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      // Both comparisons are strict, so a value of exactly 11000 still counts as centred, and one
      // axis cannot give both directions at once.
      return value < -AXIS_THRESHOLD ? uint32_t(PAD_LEFT) : value > AXIS_THRESHOLD ? PAD_RIGHT : 0u;
    case SDL_CONTROLLER_AXIS_LEFTY:
      // SDL's vertical axis grows downwards, so negative values are up.
      return value < -AXIS_THRESHOLD ? uint32_t(PAD_UP) : value > AXIS_THRESHOLD ? PAD_DOWN : 0u;
    // A trigger rests at 0 and only travels upwards, so one comparison is enough.
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return value > AXIS_THRESHOLD ? PadButton(6) : 0;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return value > AXIS_THRESHOLD ? PadButton(7) : 0;
    // The right stick's axes end here and give no bits.
    default: return 0;
  }
}

}  // namespace

// Searches the table from the start. No entry has code 0, so callers can take 0 as "not a game
// key".
int SdlInput::KeyCode(SDL_Scancode scancode) {
  for (const auto& [sc, code] : KEY_TABLE)
    if (sc == scancode) return code;
  return 0;
}

void SdlInput::Open() {
  // Stops at the first controller that opens; a device that is no controller or fails to open is
  // passed over.
  for (int i = 0; i < SDL_NumJoysticks() && !controller; ++i) TryOpen(i);
}

void SdlInput::Close() {
  if (controller) SDL_GameControllerClose(controller);
  controller = nullptr;
  // Instance ids are never negative, so -1 matches no event while no controller is open.
  controllerId = -1;
}

void SdlInput::TryOpen(int deviceIndex) {
  // With a controller already open, a newly plugged one is ignored, as is the added event SDL
  // sends for the open one.
  if (controller || !SDL_IsGameController(deviceIndex)) return;
  controller = SDL_GameControllerOpen(deviceIndex);
  // The instance id is kept rather than the device index: button, axis and removal events name the
  // controller by it, while indexes shift as devices come and go.
  controllerId =
      controller ? SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) : -1;
}

void SdlInput::BeginFrame() {
  // Only the latches are forgotten. A key still held keeps reading as down through SDL's own
  // state.
  std::memset(wentDown, 0, sizeof wentDown);
  padWentDown = 0;
}

void SdlInput::HandleEvent(const SDL_Event& e) {
  if (e.type == SDL_KEYDOWN) {
    // Releases are not handled, so a press stays latched until the next BeginFrame. Key repeats
    // only set the same entry again.
    if (const int code = KeyCode(e.key.keysym.scancode)) wentDown[code] = 1;
  } else if (e.type == SDL_CONTROLLERBUTTONDOWN && e.cbutton.which == controllerId) {
    padWentDown |= ButtonBit(e.cbutton.button);
  } else if (e.type == SDL_CONTROLLERAXISMOTION && e.caxis.which == controllerId) {
    // Bits are added and not taken back: a flick to -20000 and back to 0 within a frame leaves
    // left set.
    padWentDown |= AxisBits(e.caxis.axis, e.caxis.value);
  } else if (e.type == SDL_CONTROLLERDEVICEADDED) {
    // For this event `which` is a device index, whereas for the removal below it is an instance
    // id.
    TryOpen(e.cdevice.which);
  } else if (e.type == SDL_CONTROLLERDEVICEREMOVED && e.cdevice.which == controllerId) {
    // Close must come first, because TryOpen does nothing while a controller is set.
    Close();
    Open();  // another controller still plugged in takes over
  }
}

void SdlInput::ReadKeyboard(uint8_t keys[256]) const {
  std::memset(keys, 0, 256);
  int count = 0;
  // The array belongs to SDL and is not freed here. It changes as events are pumped, so the
  // frame's events should be polled before this read.
  const Uint8* state = SDL_GetKeyboardState(&count);
  // Without an array the bounds check below fails for every key, and only latched presses are
  // reported.
  if (!state) count = 0;
  // Enter tapped and let go between frames has state 0 but `wentDown[28]` 1, so `keys[28]` is 1.
  // Codes outside the table stay 0.
  for (const auto& [sc, code] : KEY_TABLE)
    if ((int(sc) < count && state[sc]) || wentDown[code]) keys[code] = 1;
}

uint32_t SdlInput::ReadJoypad(int pad) const {
  // Joypads count from 1, and any other number reads as nothing pressed.
  if (pad != 1 || !controller) return 0;
  uint32_t bits = padWentDown;
  // What is held now is added to what was latched. D-pad left with the stick pushed right sets
  // both direction bits; neither cancels the other.
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
    if (SDL_GameControllerGetButton(controller, SDL_GameControllerButton(b))) bits |= ButtonBit(b);
  for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
    bits |= AxisBits(a, SDL_GameControllerGetAxis(controller, SDL_GameControllerAxis(a)));
  return bits;
}
