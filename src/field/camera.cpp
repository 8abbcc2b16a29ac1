#include <algorithm>
#include <cmath>

#include "field/scene.h"
#include "frame/game_state.h"
#include "frame/shake.h"
#include "objects/boss_assist.h"

namespace {

constexpr float BOSS_LOOK_SHARE = 0.45f;
constexpr float BOSS_LOOK_ABOVE = 80.0f;  // its smoke rises above its body
constexpr float BOSS_LOOK_X = 280.0f;
constexpr float BOSS_LOOK_Y = 220.0f;

}  // namespace

void FollowCamera(int objectIndex) {
  if (gs.cameraFollowIndex == -1 || objectIndex < 0 || objectIndex >= OBJECT_CAPACITY) return;
  const ObjectRecord& o = gs.objects[objectIndex];
  float x = o.x, y = o.y;
  // In the boss fight the camera looks part of the way toward the boss, so
  // that it, its barrage and the smoke above it stay on screen while Ruka
  // stands below it; never so far that Ruka leaves the screen.
  if (objectIndex == gs.playerIndex && BossFightOn() && !gs.eventActive) {
    const ObjectRecord& b = gs.objects[gs.bossIndex];
    x += std::clamp((b.x - o.x) * BOSS_LOOK_SHARE, -BOSS_LOOK_X, BOSS_LOOK_X);
    y += std::clamp((b.y - BOSS_LOOK_ABOVE - o.y) * BOSS_LOOK_SHARE, -BOSS_LOOK_Y, BOSS_LOOK_Y);
  }
  gs.cameraTargetX = float((int(x) + 5 * int(gs.cameraX)) / 6);
  gs.cameraTargetY = float((int(y) + 5 * int(gs.cameraY)) / 6);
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
