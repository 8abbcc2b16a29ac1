/*
 * Checks how input reaches a game through the kit: scancodes become key codes, and one controller
 * becomes a bit mask. The tests that start a kit do so on SDL's dummy drivers and with
 * SetAlwaysRun(1). Input then goes in either as the state of a virtual joystick or as events
 * pushed on SDL's queue, and a read shows it only after PumpMessages has run. One PumpMessages
 * call stands for one frame, so the number and place of these calls is what the held-for-one-frame
 * tests measure.
 */
#include <gtest/gtest.h>

#include "backends/sdl/sdl_input.h"
#include "sdl/sdl_test_support.h"

namespace {

// KeyCode is called without a kit, so no driver or window is needed here. A key that has no code
// gives 0, as print screen does.
TEST(SdlInput, GameKeysUseTheKitCodes) {
  struct Case {
    SDL_Scancode scancode;
    int code;
  } cases[] = {
      {SDL_SCANCODE_UP, KEY_UP},
      {SDL_SCANCODE_DOWN, KEY_DOWN},
      {SDL_SCANCODE_LEFT, KEY_LEFT},
      {SDL_SCANCODE_RIGHT, KEY_RIGHT},
      {SDL_SCANCODE_Z, KEY_Z},
      {SDL_SCANCODE_X, KEY_X},
      {SDL_SCANCODE_RETURN, KEY_RETURN},
      {SDL_SCANCODE_SPACE, KEY_SPACE},
      {SDL_SCANCODE_ESCAPE, KEY_ESCAPE},
      {SDL_SCANCODE_BACKSPACE, KEY_BACKSPACE},
      {SDL_SCANCODE_F11, KEY_F11},
      {SDL_SCANCODE_A, 30},
      {SDL_SCANCODE_0, 11},
      {SDL_SCANCODE_F1, 59},
      {SDL_SCANCODE_F12, 88},
      {SDL_SCANCODE_LSHIFT, 42},
      {SDL_SCANCODE_RCTRL, 157},
      {SDL_SCANCODE_PRINTSCREEN, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(SdlInput::KeyCode(c.scancode), c.code) << c.scancode;
}

// The joypad path end to end, with SDL's virtual joystick standing in for a
// controller plugged in while the kit runs.
TEST(SdlInput, VirtualControllerGivesTheJoypadBits) {
  UseDummyDrivers();
  SdlKit kit;
  kit.SetAlwaysRun(1);  // the test's window never has the focus
  ASSERT_EQ(kit.Startup(), 0);
  EXPECT_EQ(kit.CountJoypads(), 0);
  EXPECT_EQ(kit.ReadJoypad(1), 0u);

  // The device gets as many axes and buttons as SDL's controller layout has, and no hats, so the
  // d-pad arrives as four plain buttons. The result is a device index, negative on failure.
  int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                         SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  SDL_Joystick* joystick = SDL_JoystickOpen(device);
  ASSERT_TRUE(joystick);
  // The kit learns of the new device while pumping events; without this call the count would still
  // be 0.
  kit.PumpMessages();
  ASSERT_EQ(kit.CountJoypads(), 1);
  // SDL finds a controller by instance id only if it is already open. The test itself opened just
  // the joystick, so a result here shows that the kit opened the controller.
  SDL_GameController* controller =
      SDL_GameControllerFromInstanceID(SDL_JoystickInstanceID(joystick));
  ASSERT_TRUE(controller);

  // Bits are compared as a whole mask. A and start stand here as 16 and 4096, and as PadButton(0)
  // and PadButton(8) in the later pad test, which fits 16 << n: 16 << 8 is 4096.
  struct ButtonCase {
    SDL_GameControllerButton button;
    uint32_t bit;
  } buttons[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PAD_DOWN},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PAD_LEFT},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PAD_RIGHT},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, PAD_UP},
      {SDL_CONTROLLER_BUTTON_A, 16},
      {SDL_CONTROLLER_BUTTON_X, 64},
      {SDL_CONTROLLER_BUTTON_START, 4096},
      {SDL_CONTROLLER_BUTTON_B, PadButton(1)},
      {SDL_CONTROLLER_BUTTON_Y, PadButton(3)},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton(4)},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton(5)},
      {SDL_CONTROLLER_BUTTON_BACK, PadButton(9)},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton(10)},
      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton(11)},
  };
  for (const ButtonCase& c : buttons) {
    // The virtual joystick is set by raw button number, so the controller's mapping is asked which
    // raw button stands behind each named one.
    SDL_GameControllerButtonBind bind = SDL_GameControllerGetBindForButton(controller, c.button);
    ASSERT_EQ(bind.bindType, SDL_CONTROLLER_BINDTYPE_BUTTON) << c.button;
    // This only stores the state; SDL turns it into an event at the next pump.
    SDL_JoystickSetVirtualButton(joystick, bind.value.button, 1);
    kit.PumpMessages();
    EXPECT_EQ(kit.ReadJoypad(1), c.bit) << "button " << c.button;
    EXPECT_EQ(kit.ReadJoypad(2), 0u) << "only pad 1 is read";
    // The release is not pumped here. It arrives together with the next case's press, whose exact
    // mask then also shows that this button has gone.
    SDL_JoystickSetVirtualButton(joystick, bind.value.button, 0);
  }

  struct AxisCase {
    SDL_GameControllerAxis axis;
    // A raw joystick value, before SDL's mapping turns it into a controller value.
    int16_t value;
    uint32_t bits;
  } axes[] = {
      {SDL_CONTROLLER_AXIS_LEFTX, -32768, PAD_LEFT},
      {SDL_CONTROLLER_AXIS_LEFTX, 32767, PAD_RIGHT},
      {SDL_CONTROLLER_AXIS_LEFTY, -32768, PAD_UP},
      {SDL_CONTROLLER_AXIS_LEFTY, 32767, PAD_DOWN},
      {SDL_CONTROLLER_AXIS_LEFTX, 3000, 0},  // inside the dead zone
      {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, PadButton(6)},
      {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, PadButton(7)},
  };
  for (const AxisCase& c : axes) {
    SDL_GameControllerButtonBind bind = SDL_GameControllerGetBindForAxis(controller, c.axis);
    ASSERT_EQ(bind.bindType, SDL_CONTROLLER_BINDTYPE_AXIS) << c.axis;
    SDL_JoystickSetVirtualAxis(joystick, bind.value.axis, c.value);
    kit.PumpMessages();
    EXPECT_EQ(kit.ReadJoypad(1), c.bits) << "axis " << c.axis << " at " << c.value;
    // The trigger axes come after the stick axes in SDL's enum. A raw trigger rests at -32768, and
    // 0 would be a half pull that could leave its bit set for the next case; a stick rests at 0.
    bool trigger = c.axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    SDL_JoystickSetVirtualAxis(joystick, bind.value.axis, trigger ? -32768 : 0);
    kit.PumpMessages();
  }

  SDL_JoystickClose(joystick);
  SDL_JoystickDetachVirtual(device);
  // The kit drops the pad only when it pumps the removal, so the count is read after this.
  kit.PumpMessages();
  EXPECT_EQ(kit.CountJoypads(), 0) << "unplugged while running";
  EXPECT_EQ(kit.ReadJoypad(1), 0u);
}

}  // namespace

namespace {

// Pushing an event leaves SDL's own keyboard state untouched, so a tap can be seen only by
// handling the events. ASSERT_EQ leaves this helper alone, not the calling test.
void PushKey(Uint32 type, SDL_Scancode scancode) {
  SDL_Event e{};
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = scancode;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// Keys pressed and released between two frames (a fast tap, a macro key, a
// remote desktop) reach the game as held for exactly one frame.
TEST(SdlInput, KeyTappedBetweenTwoFramesIsHeldForThatFrame) {
  UseDummyDrivers();
  SdlKit kit;
  kit.SetAlwaysRun(1);
  ASSERT_EQ(kit.Startup(), 0);
  uint8_t keys[256];

  struct Case {
    const char* name;
    std::vector<SDL_Scancode> tapped;
    std::vector<int> held;
  } cases[] = {
      {"one key", {SDL_SCANCODE_Z}, {KEY_Z}},
      {"three keys",
       {SDL_SCANCODE_X, SDL_SCANCODE_RETURN, SDL_SCANCODE_LEFT},
       {KEY_X, KEY_RETURN, KEY_LEFT}},
      {"a key the game does not read", {SDL_SCANCODE_PRINTSCREEN}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All presses and releases are queued before the one pump, so every key is already up again
    // when the frame begins.
    for (SDL_Scancode sc : c.tapped) {
      PushKey(SDL_KEYDOWN, sc);
      PushKey(SDL_KEYUP, sc);
    }
    kit.PumpMessages();
    kit.ReadKeyboard(keys);
    // The sum over the whole table catches keys that should not be down: three tapped keys must
    // give exactly 3. For print screen it must be 0, so entry 0, the code of keys without one, may
    // not be marked either.
    int down = 0;
    for (int k = 0; k < 256; ++k) down += keys[k];
    EXPECT_EQ(down, int(c.held.size()));
    for (int code : c.held) EXPECT_EQ(keys[code], 1) << code;
    // Reading must not use up the tap; only the next pump ends it.
    kit.ReadKeyboard(keys);
    for (int code : c.held) EXPECT_EQ(keys[code], 1) << "read twice in one frame: " << code;

    kit.PumpMessages();  // the next frame: the tap is over
    kit.ReadKeyboard(keys);
    for (int code : c.held) EXPECT_EQ(keys[code], 0) << "a frame later: " << code;
  }
}

// SDL_PushEvent takes a non-const pointer because SDL writes a timestamp into the event before
// copying it to the queue.
void PushPad(const SDL_Event& e) { ASSERT_EQ(SDL_PushEvent(const_cast<SDL_Event*>(&e)), 1); }

// The field which holds the joystick's instance id, not the device index that attaching returns.
SDL_Event PadButtonEvent(SDL_JoystickID which, Uint32 type, SDL_GameControllerButton button) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.which = which;
  e.cbutton.button = Uint8(button);
  e.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

// The value is on the controller's scale, after mapping, where a trigger runs from 0 to 32767.
SDL_Event PadAxisEvent(SDL_JoystickID which, SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = which;
  e.caxis.axis = Uint8(axis);
  e.caxis.value = value;
  return e;
}

// Buttons, stick pushes and trigger pulls that go down and up again between
// two frames reach the game as held for exactly one frame, as keys do.
TEST(SdlInput, PadPressedBetweenTwoFramesIsHeldForThatFrame) {
  UseDummyDrivers();
  SdlKit kit;
  kit.SetAlwaysRun(1);
  ASSERT_EQ(kit.Startup(), 0);
  int device = -1;
  SDL_Joystick* joystick = PlugVirtualController(kit, device);
  ASSERT_TRUE(joystick) << SDL_GetError();
  ASSERT_EQ(kit.CountJoypads(), 1);
  const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);

  const auto tap = [&](SDL_GameControllerButton b) {
    return std::vector<SDL_Event>{PadButtonEvent(id, SDL_CONTROLLERBUTTONDOWN, b),
                                  PadButtonEvent(id, SDL_CONTROLLERBUTTONUP, b)};
  };
  // Going back to 0 means rest for sticks and triggers alike, unlike the raw axes of the virtual
  // joystick test, where a trigger rests at -32768.
  const auto flick = [&](SDL_GameControllerAxis a, Sint16 v) {
    return std::vector<SDL_Event>{PadAxisEvent(id, a, v), PadAxisEvent(id, a, 0)};
  };
  // The cases with held 0 are presses that must leave no trace. The one with id + 100 carries an
  // instance id other than the plugged pad's, so it must be ignored although button A itself is
  // read.
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    uint32_t held;
  } cases[] = {
      {"button A", tap(SDL_CONTROLLER_BUTTON_A), PadButton(0)},
      {"start", tap(SDL_CONTROLLER_BUTTON_START), PadButton(8)},
      {"d-pad up", tap(SDL_CONTROLLER_BUTTON_DPAD_UP), PAD_UP},
      {"stick pushed right", flick(SDL_CONTROLLER_AXIS_LEFTX, 32767), PAD_RIGHT},
      {"stick pushed up", flick(SDL_CONTROLLER_AXIS_LEFTY, -32768), PAD_UP},
      {"right trigger", flick(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767), PadButton(7)},
      {"stick inside the dead zone", flick(SDL_CONTROLLER_AXIS_LEFTX, 3000), 0},
      {"a button the game does not read", tap(SDL_CONTROLLER_BUTTON_GUIDE), 0},
      {"another controller's button",
       {PadButtonEvent(id + 100, SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A),
        PadButtonEvent(id + 100, SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A)},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const SDL_Event& e : c.events) PushPad(e);
    // Press and release are both handled in this one pump, so the mask cannot come from the state
    // at its end, which is already at rest.
    kit.PumpMessages();
    EXPECT_EQ(kit.ReadJoypad(1), c.held);
    EXPECT_EQ(kit.ReadJoypad(1), c.held) << "read twice in one frame";
    kit.PumpMessages();  // the next frame: the press is over
    EXPECT_EQ(kit.ReadJoypad(1), 0u) << "a frame later";
  }
  SDL_JoystickClose(joystick);
  SDL_JoystickDetachVirtual(device);
}

}  // namespace
