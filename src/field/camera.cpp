#include <cmath>

#include "field/scene.h"
#include "frame/game_state.h"
#include "frame/shake.h"

void FollowCamera(int objectIndex) {
  if (gs.cameraFollowIndex == -1 || objectIndex < 0 || objectIndex >= OBJECT_CAPACITY) return;
  const ObjectRecord& o = gs.objects[objectIndex];
  gs.cameraTargetX = float((int(o.x) + 5 * int(gs.cameraX)) / 6);
  gs.cameraTargetY = float((int(o.y) + 5 * int(gs.cameraY)) / 6);
  gs.cameraX = gs.cameraTargetX;
  gs.cameraY = gs.cameraTargetY;
  ScaleShakeOffset(5.0f / 6.0f);  // the shake's share eases out with the rest
}

void PanCamera() {
  auto squaredDistance = [] {
    float dx = gs.cameraX - gs.cameraTargetX, dy = gs.cameraY - gs.cameraTargetY;
    return dx * dx + dy * dy;
  };
  float speed = gs.cameraPanSpeed;
  if (speed < squaredDistance()) {
    float angle = std::atan2(gs.cameraTargetY - gs.cameraY, gs.cameraTargetX - gs.cameraX);
    gs.cameraX += std::cos(angle) * speed;
    gs.cameraY += std::sin(angle) * speed;
  }
  if (squaredDistance() <= speed * speed) {
    gs.cameraX = gs.cameraTargetX;
    gs.cameraY = gs.cameraTargetY;
    ScaleShakeOffset(0.0f);
    gs.cameraPanSpeed = 0.0f;
  }
}
