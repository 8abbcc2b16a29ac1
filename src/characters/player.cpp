// The player's per-frame behaviour and its initialisation.
#include "characters/player.h"
#include "characters/abilities.h"
#include "characters/behaviours.h"
#include "characters/footprints.h"
#include "characters/object_types.h"
#include "characters/type_descriptors.h"
#include "field/map_collision.h"
#include "frame/game_state.h"
#include "objects/contact.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/motion.h"
#include "objects/object_pool.h"

namespace {

constexpr int AGE_WRAP = 900000;
constexpr int STEP_WRAP = 400000;
constexpr int ACTION_ATTRACTING = 1;
constexpr int ACTION_REFLECTING = 2;
constexpr int ACTION_KNOCKED_BACK = 5;
constexpr int ACTION_HUGGING = 6;
constexpr int ACTION_COMPANION_DEAD = 9;
constexpr int RUN_DUST_PERIOD = 6;

bool Held(int action) { return gs.actionHeld[action] > 0; }

bool AnyDirectionHeld() {
  return Held(ACTION_UP) || Held(ACTION_DOWN) || Held(ACTION_LEFT) || Held(ACTION_RIGHT);
}

void InitPlayer(int index) {
  ObjectRecord& o = gs.objects[index];
  o.radius = PLAYER_RADIUS;
  o.speed = WALK_SPEED;
  // Damage and trance are taken from gs, so they carry over when the player's record is set up
  // anew.
  o.hp = gs.carriedPlayerDamage;
  o.param4 = 0.0f;
  // Setting age to 0 marks the record as initialised, which keeps the effects and the field below
  // from being spawned again on the next pass.
  o.frameBase = o.workK = o.drawMode = o.frame = o.age = 0;
  o.sortY = o.y + 35.0f;
  o.hurtTimer = 0;
  o.stepCount = 0;
  o.workA = 0;
  o.workD = 10;
  o.guard = 0;
  o.action = 0;
  o.knockPower = 10.0f;
  o.trance = gs.carriedTrance;
  o.drawX = o.x;
  o.drawY = o.y;
  o.cullMargin = 64;
  o.workE = -1;
  o.workG = 100;
  o.workH = -1;
  for (int i = 0; i < 4; ++i) o.diagonalTimer[i] = o.pressTimer[i] = -1;
  o.workJ = -1;
  o.spawnTag = 1;
  o.runState = -1;
  o.carried = 0;
  o.workB = 27;
  o.angle = HeadingOfDir(o.dir);

  SpawnEffect(EFFECT_CHARGE_SILHOUETTE, 0, o.x, o.y, 0, PLAYER, -1.0f, -1.0f, -1.0f, -1.0f, index);
  SpawnEffect(EFFECT_RING, 0, o.x, o.y, 0, PLAYER, -1.0f, -1.0f, -1.0f, -1.0f, index);
  SpawnEffect(EFFECT_SHADOW, 0, o.x, o.y, 0, PLAYER, 0.0f, 0.0f, 0.0f, 0.0f, index);
  SpawnObject(OFFSET_FIELD, 0, o.x, o.y, o.dir, PLAYER, 0.0f, float(o.trance), 0.0f, 0.0f, index, 1,
              0.0f);
}

// The frozen flag wins over running: it gives the calm speed and no dust. While running, smoke
// appears on ages divisible by 6, and since AGE_WRAP is a multiple of 6 the wrap keeps that
// rhythm.
void SetSpeed(int index) {
  ObjectRecord& o = gs.objects[index];
  if (gs.frozenFlag != 0) {
    o.speed = CALM_SPEED;
    return;
  }
  if (o.runState != 1) {
    o.speed = WALK_SPEED;
    return;
  }
  o.speed = RUN_SPEED;
  if (o.age % RUN_DUST_PERIOD == 0)
    SpawnEffect(EFFECT_SMOKE, 0, o.x, o.sortY, 20, PLAYER, 10.0f, 4.0f, 20.0f, 10.0f, -1);
}

// The axes stop separately, so letting go of up while holding left keeps the sideways motion. A
// knock-back is left alone, as its slide does not depend on held keys, while reflecting and the
// companion's death stop the player even with a direction held.
void StopWhenReleased(ObjectRecord& o) {
  if (o.action == ACTION_KNOCKED_BACK) return;
  if (!Held(ACTION_UP) && !Held(ACTION_DOWN)) o.vy = 0.0f;
  if (!Held(ACTION_LEFT) && !Held(ACTION_RIGHT)) o.vx = 0.0f;
  if (o.action == ACTION_REFLECTING || o.action == ACTION_COMPANION_DEAD) o.vx = o.vy = 0.0f;
}

void KnockBackStep(ObjectRecord& o) {
  if (o.action != ACTION_KNOCKED_BACK) return;
  ++o.hurtTimer;
  // The index may lie outside the effect pool, so it is checked before the effect is written.
  if (gs.damageHudIndex >= 0 && gs.damageHudIndex < EFFECT_CAPACITY)
    gs.effects[gs.damageHudIndex].blendParam = 150;
  // The seventh step ends the slide and gives control back by returning action to 0.
  if (o.hurtTimer >= HURT_FRAMES) {
    o.vx = o.vy = 0.0f;
    o.hurtTimer = 0;
    o.action = 0;
  }
}

// Runs after the stopping steps, so a player halted in this pass leaves no print and does not
// advance the stride.
void FootprintStep(int index) {
  ObjectRecord& o = gs.objects[index];
  if (o.vx == 0.0f && o.vy == 0.0f) return;
  const int foot = PlayerFootprintFoot(o.stepCount, o.runState == 1, gs.frozenFlag != 0);
  if (foot >= 0)
    LayFootprint(index, o.x, float(int(o.sortY - 5.0f)), o.dir, foot, foot == 1 ? 1 : 0);
  if (++o.stepCount >= STEP_WRAP) o.stepCount = 0;
}

}  // namespace

void UpdatePlayer(int index) {
  if (!IsObjectSlot(index)) return;
  ObjectRecord& o = gs.objects[index];
  if (o.type != PLAYER || o.variant != 0) return;

  if (o.hp < 0) o.hp = 0;
  // Set-up does not end the pass; the new player goes straight on through the steps below.
  if (o.age == -1) InitPlayer(index);

  o.prevX = o.x;
  o.prevY = o.y;
  // Moves by the velocity left from the previous pass. Directions read further down therefore
  // shift the player on the next pass.
  o.x += o.vx;
  o.y += o.vy;
  o.drawX = o.x;
  o.drawY = o.y;
  o.sortY = o.y + 30.0f;
  o.param1 = 0.0f;

  // A guard of 4 or more skips both contacts and the invulnerability blink.
  if (o.guard < 4) {
    ResolveContacts(index);
    InvulnerabilityBlink(index);
  }
  if (gs.fadeDirection == FADE_IDLE) CollideWithMap(index);
  SetSpeed(index);

  // After countering an attack, the reflect pose ends as soon as a direction is held or the
  // reflect action is let go. The mark is cleared outside that pose, so it cannot cut short the
  // next one.
  if (o.action == ACTION_REFLECTING && o.attackCountered &&
      (AnyDirectionHeld() || !Held(ACTION_REFLECT)))
    o.action = 0;
  if (o.action != ACTION_REFLECTING) o.attackCountered = 0;

  const int a = o.action;
  if (a != ACTION_KNOCKED_BACK && a != ACTION_REFLECTING && a != ACTION_COMPANION_DEAD &&
      a != ACTION_HUGGING && a != PLAYER_BROKEN_DOWN) {
    if (AnyDirectionHeld()) {
      // In an event or in action 4 a held direction does nothing here, and it also keeps
      // DiagonalGrace from running.
      if (gs.eventActive == 0 && o.action != 4) {
        WalkFromInput(index);
        AnimatePlayerWalk(index);
      }
    } else if (o.action != ACTION_ATTRACTING) {
      DiagonalGrace(index);
    }
  }
  DetectDoubleTap(index);

  // Read afresh, since the steps above may have changed the action since a was taken.
  const int b = o.action;
  if (gs.frozenFlag == 0 && b != ACTION_HUGGING && b != ACTION_COMPANION_DEAD &&
      b != ACTION_KNOCKED_BACK && b != PLAYER_BROKEN_DOWN) {
    AttractControl(index);
    ReflectControl(index);
  }

  // Must come before KnockBackStep: it recognises the slide by the action, which that step clears
  // at the end.
  StopWhenReleased(o);
  KnockBackStep(o);
  FootprintStep(index);
  AnimatePlayer(index);

  if (++o.age >= AGE_WRAP) o.age = 0;
  // Climbs from 100 in steps of 8 up to 652; the next step, 660, goes back to 100, so one round
  // takes 70 frames.
  o.workG += 8;
  if (o.workG >= 656) o.workG = 100;
}

const TypeDescriptor PLAYER_TYPE = {.type = PLAYER,
                                    .name = "PLAYER",
                                    .sheet = {"./mydat/pict/キャラ/ruka.png", 232, 8, 29, 128, 128},
                                    .shadowScale = 1.2f};
