// State owned by the field: the map, the stage number and the camera.
#pragma once

#include <cstdint>

struct FieldState {
  int32_t stageNumber = 0;
  float cameraX = 0.0f;
  float cameraY = 0.0f;
  float cameraPrevX = 0.0f;
  float cameraPrevY = 0.0f;
  // Pan target in event mode; scratch of the follow step.
  float cameraTargetX = 0.0f;
  float cameraTargetY = 0.0f;
  // Pan step in world pixels per frame; 0 = not panning.
  float cameraPanSpeed = 0.0f;
  int32_t cameraFollowIndex = 0;
};
