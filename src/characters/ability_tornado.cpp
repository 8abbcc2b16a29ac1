// The attract tornado (type 28): growth, the clip against walls ahead,
// following the player's aim; and the capture of a held enemy.
#include <algorithm>
#include <cmath>

#include "characters/abilities.h"
#include "characters/behaviours.h"
#include "characters/object_types.h"
#include "characters/type_descriptors.h"
#include "field/map_collision.h"
#include "frame/sounds.h"
#include "objects/contact.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/entity_access.h"
#include "objects/fx_math.h"
#include "objects/motion.h"
#include "objects/object_pool.h"

namespace {

using fx::PI;
// A thirtieth of TORNADO_REACH, matching the starting scale of 1/30. Each update truncates the sum
// to a whole number, so the radius really gains 9 a frame.
constexpr float GROWTH = 9.333333f;
constexpr float CLIP_MARGIN = 30.0f;
constexpr float PICTURE_AHEAD = 128.0f;
constexpr int AGE_WRAP = 900000;

using fx::Radians;

// Shortens the reach to a wall ahead: three rays at the heading and 10
// degrees either side; the nearest wall hit plus the margin.
void ClipAgainstWalls(ObjectRecord& t) {
  // The rays stop short of the radius by the margin that is added back to the hit distance, so a
  // clip does not lengthen the reach. A wall 100 away gives a radius of 130. Up to a radius of 30
  // there is no ray to cast and no clipping.
  float length = std::max(0.0f, float(t.radius) - CLIP_MARGIN);
  if (length <= 0.0f) return;
  float nearest = -1.0f;
  for (float offset : {0.0f, 10.0f, -10.0f}) {
    float h = Radians(t.angle + offset);
    // The tornado extends against its angle, hence the minus signs: at angle 0 it reaches toward
    // smaller x. The picture's offset in UpdateTornado follows the same rule.
    float ex = t.x - std::cos(h) * length, ey = t.y - std::sin(h) * length;
    float hx = 0.0f, hy = 0.0f;
    if (!PathBlocked(t.x, t.y, ex, ey, &hx, &hy)) continue;
    float d = std::hypot(hx - t.x, hy - t.y);
    if (nearest < 0.0f || d < nearest) nearest = d;
  }
  if (nearest >= 0.0f) t.radius = int(nearest + CLIP_MARGIN);
}

void InitTornado(int object, const ObjectRecord* owner) {
  ObjectRecord& t = gs.objects[object];
  t.vx = t.vy = 0.0f;
  t.frameBase = 0;
  t.drawMode = 0;
  t.speed = 0.0f;
  t.age = 0;
  t.radius = 0;
  t.drawX = t.x;
  t.drawY = t.y;
  t.frame = -1;
  t.blendParam = 255;
  t.cullMargin = 96;
  t.hp = 1;
  t.sortY = t.y + 768.0f;
  t.scale = 1.0f / 30.0f;
  gs.tornadoIndex = object;
  if (owner) {
    t.angle = t.param1 = owner->angle;
    t.rotation = Radians(t.angle) - PI / 2.0f;
  }
}

}  // namespace

void UpdateTornado(int object) {
  ObjectRecord* tp = fx::ObjectOfType(object, TORNADO);
  if (!tp) return;
  ObjectRecord& t = *tp;
  ObjectRecord* owner = fx::LiveObject(t.ownerIndex);
  if (t.age == -1) {
    InitTornado(object, owner);
    return;
  }
  if (owner) {
    // param1 keeps the angle of the frame before, so it must be saved before the owner's new angle
    // is taken.
    t.param1 = t.angle;
    t.angle = owner->angle;
    t.rotation = Radians(t.angle) - PI / 2.0f;
  }
  // The radius grows every frame, even against a wall, and is clipped again afterwards. In the
  // open it passes 279 after 31 updates and is held at 280 from the 32nd.
  t.radius = int(float(t.radius) + GROWTH);
  // Taken before the clip, so the picture's size follows the grown radius, not the clipped one.
  t.scale = float(t.radius) / float(TORNADO_REACH);
  ClipAgainstWalls(t);
  if (t.radius >= TORNADO_REACH) {
    t.radius = TORNADO_REACH;
    t.scale = 1.0f;
  }
  if (owner) {
    t.x = owner->x;
    t.y = owner->y;
  }
  float h = Radians(t.angle);
  t.drawX = t.x - std::cos(h) * PICTURE_AHEAD * t.scale;
  t.drawY = t.y - std::sin(h) * PICTURE_AHEAD * t.scale;
  t.tintR = t.tintG = t.tintB = 255;
  t.drawMode = 6;
  t.blendParam = 120;
  // Twelve cells of four frames each, a loop of 48 frames.
  t.frame = (t.age / 4) % 12;
  ResolveContacts(object);
  t.age = t.age + 1 >= AGE_WRAP ? 0 : t.age + 1;
  // Checked last, so the tornado still resolves contacts once on the frame the player stops
  // attracting.
  if (!owner || owner->action != PLAYER_ATTRACTING) ResetObject(object);
}

// Each call stops the enemy, spins it and adds one to its capture timer. The enemy's record is not
// reset here; its hp is set to 0.
void CaptureStep(int enemy) {
  ObjectRecord* ep = fx::LiveObject(enemy);
  if (!ep) return;
  ObjectRecord& e = *ep;
  e.vx = e.vy = 0.0f;
  e.rotation = float(e.age) * 0.1f * PI;
  bool before = e.captureTimer < float(CAPTURE_FRAMES);
  e.captureTimer += 1.0f;
  // Passes only on the call that takes the timer from below 30 to 30. Later calls on the same
  // enemy stop here, so one capture makes one ball.
  if (!before || e.captureTimer < float(CAPTURE_FRAMES)) return;
  e.explodeOnDeath = 0;
  e.hp = 0;
  SpawnEffect(EFFECT_SPARK, 3, e.x, e.y, e.dir, -1, 10.0f, -1.0f, -1.0f, -1.0f, -1);
  PlaySoundEffect(SE_SET_BALL);
  // The enemy's type becomes the ball's variant, from which BallCell picks the look.
  SpawnObject(CAPTURED_BALL, e.type, e.x, e.y, e.dir, -1, float(e.variant), -1.0f, -1.0f, -1.0f, -1,
              -1, 0.0f);
}

const TypeDescriptor TORNADO_TYPE = {
    .type = TORNADO,
    .name = "TORNADO",
    .sheet = {"./mydat/pict/エフェクト/tatumaki.png", 12, 3, 4, 256, 320}};
