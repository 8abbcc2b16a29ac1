// State owned by the field: the map, the stage number and the camera.
#pragma once

#include <cstdint>

constexpr int MAP_CELLS = 200;  // cells per side of the field map
constexpr int CELL_SIZE = 80;   // world pixels per cell side

// One cell of the field map: eight values in file order. Only the first two
// mean anything to the game; the rest are kept as read.
struct MapCell {
  int32_t terrainClass;  // 0..4 walls, 5 broken wall, others open floor
  int32_t tilePattern;   // picture variant; also which walls break or sway
  int32_t extra[6];
};

struct FieldState {
  // Indexed [column][row].
  MapCell fieldMap[MAP_CELLS][MAP_CELLS] = {};
  int32_t stageNumber = 0;

  // Camera: the world point drawn at the screen centre.
  float cameraX = 0.0f;
  float cameraY = 0.0f;
  // Camera at the start of this frame's object updates.
  float cameraPrevX = 0.0f;
  float cameraPrevY = 0.0f;
  // Pan target in event mode; scratch of the follow step.
  float cameraTargetX = 0.0f;
  float cameraTargetY = 0.0f;
  // Pan step in world pixels per frame; 0 = not panning.
  float cameraPanSpeed = 0.0f;
  // Object slot the camera follows; -1 = none.
  int32_t cameraFollowIndex = 0;
};
