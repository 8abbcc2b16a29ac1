// The player's settings: volumes, display, keyboard keys, the way-finding
// cue, comfort options and the assists. Read once at start-up from the
// settings file of the save folder; every layer reads them from here.
//
// Only the assists change the simulation; a replay records them in its
// header and sets them before its first frame. Everything else changes
// drawing, sound or pacing only and is left out of replays.
#pragma once

#include <cstdint>

#include "frame/frame_state.h"
#include "frame/kit.h"

constexpr int KEYS_PER_ACTION = 2;
constexpr int NO_KEY = -1;

// Game speed: slower frame pacing, each frame's simulation unchanged.
constexpr int GAME_SPEEDS[] = {100, 80, 60};

// What changes the simulation. All zero is the game as it always played.
struct Assists {
  // "やさしい" at the boss: counters worth more, a slower barrage, Hiyo
  // loses hearts more slowly in the fight.
  uint8_t gentleBoss = 0;
  // Hiyo loses hearts more slowly everywhere.
  uint8_t slowHiyoHearts = 0;
};

struct PlayerSettings {
  int32_t bgmVolume = 255;  // 0..255, as the pause menu's bars
  int32_t seVolume = 255;
  uint8_t fullscreen = 0;
  uint8_t smoothScaling = 1;  // 0 = sharp (nearest), 1 = smooth (linear), as the kit draws
  // Keyboard codes (kit key codes) of each action, NO_KEY where unused.
  int32_t keys[ACTION_COUNT][KEYS_PER_ACTION] = {
      {KEY_UP, NO_KEY},    {KEY_DOWN, NO_KEY}, {KEY_LEFT, NO_KEY},      {KEY_RIGHT, NO_KEY},
      {KEY_X, KEY_RETURN}, {KEY_Z, NO_KEY},    {KEY_SPACE, KEY_ESCAPE},
  };
  uint8_t lanternCue = 1;     // Ruka's lantern shows the way on
  uint8_t screenShake = 1;    // camera shake drawn
  uint8_t reduceFlashes = 0;  // full-screen flashes softened
  int32_t gameSpeed = 100;    // one of GAME_SPEEDS, percent
  Assists assists;
};

// The settings in force. Defaults until the settings file is read.
extern PlayerSettings playerSettings;

// Hands the display settings to the kit: fullscreen, the scaling filter and
// the frame pace of the game speed. Before start-up too (the window then
// opens fullscreen).
void ApplyDisplaySettings();
