// Circling birds (kind 27) and their glows: the companion's anxiety shown
// around the screen, around her while she panics, or diving at the player.
#include <cmath>

#include "frame/kit.h"
#include "frame/sounds.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/entity_access.h"
#include "objects/fx_math.h"
#include "objects/geometry.h"

namespace {

using fx::PI;
constexpr int BIRD_RADIUS = 20;
constexpr int SCATTER_SOUND_RADIUS = 20;

using fx::Radians;

// The camera position counts as the screen centre, so the limits are half of a 1024 by 768 view. A
// bird exactly on an edge is still on screen.
bool OffScreen(const EffectEntry& e) {
  return e.x < gs.cameraX - 512.0f || e.x > gs.cameraX + 512.0f || e.y < gs.cameraY - 384.0f ||
         e.y > gs.cameraY + 384.0f;
}

// The glow goes first, because freeing the bird wipes linkedEffect. Kind, variant and owner are
// checked since the linked slot may have been reused by another effect.
void FreeBird(int entry) {
  EffectEntry* glow = fx::LiveEffect(gs.effects[entry].linkedEffect);
  if (glow && glow->type == EFFECT_BIRD && glow->variant == 1 && glow->ownerIndex == entry)
    FreeEffect(glow->selfIndex);
  FreeEffect(entry);
}

void InitBird(int entry) {
  EffectEntry& e = gs.effects[entry];
  e.drawMode = 0;
  SetTint(e, 255, 255, 255);
  e.blendParam = 255;
  e.scale = 1.5f;
  e.dir = 10;  // orbit radius
  e.prevX = fx::RandomUnit() * 700.0f - 350.0f;
  e.prevY = fx::RandomUnit() * 500.0f - 250.0f;
  if (gs.eventActive == 1 && e.param1 == 2.0f) {
    e.x += e.prevX;
    e.y += e.prevY;
  }
  e.speed = fx::RandomUnit() * 10.0f + 10.0f;
  e.auxA = 0.0f;
  // Cleared before the glow is spawned. The glow writes its slot here on its own first update, so
  // the link stays -1 when the pool was full.
  e.linkedEffect = -1;
  e.angle = 0.0f;
  e.vx = e.vy = 0.0f;
  if (e.variant == 0) {
    SpawnEffect(EFFECT_BIRD, 1, e.x, e.y, 0, -1, -1.0f, -1.0f, -1.0f, -1.0f, entry);
  } else if (EffectEntry* bird = fx::LiveEffect(e.ownerIndex)) {
    bird->linkedEffect = entry;
  }
  e.age = 0;
}

void Glow(int entry) {
  EffectEntry& e = gs.effects[entry];
  const EffectEntry* bird = fx::LiveEffect(e.ownerIndex);
  if (!bird || bird->type != EFFECT_BIRD || bird->variant != 0) {
    FreeEffect(entry);
    return;
  }
  e.frame = bird->frame;
  e.x = bird->x;
  e.y = bird->y;
  e.drawMode = 4;
  e.blendParam = 150;
  const ObjectRecord* c = fx::CompanionObject();
  int anxiety = c ? c->workF : 0;
  if (!c || c->hp < 4) {
    SetTint(e, 255, 0, 0);
    // Integer division makes the size jump in steps: anxiety 33 gives 99 / 100 = 0 and scale 3,
    // anxiety 34 gives 1 and scale 6.
    e.scale = float((anxiety * 3 / 100) * 3 + 3);
  } else {
    SetTint(e, 255, 0, 255);
    e.scale = float(anxiety / 50 + 2);
  }
}

// Around the screen centre, the orbit offset drifting on a small circle.
void CircleCamera(EffectEntry& e) {
  e.angle += 15.0f;
  // The offset itself moves, by 10 * 2 / 3 = 6.7 per frame at the starting dir, and 15 degrees a
  // frame closes the loop in 24 frames.
  e.prevX += std::cos(Radians(e.angle)) * float(e.dir) * 2.0f / 3.0f;
  e.prevY += std::sin(Radians(e.angle)) * float(e.dir) * 2.0f / 3.0f;
  e.x = gs.cameraX + e.prevX;
  e.y = gs.cameraY + e.prevY;
  // UpdateBird adds the velocity after this, so speed left from a dive would shift the bird off
  // its circle.
  e.vx = e.vy = 0.0f;
}

void CircleAround(EffectEntry& e, const ObjectRecord& c, float radius, float step) {
  e.angle += step;
  e.x = c.x + std::cos(Radians(e.angle)) * radius * 2.0f / 3.0f;
  e.y = c.y + std::sin(Radians(e.angle)) * radius * 2.0f / 3.0f;
}

void DiveAtPlayer(EffectEntry& e, bool withScreen) {
  if (const ObjectRecord* p = fx::PlayerObject()) {
    float theta = std::atan2(p->y - e.y, p->x - e.x);
    e.vx += std::cos(theta) * e.auxA / 20.0f;
    e.vy += std::sin(theta) * e.auxA / 20.0f;
    float reach = float(BIRD_RADIUS + p->radius);
    float dx = p->x - e.x, dy = p->y - e.y;
    // A hit needs auxA above 10 and resets it to 0, so the next one can come 11 frames later at
    // the earliest.
    if (reach * reach > dx * dx + dy * dy && e.auxA > 10.0f) {
      // The bounce points away from the player, turned by at most about 0.63 radians (36 degrees).
      float away = theta + float(RandomSign()) * float(RandomInt(628)) / 1000.0f;
      e.vx = -std::cos(away) * 8.0f;
      e.vy = -std::sin(away) * 8.0f;
      e.auxA = 0.0f;
      SpawnEffect(EFFECT_SPARK, 0, e.x, e.y, 0, -1, 5.0f, -1.0f, -1.0f, -1.0f, -1);
      PlaySoundEffect(SE_DAMAGE_RUKA_HITO);
    }
  }
  if (withScreen) {
    e.x += fx::CameraStepX();
    e.y += fx::CameraStepY();
  }
  if (e.auxA < 30.0f) e.auxA += 1.0f;
}

// Spiralling outward; true once the bird has left the screen.
bool FlyOff(EffectEntry& e) {
  e.dir += 4;
  e.angle += 10.0f;
  e.vx = std::cos(Radians(e.angle)) * float(e.dir) * 2.0f / 3.0f;
  e.vy = std::sin(Radians(e.angle)) * float(e.dir) * 2.0f / 3.0f;
  return OffScreen(e);
}

}  // namespace

// While age is -1 the entry only counts down param2 and then initialises, without moving. Later
// updates pick one movement helper, which sets position or velocity, and add the velocity once
// afterwards.
void UpdateBird(int entry) {
  EffectEntry& e = gs.effects[entry];
  if (e.age == -1) {
    if (e.param2 > 0.0f) {  // start delay
      e.param2 -= 1.0f;
      return;
    }
    InitBird(entry);
    return;
  }
  if (e.variant == 1) {
    Glow(entry);
    return;
  }
  e.frame = (e.age / 10) % 4;
  e.age += 1;
  const ObjectRecord* c = fx::CompanionObject();
  bool gone = false;
  if (gs.eventActive == 1) {
    int mode = int(e.param1);
    if (mode == 1 && c)
      CircleAround(e, *c, 200.0f, e.speed);
    else if (mode == 2)
      DiveAtPlayer(e, false);
    else if (mode == 3)
      gone = FlyOff(e);
    else
      CircleCamera(e);
  } else if (c && c->action == 2) {
    // The circle tightens as her hp falls: hp 4 gives radius 200, which CircleAround scales by 2/3
    // to 133.
    if (e.param1 == 1.0f)
      CircleAround(e, *c, float(c->hp * 50), e.speed);
    else
      DiveAtPlayer(e, true);
  } else {
    CircleCamera(e);
  }
  e.x += e.vx;
  e.y += e.vy;
  bool calm = c && (c->action == 6 || (c->action == 0 && c->spawnTag != 1));
  if (gs.eventActive == 0 && calm) {
    // The scatter sound starts on the step that carries the radius past 20.
    if (e.dir < SCATTER_SOUND_RADIUS && e.dir + 4 >= SCATTER_SOUND_RADIUS)
      PlaySoundEffectUnlessPlaying(SE_KOUMORI_CHIRU);
    // The orbit widens each frame, so the circling carries the bird away.
    e.dir += 4;
    // Comes on top of the 15 degrees CircleCamera has just added, so a leaving bird turns 30
    // degrees a frame.
    e.angle += 15.0f;
    gone = OffScreen(e);
  }
  if (gone) FreeBird(entry);
}
