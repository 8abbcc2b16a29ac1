// The shuttler (type 6): moves straight along its heading with a
// body-contact attack; the wall and contact passes turn it.
#include <cmath>

#include "characters/enemies_brains.h"
#include "frame/game_state.h"
#include "objects/contact.h"

void ShuttlerBrain(int index) {
  ObjectRecord& e = gs.objects[index];
  e.sortY = e.y + 24.0f;
  if (e.variant == 2) {
    e.guard = 3;
    e.frame = 3;
  }
  e.vx = std::cos(e.angle) * e.speed;
  e.vy = std::sin(e.angle) * e.speed;
  if (e.action == 0) e.action = 4;
  if (e.action == 4) {
    SpawnEnemyAttack(6, index, 0, 0.0f);
  } else if (e.action == 1) {
    e.auxD += 1.0f;
    if (e.auxD > 10.0f) {
      e.action = 0;
      e.auxD = 0.0f;
    }
  }
}
