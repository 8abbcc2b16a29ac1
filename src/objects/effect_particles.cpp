// Particles: energy that homes on the player, drifting and homing sparkles,
// smoke puffs and small explosions riding on an object.
#include <algorithm>
#include <cmath>

#include "frame/kit.h"
#include "frame/sounds.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/entity_access.h"
#include "objects/fx_math.h"

namespace {

using fx::PI;
constexpr int TRANCE_MAX = 992;

using fx::RandomUnit;

bool CoinToss() { return StdRand() % 2 == 0; }

// A random offset of up to ±spread.
float Spread(float spread) { return RandomUnit() * 2.0f * spread - spread; }

// The owner's position, or the entry's own without an owner.
void OwnerPoint(const EffectEntry& e, float& x, float& y) {
  const ObjectRecord* o = fx::LiveObject(e.ownerIndex);
  x = o ? o->x : e.x;
  y = o ? o->y : e.y;
}

void FollowScreen(EffectEntry& e) {
  e.x += fx::CameraStepX();
  e.y += fx::CameraStepY();
}

// Colour shimmer shared by sparkles and heal glints.
void Shimmer(EffectEntry& e) {
  // Red and green run from 255 down to 180 over 6 ages, blue from 255 to 15 over 17, so the hue
  // keeps shifting.
  e.tintR = e.tintG = 255 - (e.age % 6) * 15;
  e.tintB = 255 - (e.age % 17) * 15;
}

}  // namespace

// The particle bursts off in a random direction, then is pulled to the player by age / 1000 per
// frame. It ends either by touching the player or by reaching age 2000, and only the second way
// fills the gauge.
void UpdateEnergyParticle(int entry) {
  EffectEntry& e = gs.effects[entry];
  if (e.age == -1) {
    e.frame = e.variant;
    e.radius = 8;
    e.action = 0;
    e.dir = RandomInt(7);
    e.drawMode = 4;
    SetTint(e, 255, 255, 255);
    e.blendParam = 100;
    // The size grows with param1: a value of 10 gives a minimum of 0.57 plus a random part of up
    // to 0.64.
    e.scale =
        RandomUnit() * (e.param1 * 0.008888889f + 0.5555556f) + (e.param1 * 0.035f + 0.22222222f);
    float phi = RandomUnit() * 2.0f * PI;
    float speed = 4.5f + RandomUnit() * 5.0f;
    e.vx = -std::cos(phi) * speed;
    e.vy = -std::sin(phi) * speed;
    e.age = 0;
    return;
  }
  const ObjectRecord* p = fx::PlayerObject();
  int a = e.age;
  AlternateAlpha(e, 100, 70);
  if (p) {
    float theta = std::atan2(p->y - e.y, p->x - e.x);
    e.vx += std::cos(theta) * float(a) / 1000.0f;
    e.vy += std::sin(theta) * float(a) / 1000.0f;
  }
  e.x += e.vx;
  e.y += e.vy;
  FollowScreen(e);
  e.rotation = float(a) * 0.02f * PI;
  e.age = a + 1;
  if (e.age >= 20) {
    // From age 20 on each update adds 21 in all, which strengthens the pull and brings the end
    // closer: 20 becomes 40, then 61, then 82, and 2000 is passed on the 114th update after the
    // first.
    e.age += 20;
    if (p) {
      float reach = float(e.radius + 2 * p->radius);
      // The catch circle is centred 20 left of the player's x and 20 above its y value, not on the
      // player's position itself.
      float dx = p->x - 20.0f - e.x, dy = p->y + 20.0f - e.y;
      if (reach * reach > dx * dx + dy * dy) {  // caught: no gauge
        PlaySoundEffect(SE_TRANCE_GAUGE_UP);
        FreeEffect(entry);
        return;
      }
    }
  }
  if (e.age >= 2000) {
    PlaySoundEffect(SE_TRANCE_GAUGE_UP);
    if (ObjectRecord* player = fx::PlayerObject())
      player->trance = std::clamp(player->trance + int(e.param1), 0, TRANCE_MAX);
    FreeEffect(entry);
  }
}

void UpdateSparkle(int entry) {
  EffectEntry& e = gs.effects[entry];
  if (e.age == -1) {
    e.drawMode = 4;
    SetTint(e, 255, 255, 255);
    e.blendParam = 150;
    e.workA = 50;
    e.workB = 150;
    e.frame = 0;
    e.scale = RandomUnit() * 1.4f + 0.6f;
    if (e.variant == 0) {
      e.action = 1;
      e.vy = RandomUnit() * 0.1f + 0.05f;
      e.vx = RandomUnit() * 0.4f - 0.05f;
      float ox, oy;
      OwnerPoint(e, ox, oy);
      e.x = ox - 40.0f + RandomUnit() * 80.0f;
      e.y = oy + RandomUnit() * 40.0f;
    }
    e.age = 0;
    return;
  }
  // An entry is freed at age 21, so of the multiples of 40 only age 0 gets here: the drift is
  // flipped at most once, on the first moving step.
  if (e.action == 1 && e.age % 40 == 0 && CoinToss()) e.vx = -e.vx;
  e.age = NextAge(e.age, 999998, 0);
  e.x += e.vx;
  e.y += e.vy;
  e.rotation = float(e.age) * 0.005f * PI;
  Shimmer(e);
  AlternateAlpha(e, e.workA, e.workB);
  // Both alpha levels and the current alpha drop by 1 together. AlternateAlpha compares for
  // equality, so letting them drift apart would stop the switching.
  e.workA = std::max(0, e.workA - 1);
  e.workB -= 1;
  e.blendParam -= 1;
  if (e.age >= 21) FreeEffect(entry);
}

// Variant 0 appears near its owner and speeds towards the player until it touches or 20 updates
// have passed. Variant 1 stays where it was placed and ends after five updates.
void UpdateHomingSparkle(int entry) {
  EffectEntry& e = gs.effects[entry];
  if (e.age == -1) {
    e.drawMode = 4;
    SetTint(e, 255, 255, 255);
    e.frame = 2;
    e.workB = 150;
    e.workA = 50;
    e.blendParam = 150;
    e.scale = RandomUnit() * 0.5f + 1.0f;
    e.radius = 20;
    e.speed = 0.7f;
    float ox, oy;
    OwnerPoint(e, ox, oy);
    if (e.variant == 0) {
      e.x = ox + RandomUnit() * 160.0f - 80.0f;
      e.y = oy + RandomUnit() * 160.0f - 80.0f;
    } else {
      e.drawMode = 0;
      // Sizes are given in percent: param3 50 and param4 100 give a scale from 0.5 to 1.5.
      e.scale = RandomUnit() * e.param4 * 0.01f + e.param3 * 0.01f;
      e.x = ox + Spread(e.param1);
      e.y = oy + Spread(e.param2);
    }
    e.age = 0;
    return;
  }
  if (e.variant == 1) {
    if (e.age == 4) e.scale *= 2.5f;
    e.age += 1;
    if (e.age >= 5) FreeEffect(entry);
    return;
  }
  const ObjectRecord* p = fx::PlayerObject();
  if (p) {
    float theta = std::atan2(p->y - e.y, p->x - e.x);
    e.vx += std::cos(theta) * e.speed;
    e.vy += std::sin(theta) * e.speed;
  }
  FollowScreen(e);
  // The doubled velocity makes the approach quick: with a pull of 0.7 the first step from rest is
  // 1.4, the next in the same direction 2.8.
  e.x += 2.0f * e.vx;
  e.y += 2.0f * e.vy;
  if (e.age == 5) e.scale -= 0.4f;
  AlternateAlpha(e, 150, 50);
  e.age += 1;
  bool reached = p && std::hypot(p->x - e.x, p->y - e.y) < float(e.radius);
  if (reached || e.age >= 20) FreeEffect(entry);
}

void UpdateSmoke(int entry) {
  EffectEntry& e = gs.effects[entry];
  float minScale = e.param3 * 0.01f;
  if (e.age == -1) {
    e.drawMode = 6;
    e.blendParam = 200;
    e.frame = 0;
    e.scale = RandomUnit() * e.param4 * 0.01f + minScale;
    const ObjectRecord* o = fx::LiveObject(e.ownerIndex);
    float ox, oy;
    OwnerPoint(e, ox, oy);
    e.x = ox + Spread(e.param1);
    e.y = oy + Spread(e.param2);
    if (e.variant == 0) {
      e.blendParam = 60;
      SetTint(e, 255, 255, 255);
      e.vy = RandomUnit() * 0.5f + 1.0f;
      e.vx = RandomUnit() * 0.4f - 0.05f;
    } else if (e.variant == 1) {
      e.blendParam = 80;
      SetTint(e, 255, 155, 105);
      e.scale = minScale;
      e.vx = RandomUnit() * 0.4f - 0.05f;
      e.vy = RandomUnit() * 0.4f - 0.05f;
      // This variant spreads around the owner's sortY instead of its y, replacing the height
      // chosen above.
      e.y = (o ? o->sortY : oy) + Spread(e.param2);
    } else if (e.variant == 2) {
      SetTint(e, 255, 255, 255);
      e.blendParam = 200;
      e.vx = RandomUnit() * 0.4f - 0.05f;
      e.vy = RandomUnit() * 0.4f - 0.05f;
    }
    e.age = 0;
    return;
  }
  e.age = NextAge(e.age, 999998, 0);
  // Velocity is subtracted here, so a positive vy lowers y, the reverse of the other particles.
  e.x -= e.vx;
  e.y -= e.vy;
  if (e.age % 20 == 0 && CoinToss()) e.scale += 0.1f;
  if (e.age % 40 == 0) {
    if (CoinToss()) e.vx = -e.vx;
    if (e.variant == 1 && RandomInt(100) > 60) {
      e.vy = -e.vy;
      e.blendParam -= 10;
      e.scale += 0.3f;
    }
  }
  if (e.variant == 1) {
    e.blendParam -= 3;
    e.scale += 0.05f;
  }
  // The lower bound is capped at 2 because std::clamp needs its low bound not to exceed the high
  // one; param3 250 would otherwise ask for 2.5.
  e.scale = std::clamp(e.scale, std::min(minScale, 2.0f), 2.0f);
  // dir serves as the hold time before the fade. Variant 0 with dir 30 starts at alpha 60, loses 4
  // per update from age 31 and is freed at age 45.
  if (e.age > e.dir) e.blendParam = std::max(0, e.blendParam - 4);
  if (e.blendParam <= 0) FreeEffect(entry);
}

void UpdateMiniExplosion(int entry) {
  EffectEntry& e = gs.effects[entry];
  const ObjectRecord* o = fx::LiveObject(e.ownerIndex);
  if (e.age == -1) {
    e.drawMode = 4;
    SetTint(e, 255, 255, 100);
    e.blendParam = 200;
    float ox, oy;
    OwnerPoint(e, ox, oy);
    e.x = ox + Spread(e.param1);
    e.y = oy + Spread(e.param2);
    e.scale = RandomUnit() * 0.5f + 1.0f;
    e.frame = -1;
    e.age = 0;
    return;
  }
  // Adding the owner's velocity, not copying its position, keeps the random offset from the first
  // update. Without an owner the explosion stays where it is.
  if (o) {
    e.x += o->vx;
    e.y += o->vy;
  }
  // Ages 0 to 59 play the three frames twice, 10 updates each.
  e.frame = (e.age / 10) % 3;
  e.age += 1;
  if (e.age >= 60) FreeEffect(entry);
}
