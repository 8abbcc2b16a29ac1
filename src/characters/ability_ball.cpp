// Captured balls (type 29): lying, pulled by the tornado, aiming at the
// nearest suitable target, and flying after a throw.
#include <cmath>

#include "characters/abilities.h"
#include "characters/behaviours.h"
#include "characters/object_types.h"
#include "characters/type_descriptors.h"
#include "field/map_collision.h"
#include "objects/contact.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/entity_access.h"
#include "objects/fx_math.h"
#include "objects/motion.h"
#include "objects/object_pool.h"
#include "objects/type_hooks.h"

namespace {

using fx::PI;
constexpr int BALL_RADIUS = 17;
constexpr int FADE_IN_FRAMES = 5;
constexpr float OFF_SCREEN_MARGIN = 1000.0f;
constexpr int AGE_WRAP = 99999999;

// The look of the enemy it was rolled from (its type in the ball's variant).
int BallCell(const ObjectRecord& b) {
  // A type whose descriptor has no cell chooser falls back to cell 0.
  const BallCellChoice cell = DescriptorOf(b.variant).ballCell;
  return cell ? cell(b) : 0;
}

// Runs on the update that finds age -1 and leaves age at 0, so the next update takes the normal
// path. The non-zero auxInt10 lets other balls pick this one as a target in AimBall.
void InitBall(int object) {
  ObjectRecord& b = gs.objects[object];
  b.rotation = 0.0f;
  b.scale = 1.1f;
  b.tintR = b.tintG = b.tintB = 255;
  b.blendParam = 255;
  b.vx = b.vy = 0.0f;
  b.age = 0;
  b.drawX = b.x;
  b.drawY = b.y;
  b.frameBase = 2;
  b.drawMode = 0;
  b.radius = BALL_RADIUS;
  b.action = 0;
  b.hpMax = b.hp = 1;
  b.cullMargin = 48;
  b.sortY = b.y + 1024.0f;
  b.auxInt10 = 6;
  b.frame = BallCell(b);
  SpawnEffect(EFFECT_SHADOW, 0, b.x, b.y, 0, CAPTURED_BALL, -1.0f, -1.0f, -1.0f, -1.0f, object);
  SpawnEffect(EFFECT_RANGE_MARK, 0, b.x, b.y, 0, CAPTURED_BALL, -1.0f, -1.0f, -1.0f, -1.0f, object);
  // AimBall uses these two as flags: param2 is 1 while a target is found, param3 is 1 while the
  // player is near.
  b.param2 = b.param3 = 0.0f;
}

// The camera is taken as the view's centre. With the camera at 0, 0 a ball counts as far off
// beyond 1512 sideways or 1384 up or down.
bool FarOffScreen(const ObjectRecord& b) {
  return b.y < gs.cameraY - 384.0f - OFF_SCREEN_MARGIN ||
         b.y > gs.cameraY + 384.0f + OFF_SCREEN_MARGIN ||
         b.x < gs.cameraX - 512.0f - OFF_SCREEN_MARGIN ||
         b.x > gs.cameraX + 512.0f + OFF_SCREEN_MARGIN;
}

float Degrees360(float radians) {
  float d = radians * 180.0f / PI;
  while (d < 0.0f) d += 360.0f;
  while (d >= 360.0f) d -= 360.0f;
  return d;
}

// Angle between two headings in degrees, folded into 0..180.
float HeadingGap(float a, float b) {
  float d = std::fabs(a - b);
  return d > 180.0f ? 360.0f - d : d;
}

}  // namespace

void UpdateCapturedBall(int object) {
  ObjectRecord* bp = fx::ObjectOfType(object, CAPTURED_BALL);
  if (!bp) return;
  ObjectRecord& b = *bp;
  if (b.age == -1) {
    InitBall(object);
    return;
  }
  // A ball that is neither held nor reflected loses its velocity before the move, so it stays
  // where it lies.
  if (!b.held && !b.reflected) b.vx = b.vy = 0.0f;
  b.prevX = b.x;
  b.prevY = b.y;
  b.x += b.vx;
  b.y += b.vy;
  // A held ball turns once in 20 frames; a reflected one, below, once in 10.
  b.rotation = b.held ? float(b.age) * 0.1f * PI : 0.0f;
  b.drawX = b.x;
  b.drawY = b.y;
  b.sortY = b.y + 10.0f;
  // Ages 0 to 4 draw faintly and leave action at 0, which keeps the ball out of the contact and
  // map passes below. Action becomes 1 at age 5 and nothing here sets it back.
  if (b.age < FADE_IN_FRAMES) {
    b.drawMode = 6;
    b.blendParam = 100;
  } else if (b.age < 1500) {
    b.action = 1;
    b.blendParam = 255;
  }
  if (b.reflected) {
    b.scale = 1.0f;
    // Zero takes a flying ball out of the targets AimBall offers to other balls.
    b.auxInt10 = 0;
    b.rotation = float(b.age) * 0.2f * PI;
    // Only hp is cleared here; the check at the end of this update removes the ball.
    if (FarOffScreen(b)) b.hp = 0;
    SpawnEffect(EFFECT_AFTERIMAGE, b.frame, b.x, b.y, 0, CAPTURED_BALL, 8.0f, 0.0f, 4.0f, -1.0f,
                object);
  }
  b.angle = AimBall(object, gs.playerIndex, true);
  if (b.action == 1) {
    ResolveContacts(object);
    CollideWithMap(object);
  }
  b.age = b.age >= AGE_WRAP ? 0 : b.age + 1;
  if (b.hp <= 0) ResetObject(object);
}

// Besides returning the heading, this writes param2 and param3 of the ball, so calling it is not a
// pure query.
float AimBall(int ball, int referenceIndex, bool useCone) {
  ObjectRecord* bp = fx::LiveObject(ball);
  if (!bp) return 0.0f;
  ObjectRecord& b = *bp;
  ObjectRecord* r = fx::LiveObject(referenceIndex);
  // Without a live reference object the ball's last angle stands in, and it is also the result
  // when no target is found.
  float base = r ? std::atan2(r->y - b.y, r->x - b.x) : b.angle;
  ObjectRecord* p = fx::PlayerObject();
  b.param3 = p && std::hypot(p->x - b.x, p->y - b.y) < float(b.radius + 80) ? 1.0f : 0.0f;

  int best = -1;
  float bestDistance = BALL_AIM_RANGE;
  bool attractHeld = gs.actionHeld[ACTION_ATTRACT] > 0;
  for (int i = 0; i <= gs.objectHighIndex && i < OBJECT_CAPACITY; ++i) {
    const ObjectRecord& o = gs.objects[i];
    if (o.type == -1 || o.age < 0 || o.auxInt10 == 0 || i == ball) continue;
    // Balls lying close to the reference object are passed over while the cone is in use.
    if (useCone && r && o.type == CAPTURED_BALL &&
        std::hypot(o.x - r->x, o.y - r->y) < float(o.radius + 80))
      continue;
    float d = std::hypot(o.x - b.x, o.y - b.y);
    // The distance shrinks only when a candidate is accepted, so a near object outside the cone
    // does not hide a farther one inside it. On equal distances the lower index wins.
    if (d >= bestDistance) continue;
    float toReference = Degrees360(base);
    float fromTarget = Degrees360(std::atan2(b.y - o.y, b.x - o.x));
    // The cone applies only with the player near and attract not held. With the player at (0,0)
    // and the ball at (100,0), a target at (200,20) is 11 degrees off the line and accepted; one
    // at (200,50) is 27 degrees off and refused.
    if (!useCone || b.param3 != 1.0f || attractHeld ||
        HeadingGap(toReference, fromTarget) < BALL_CONE_DEGREES) {
      best = i;
      bestDistance = d;
    }
  }
  if (best == -1) {
    b.param2 = 0.0f;
    return base;
  }
  b.param2 = 1.0f;
  return std::atan2(b.y - gs.objects[best].y, b.x - gs.objects[best].x);
}

const TypeDescriptor CAPTURED_BALL_TYPE = {
    .type = CAPTURED_BALL,
    .name = "CAPTURED_BALL",
    .sheet = {"./mydat/pict/キャラ/ZakoBall.png", 10, 2, 5, 96, 96},
    .shadowScale = 0.7f};
