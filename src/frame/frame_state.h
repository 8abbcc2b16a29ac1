// State owned by the game frame: scenes, input counters, fade, shake and the
// asset handle tables.
#pragma once

#include <cstdint>

enum SceneState : int32_t {
  SCENE_TITLE = 0,
  SCENE_PLAY = 1,
  SCENE_KEY_CONFIG = 3,
  SCENE_GAME_OVER = 4,
  SCENE_ENDING = 5,
};

enum GameAction : int32_t {
  ACTION_UP = 0,
  ACTION_DOWN = 1,
  ACTION_LEFT = 2,
  ACTION_RIGHT = 3,
  ACTION_ATTRACT = 4,
  ACTION_REFLECT = 5,
  ACTION_PAUSE = 6,
  ACTION_COUNT = 7,
};

enum FadeDirection : int32_t {
  FADE_IDLE = -1,
  FADE_OUT = 0,
  FADE_IN = 1,
};

// Sheets 0..36 are the frame's own and the effect kinds'; each object type
// has one more from OBJECT_SHEET_BASE on.
constexpr int OBJECT_SHEET_BASE = 37;
constexpr int SHEET_CELLS = 300;
constexpr int SE_COUNT = 93;
constexpr int BGM_COUNT = 4;

// The number of object types comes from their code list, which the frame
// cannot name: the state block that gathers every layer gives it.
template <int ObjectTypes>
struct FrameState {
  int32_t sceneState = SCENE_TITLE;
  int32_t keyHeld[256] = {};
  int32_t padHeld[ACTION_COUNT] = {};
  int32_t padMask[ACTION_COUNT] = {};
  int32_t actionHeld[ACTION_COUNT] = {};
  uint8_t inputEnabled = 1;
  uint8_t actionEnabled[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  int32_t hitStopFrames = -1;
  uint8_t paused = 0;
  int32_t titleFont = 0;
  int32_t bgmVolume = 255;
  int32_t seVolume = 255;

  // Fade.
  int32_t fadeLevel = 0;
  int32_t fadeDirection = FADE_IDLE;

  // Camera shake (stopped).
  int32_t shakeMode = -1;
  float shakeAmpX = 0.0f;
  float shakeAmpY = 0.0f;
  int32_t shakePeriod = -1;
  int32_t shakeDecayDelay = -1;
  float shakeDecay = 0.0f;
  int32_t shakeFrames = 0;

  // Asset handles (0 = not loaded).
  int32_t imageSheets[OBJECT_SHEET_BASE + ObjectTypes][SHEET_CELLS] = {};
  int32_t seHandles[SE_COUNT] = {};
  int32_t bgmHandles[BGM_COUNT] = {};

  // Frames run since start-up (for dumps and replays).
  int64_t frameCount = 0;
};
