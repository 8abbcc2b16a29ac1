// The shuttler (type 6): moves straight along its heading with a
// body-contact attack; the wall and contact passes turn it.
#include <cmath>

#include "characters/contact_rules.h"
#include "characters/enemies_brains.h"
#include "characters/type_descriptors.h"
#include "frame/game_state.h"
#include "objects/contact.h"
#include "objects/geometry.h"

void ShuttlerBrain(int index) {
  ObjectRecord& e = gs.objects[index];
  e.sortY = e.y + 24.0f;
  if (e.variant == 2) {
    e.guard = 3;
    e.frame = 3;
  }
  // The velocity is rebuilt from the angle on each frame and in each action, so changing the angle
  // is enough to turn it, and it keeps moving during action 1.
  e.vx = std::cos(e.angle) * e.speed;
  e.vy = std::sin(e.angle) * e.speed;
  // Action 0 passes straight into 4 within the same frame, so the attack below is spawned without
  // a gap.
  if (e.action == 0) e.action = 4;
  if (e.action == 4) {
    SpawnEnemyAttack(6, index, 0, 0.0f);
  } else if (e.action == 1) {
    e.auxD += 1.0f;
    // From a count of 0, the attack is off for 11 frames; the next frame goes through 0 to 4 and
    // spawns it again.
    if (e.auxD > 10.0f) {
      e.action = 0;
      e.auxD = 0.0f;
    }
  }
}

namespace {

constexpr EnemyStart SHUTTLER_START = {
    .radius = 35, .hp = 16, .reach = 350, .strikeReach = 25, .slot1 = 6, .cullMargin = 48};

// Its speed is given at its placement; it heads along its facing.
void StartShuttler(int index) {
  ObjectRecord& e = gs.objects[index];
  e.speed = e.param1;
  e.frame = e.variant == 0 ? 1 : e.variant == 1 ? 0 : 3;
  // A dir outside 0 to 7 gives -1 degree, a heading almost straight along +x.
  const float degrees = e.dir >= 0 && e.dir <= 7 ? DirToDegrees(e.dir) : -1.0f;
  e.angle = degrees * PI_F / 180.0f;
  if (e.variant == 2) e.guard = 3;
}

// Three cells per base, the second used when param1 is not zero: a base of 2 gives 6 or 7.
int ShuttlerBallCell(const ObjectRecord& b) { return 3 * b.frameBase + (b.param1 != 0.0f ? 1 : 0); }

}  // namespace

const TypeDescriptor SHUTTLER_TYPE = {.type = SHUTTLER,
                                      .name = "SHUTTLER",
                                      .sheet = {"./mydat/pict/キャラ/往復.png", 18, 6, 3, 96, 96},
                                      .shadowScale = 1.8f,
                                      .enemyBody = true,
                                      .contactRule = EnemyContactRule,
                                      .start = &SHUTTLER_START,
                                      .init = StartShuttler,
                                      .decide = ShuttlerBrain,
                                      .animate = AnimateShuttler,
                                      .depthOffset = 24.0f,
                                      .shadow = true,
                                      .ballCell = ShuttlerBallCell};
