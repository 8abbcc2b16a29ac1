// The companion's per-frame behaviour: start-up, knock-away, panic and the
// hug, her damage reaction and the collapse that ends the game.
#include "characters/companion.h"

#include <cmath>

#include "characters/behaviours.h"
#include "characters/companion_internal.h"
#include "characters/object_types.h"
#include "characters/type_descriptors.h"
#include "field/map_collision.h"
#include "frame/shake.h"
#include "frame/sounds.h"
#include "objects/boss_assist.h"
#include "objects/contact.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/entity_access.h"
#include "objects/motion.h"
#include "objects/object_pool.h"

namespace {

constexpr int PLAYER_HUGGING = 6;
constexpr int PLAYER_DEAD_COMPANION = 9;
constexpr int KNOCK_FRAMES = 30;
constexpr int PANIC_DAMAGE_FRAMES = 80;
constexpr int PLAYER_DAMAGE_CAP = 16;

void InitCompanion(int object) {
  ObjectRecord& c = gs.objects[object];
  c.radius = COMPANION_RADIUS;
  c.gaugeA = c.gaugeB = c.gaugeC = c.gaugeD = FOOTPRINT_REACH;
  // Her hearts come from the game state, not from a fixed start value.
  c.hp = gs.carriedCompanionHp;
  c.frameBase = 8;
  c.drawMode = 0;
  // Only an unset cell is replaced; one chosen before this first update stays.
  if (c.frame == -1) c.frame = 25;
  c.speed = 0.0f;
  c.param1 = c.param3 = -1.0f;
  c.workK = 0;
  c.age = 0;
  c.blinkTimer = 0;
  c.action = COMPANION_FOLLOWING;
  c.workA = 30;
  c.workB = 200;
  c.sortY = c.y + 21.0f;
  c.workC = 64;
  c.guard = 0;
  c.blinkStep = 0;
  c.workE = c.workF = c.workG = c.workH = c.workI = 0;
  c.cullMargin = 48;
  c.spawnTag = 0;
  c.carried = 0;
  // A slot never used since start-up holds zeros, and she follows the trail
  // only without a pose: 0 is no pose, so it means none (-1). A pose an
  // event gave her before this first update stays.
  if (c.emote == 0) c.emote = -1;
  SpawnEffect(EFFECT_COMPANION_MARKER, 0, 0.0f, 0.0f, 0, -1, -1.0f, -1.0f, -1.0f, -1.0f, -1);
  SpawnEffect(EFFECT_HEALTH_COUNTER, 0, 0.0f, 0.0f, 0, -1, -1.0f, -1.0f, -1.0f, -1.0f, -1);
  SpawnEffect(EFFECT_SHADOW, 0, c.x, c.y, 0, COMPANION, -1.0f, -1.0f, -1.0f, -1.0f, object);
}

// Her hearts are gone: the death pose; the frame loop ends the game at cell 38.
void Collapse(int object) {
  // Runs instead of the whole normal update once her hp is 0, so she no longer moves or meets
  // anything. The player is put back into the death pose on each frame.
  ObjectRecord& c = gs.objects[object];
  c.drawMode = 0;
  if (ObjectRecord* p = fx::PlayerObject()) {
    p->guard = 5;
    p->action = PLAYER_DEAD_COMPANION;
    p->vx = p->vy = 0.0f;
  }
  c.guard = 5;
  StopSoundEffect(SE_KEIKOKU);
  // Closes a sixth of the gap each frame: camera 1000 and her x at 1600 give 1100. The integer
  // division makes it stop up to 5 pixels short when coming from the left.
  gs.cameraX = float((5 * int(gs.cameraX) + int(c.x)) / 6);
  gs.cameraY = float((5 * int(gs.cameraY) + int(c.y)) / 6);
  ScaleShakeOffset(5.0f / 6.0f);
  // Ticks 0 to 41 run through cells 32 to 37, seven ticks each. Then come 38, cell 39 for ticks 49
  // to 55, and 38 again for good.
  int t = c.workE;
  if (t >= 0 && t <= 41)
    c.frame = 32 + t / 7;
  else if (t >= 49 && t <= 55)
    c.frame = 39;
  else
    c.frame = 38;
  c.workE += 1;
}

// Slides her at the speed HitCompanion set until workH passes 30, then costs a heart at most and
// turns the knock into panic.
void KnockedAway(ObjectRecord& c) {
  c.x += c.vx;
  c.y += c.vy;
  if (c.workH > KNOCK_FRAMES) {
    // The knock itself never takes the last heart, nor any while her hearts
    // go slowly.
    if (c.hp > 1 && !SlowHiyoHearts()) {
      c.hp -= 1;
      PlaySoundEffect(SE_HEART_CAUTION);
    }
    c.workH = 0;
    c.vx = c.vy = 0.0f;
    c.action = COMPANION_PANICKING;
  }
  // Also runs on the frame that switches to panic, so Panic starts from a workH of 1.
  c.workH += 1;
}

float FeetDistanceSquared(const ObjectRecord& a, const ObjectRecord& b) {
  // Measured between the sort lines, which stand for the feet, and not between the y values.
  float dx = a.x - b.x, dy = a.sortY - b.sortY;
  return dx * dx + dy * dy;
}

// The player reaches the panicking companion and holds her.
void Hug(ObjectRecord& c, ObjectRecord& p) {
  p.action = PLAYER_HUGGING;
  p.workE = -1;
  p.workH = -1;
  p.workJ = 0;
  // Must come before her position is overwritten below, because it records which side she was on.
  p.flip = p.x - c.x > 0.0f ? 0 : 1;
  p.vx = p.vy = 0.0f;
  // A guard of 4 makes UpdateCompanion skip the map and the contacts for her, so the two can
  // overlap in the hug.
  p.guard = 4;
  c.guard = 4;
  c.action = COMPANION_HUGGED;
  c.workH = 0;
  // Keeps her on her own side: flip 0 puts her 16 pixels left of the player, flip 1 puts her 16
  // pixels right.
  c.x = p.x + 32.0f * float(p.flip) - 16.0f;
  c.y = p.y + 16.0f;
  c.workF = 0;
  c.vx = c.vy = 0.0f;
  c.spawnTag = 0;
  c.emote = -1;
  StopSoundEffect(SE_KEIKOKU);
  StopSoundEffect(SE_GAUGE_CHARGE);
  p.charge = 0;
}

// workH is the panic clock for the hug delay and both drains. While she is carried no hug is
// possible, but the drains go on.
void Panic(ObjectRecord& c) {
  c.workH += 1;
  ObjectRecord* p = fx::PlayerObject();
  if (c.carried) {
    if (ObjectRecord* carrier = fx::LiveObject(c.ownerIndex)) {
      c.x = carrier->x;
      c.y = carrier->y;
      // Only the drawing is lifted, by half the carrier's radius; her y stays at the carrier's.
      c.drawY = c.y - float(carrier->radius / 2);
    }
  } else if (p && c.workH >= HUG_MIN_FRAMES && p->action != 2 && p->action != 8) {
    float reach = float(p->radius + 2 * COMPANION_RADIUS);
    // Squares are compared, which saves a square root.
    if (FeetDistanceSquared(*p, c) < reach * reach) {
      Hug(c, *p);
      // Skips the drains below, so the frame of the hug costs nothing.
      return;
    }
  }
  if (c.workH % PANIC_DAMAGE_FRAMES == 0 && p) {
    // The player's hp counts damage upward, so this hurts the player, up to the cap of 16.
    if (p->hp < PLAYER_DAMAGE_CAP) p->hp += 1;
    if (EffectEntry* hud = fx::LiveEffect(gs.damageHudIndex)) hud->blendParam = 150;
  }
  if (c.workH % (SlowHiyoHearts() ? SLOW_PANIC_HEART_FRAMES : PANIC_HEART_FRAMES) == 0) {
    // Unlike the knock, panic can take the last heart. UpdateCompanion then goes to Collapse on
    // the next frame.
    c.hp -= 1;
    if (c.hp <= 0)
      PlaySoundEffect(SE_HIMEI);
    else if (c.hp <= 3)
      PlaySoundEffect(SE_HEART_ONE);
    else
      PlaySoundEffect(SE_HEART_CAUTION);
  }
}

}  // namespace

// Reads the slot without a check, so owner must be a valid index.
void SpawnMarkerAbove(int owner, int variant, float param2, float param3) {
  const ObjectRecord& o = gs.objects[owner];
  SpawnEffect(EFFECT_EMOTION_MARKER, variant, o.x, o.y, 0, o.type, -1.0f, param2, param3, -1.0f,
              owner);
}

void SpawnPanicStars(int object) {
  // param2 carries the number 1 to 3 that tells the stars apart.
  for (int k = 1; k <= 3; ++k) SpawnMarkerAbove(object, 9, float(k), 1.0f);
}

void SpawnAnxietyIcon(int object, float atY, float param1) {
  const ObjectRecord& c = gs.objects[object];
  SpawnEffect(EFFECT_BIRD, 0, c.x, atY, 0, COMPANION, param1, -1.0f, -1.0f, -1.0f, object);
}

void UpdateCompanion(int object) {
  ObjectRecord* cp = fx::ObjectOfType(object, COMPANION);
  if (!cp) return;
  ObjectRecord& c = *cp;
  if (c.age == -1) {
    InitCompanion(object);
    return;
  }
  if (c.hp <= 0) {
    Collapse(object);
    return;
  }
  // The map comes first and the contacts second, so a push from a contact meets the map on the
  // next frame.
  if (gs.fadeDirection == FADE_IDLE && c.guard < 4) CollideWithMap(object);
  if (c.guard <= 3 && !c.carried) ResolveContacts(object);
  // Copied before the action moves her: a knock step first goes through the next frame's checks
  // and is drawn after them.
  c.prevX = c.drawX = c.x;
  c.prevY = c.drawY = c.y;
  switch (c.action) {
    case COMPANION_FOLLOWING:
      if (c.emote == -1) FollowTrail(object);
      break;
    case COMPANION_KNOCKED: KnockedAway(c); break;
    case COMPANION_PANICKING: Panic(c); break;
    case COMPANION_HUGGED: StopSoundEffect(SE_KEIKOKU); break;
    default: break;
  }
  c.angle = std::atan2(c.vy, c.vx);
  c.sortY = c.y + 21.0f;
  AnimateCompanion(object);
  // Wraps to 0, never to -1, which would run InitCompanion again.
  c.age = c.age + 1 >= 999999 ? 0 : c.age + 1;
  if (c.guard <= 1) InvulnerabilityBlink(object);
}

void HitCompanion(int companion, float fromX, float fromY) {
  ObjectRecord* cp = fx::ObjectOfType(companion, COMPANION);
  if (!cp) return;
  ObjectRecord& c = *cp;
  // The angle points at the source and the signs below turn it round. A blow from directly right
  // gives theta 0, so vx is -7 and vy 0.
  float theta = std::atan2(fromY - c.y, fromX - c.x);
  c.vx = -std::cos(theta) * 7.0f;
  c.vy = -std::sin(theta) * 7.0f;
  c.guard = 2;
  c.action = COMPANION_KNOCKED;

  // Top the anxiety icons up to twelve.
  int count = 0;
  // Icons are counted only with spawnTag 1; otherwise count stays 0 and twelve new ones come.
  if (c.spawnTag == 1)
    for (int i = 0; i <= gs.effectHighIndex; ++i)
      if (gs.effects[i].type == EFFECT_BIRD && gs.effects[i].variant == 0) ++count;
  while (count < 12) {
    ++count;
    // The first six get param1 1 and the rest 2. With nine already there, the three new ones are
    // all of the second kind.
    SpawnAnxietyIcon(companion, c.y, count <= 6 ? 1.0f : 2.0f);
  }

  SpawnPanicStars(companion);
  // Restarts the timer, so a blow during panic gives a full knock again.
  c.workH = 0;
  PlaySoundEffect(SE_DAMAGE_HIYO);
  StartShake(2, 30.0f, 30.0f, 1, 3, 0.4f);
  SpawnEffect(EFFECT_SPARK, 0, c.x, c.y, 0, COMPANION, 9.0f, -1.0f, -1.0f, -1.0f, companion);
}

// Ends a knock or panic at once without a hug, and gives back no hearts.
void CalmCompanion() {
  const int c = gs.companionIndex;
  if (!IsObjectSlot(c) || gs.objects[c].type != COMPANION) return;
  ObjectRecord& o = gs.objects[c];
  o.action = 0;
  o.guard = 0;
  o.workH = 0;
  for (int i = 0; i <= gs.effectHighIndex && i < EFFECT_CAPACITY; ++i) {
    const EffectEntry& e = gs.effects[i];
    // The owner test leaves the markers of other objects alone.
    if ((e.type == EFFECT_BIRD || e.type == EFFECT_EMOTION_MARKER) && e.ownerIndex == c)
      FreeEffect(i);
  }
}

const TypeDescriptor COMPANION_TYPE = {.type = COMPANION,
                                       .name = "COMPANION",
                                       .sheet = {"./mydat/pict/キャラ/hiyo.png", 72, 8, 9, 96, 96},
                                       .shadowScale = 0.9f};
