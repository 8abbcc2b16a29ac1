// The two ability buttons: one reflect field per press, and the tornado
// with its slowly turning aim while attract is held.
#include "characters/abilities.h"
#include "characters/object_types.h"
#include "frame/sounds.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/entity_access.h"
#include "objects/geometry.h"
#include "objects/object_pool.h"

namespace {

bool Held(int action) { return gs.actionHeld[action] > 0; }

// The heading the held directions ask for, as the walking directions rank them.
bool WantedHeading(float& heading) {
  // Headings run opposite to the held direction, because the tornado reaches along minus the
  // cosine and sine of its angle: left is 0 and, with y growing downward, up is 90. Diagonals are
  // tested first, or a single direction would take their place.
  bool up = Held(ACTION_UP), down = Held(ACTION_DOWN);
  bool left = Held(ACTION_LEFT), right = Held(ACTION_RIGHT);
  if (left && up)
    heading = 45.0f;
  else if (left && down)
    heading = -45.0f;
  else if (right && up)
    heading = 135.0f;
  else if (right && down)
    heading = -135.0f;
  else if (up)
    heading = 90.0f;
  else if (down)
    heading = -90.0f;
  else if (left)
    heading = 0.0f;
  else if (right)
    heading = 180.0f;
  else
    return false;
  return true;
}

// Turns the aim 1.5 degrees toward the wanted heading along the shorter arc.
void TurnAim(ObjectRecord& p, float heading) {
  // From 170 to -135 the difference is -305, folded to 55, so the aim turns upward through 180.
  // Between -180 and 180 it folds to 0 and the aim rests.
  float d = heading - p.angle;
  if (d > 180.0f)
    d -= 360.0f;
  else if (d < -180.0f)
    d += 360.0f;
  if (d > 0.0f)
    p.angle += AIM_TURN_DEGREES;
  else if (d < 0.0f)
    p.angle -= AIM_TURN_DEGREES;
  // Keeps the angle within -180..180, which the single fold above relies on: 179.5 plus a step
  // gives 181 and becomes -180.
  if (p.angle > 180.0f)
    p.angle = -180.0f;
  else if (p.angle < -180.0f)
    p.angle = 180.0f;
  int dir = DegreesToDir(p.angle);
  if (dir >= 0) p.dir = dir;
}

}  // namespace

void ReflectControl(int player) {
  ObjectRecord* pp = fx::ObjectOfType(player, PLAYER);
  if (!pp || gs.stageNumber < 1) return;
  ObjectRecord& p = *pp;
  // These actions return before the latch is looked at, so letting go of the button during them
  // does not clear it until a later call.
  if (p.action == 5 || p.action == 2 || p.action == 9 || p.action == 4) return;
  if (!Held(ACTION_REFLECT)) {
    p.counterLatch = 0;
    return;
  }
  // The latch stays set until a call sees the button released, which gives one field per press.
  if (p.counterLatch != 0) return;
  p.counterLatch = 1;
  // State 2 tells AttractControl that a reflect broke the pull; it moves on to 3 there and no
  // tornado starts again until attract is released.
  if (p.attractState == 1) p.attractState = 2;
  float trance = float(p.trance);
  SpawnObject(OFFSET_FIELD, 1, p.x, p.y, p.dir, 0, 0.0f, trance, 0.0f, 0.0f, player, -1, 0.0f);
  SpawnObject(OFFSET_FIELD, 2, p.x, p.y, p.dir, 0, 0.0f, trance, 0.0f, 0.0f, player, -1, 0.0f);
  SpawnObject(OFFSET_FIELD, 2, p.x, p.y, p.dir, 0, 0.0f, trance, 1.0f, 0.0f, player, -1, 0.0f);
  SpawnEffect(EFFECT_SPARK, 2, p.x, p.y, p.dir, PLAYER, 10.0f, -1.0f, -1.0f, -1.0f, player);
  if (p.action == PLAYER_ATTRACTING) p.auxFlag6 = 1;
  // A workE within 0..24 keeps AttractControl from acting, so the reflect is not overridden at
  // once.
  p.workE = 0;
  p.workG = 0;
  p.action = PLAYER_REFLECTING;
}

void AttractControl(int player) {
  ObjectRecord* pp = fx::ObjectOfType(player, PLAYER);
  if (!pp || gs.stageNumber < 2) return;
  ObjectRecord& p = *pp;
  if (p.action == 4 || p.action == 2 || (p.workE >= 0 && p.workE <= 24)) return;
  if (!Held(ACTION_ATTRACT)) {
    if (p.attractState >= 1) {
      p.action = 0;
      p.attractState = 0;
    }
    return;
  }
  if (p.attractState == 0) {
    p.attractState = 1;
  } else if (p.attractState == 2) {
    p.attractState = 3;
    StopSoundEffect(SE_GAUGE_CHARGE);
    p.charge = 0;
  }
  if (p.attractState != 1) return;
  // The tornado is made only on the call that enters this action; later calls just turn the aim.
  // Setting the action matters to UpdateTornado too, which removes the tornado once its owner has
  // another one.
  if (p.action != PLAYER_ATTRACTING) {
    p.action = PLAYER_ATTRACTING;
    SpawnObject(TORNADO, 0, p.x, p.y, p.dir, 0, -1.0f, -1.0f, -1.0f, -1.0f, player, -1, 0.0f);
    return;
  }
  float heading;
  if (WantedHeading(heading)) TurnAim(p, heading);
}
