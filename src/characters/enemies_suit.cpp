// The suit (type 7): armoured (variant 1) it dashes and lands heavy blows;
// stripped of its armour (variant 0) it flees and re-arms after a while.
#include <cmath>

#include "characters/contact_rules.h"
#include "characters/enemies.h"
#include "characters/enemies_brains.h"
#include "characters/enemies_common.h"
#include "characters/object_types.h"
#include "characters/type_descriptors.h"
#include "frame/game_state.h"
#include "objects/contact.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/object_pool.h"

namespace {

constexpr int REARM_AFTER = 500;

// Faces the target and stores a dash of speed x k toward it.
void SetDash(int index, ObjectRecord& e, int target, float k) {
  // The dash is kept in auxA and auxB instead of the velocity, so Dash and WindUpAndLunge can wait
  // first and then move along the heading fixed here. If the target is gone, the old angle is
  // used.
  FaceObject(index, target);
  e.auxA = std::cos(e.angle) * e.speed * k;
  e.auxB = std::sin(e.angle) * e.speed * k;
}

bool WithinBothRadii(int index, const ObjectRecord& e, int target, int range) {
  const ObjectRecord* t = LiveObject(target);
  return t != nullptr &&
         DistanceBetween(index, target) < static_cast<float>(range + e.radius + t->radius);
}

void Dash(ObjectRecord& e) {
  // Counting from 0, it waits through 10, sets the stored velocity from 11 to 19 and stops at 21.
  if (e.auxD > 10.0f && e.auxD < 20.0f) {
    e.vx = e.auxA;
    e.vy = e.auxB;
  }
  if (e.auxD > 20.0f) {
    e.action = 6;
    e.vx = e.vy = 0.0f;
    e.auxD = 0.0f;
  }
  e.auxD += 1.0f;
}

// Rests `frames` frames, then seeks again.
void Rest(ObjectRecord& e, float frames) {
  if (e.auxD > frames) {
    e.action = 0;
    e.auxD = 0.0f;
  }
  // The increment also runs on the frame that changes the action, so the next state starts at 1.
  // After a dash, Rest with 25 therefore takes 26 frames.
  e.auxD += 1.0f;
}

void UnarmouredBrain(int index, ObjectRecord& e) {
  if (e.age % 60 == 0)
    SpawnEffect(EFFECT_EMOTION_MARKER, 5, e.x, e.y - 40.0f, 0, e.type, -1.0f, -1.0f, -1.0f, -1.0f,
                index);
  // Handled before the clock below, so workI stands still while the suit arms itself. After 51
  // frames it becomes variant 1 in action 1, and ArmouredBrain makes it rest before it seeks.
  if (e.action == 7) {
    e.guard = 2;
    e.vx = e.vy = 0.0f;
    if (e.auxD >= 50.0f) {
      e.auxD = 0.0f;
      e.variant = 1;
      e.action = 1;
    }
    e.auxD += 1.0f;
    return;
  }
  // The clock runs in every other action, so re-arming can cut a dash short; action 7 then clears
  // the velocity.
  e.workI += 1;
  if (e.workI > REARM_AFTER) {
    e.action = 7;
    e.auxD = 0.0f;
    SpawnObject(SHIELD, 0, e.x, e.y, 0, -1, -1.0f, -1.0f, -1.0f, -1.0f, index, -1, 0.0f);
    return;
  }
  switch (e.action) {
    case 0:
      if (WithinBothRadii(index, e, gs.playerIndex, e.gaugeA)) FaceObject(index, gs.playerIndex);
      if (WithinBothRadii(index, e, gs.playerIndex, 400)) {
        // The angle points at the player, so the minus signs send it backwards while it still
        // faces him. A speed of 1.5 gives 7.5 per frame. With gaugeA at 400 or more, the facing
        // was renewed just above.
        e.auxA = -std::cos(e.angle) * e.speed * 5.0f;
        e.auxB = -std::sin(e.angle) * e.speed * 5.0f;
        e.action = 5;
        e.auxD = 0.0f;
      } else {
        e.vx = e.vy = 0.0f;
      }
      break;
    case 5: Dash(e); break;
    case 6: Rest(e, 10.0f); break;
    case 1:
      // Guard stays at 2 through this pause; only its end opens the suit to hits again and clears
      // reflected.
      e.guard = 2;
      if (e.auxD > 10.0f) {
        e.action = 0;
        e.guard = 0;
        e.reflected = 0;
        e.auxD = 0.0f;
      }
      e.auxD += 1.0f;
      break;
    default: break;
  }
}

void ArmouredSeek(int index, ObjectRecord& e) {
  const int player = gs.playerIndex;
  const int companion = gs.companionIndex;
  // A calm companion in range is the first choice. The player is dashed at with factor 3 when she
  // is missing or panicking, but with 2 when she is calm and out of range.
  if (Companion() == nullptr || CompanionPanicking()) {
    if (WithinBothRadii(index, e, player, e.gaugeA)) {
      SetDash(index, e, player, 3.0f);
      e.action = 5;
      e.auxD = 0.0f;
    }
  } else if (WithinBothRadii(index, e, companion, e.gaugeA)) {
    SetDash(index, e, companion, 3.0f);
    e.action = 5;
    e.auxD = 0.0f;
  } else if (WithinBothRadii(index, e, player, e.gaugeA)) {
    SetDash(index, e, player, 2.0f);
    e.action = 5;
    e.auxD = 0.0f;
  }
  // These close-range tests replace a dash chosen above with a wind-up. The player is tested last
  // and so wins over the companion.
  const ObjectRecord* c = Companion();
  if (c != nullptr &&
      DistanceBetween(index, companion) < static_cast<float>(c->radius + e.gaugeC)) {
    e.action = 2;
    e.auxD = 0.0f;
    SetDash(index, e, companion, 3.0f);
  }
  const ObjectRecord* p = LiveObject(player);
  if (p != nullptr && DistanceBetween(index, player) < static_cast<float>(p->radius + e.gaugeC)) {
    e.action = 2;
    e.auxD = 0.0f;
    SetDash(index, e, player, 3.0f);
  }
}

void WindUpAndLunge(int index, ObjectRecord& e) {
  WindUpFlash(index, static_cast<int>(e.auxD / 8.0f) % 2);
  if (e.auxD == 0.0f) PlaySoundEffect(SE_READY_SLASH);
  // The suit stands for counts 0 to 20, then lunges along the stored heading. A speed of 1.5 with
  // factor 3 gives 4.5 per frame, about 175 over counts 21 to 59.
  if (e.auxD > 20.0f) {
    e.vx = e.auxA;
    e.vy = e.auxB;
  }
  const ObjectRecord* c = Companion();
  // The blow can land early, but only once the drawn frame is past 3 and she is within 75 of the
  // suit plus her radius.
  const bool companionClose =
      c != nullptr && e.frame > 3 &&
      DistanceBetween(index, gs.companionIndex) < static_cast<float>(c->radius + 75);
  if (e.auxD >= 60.0f || companionClose) {
    e.auxD = 0.0f;
    e.vx = e.vy = 0.0f;
    e.action = 4;
    SpawnEnemyAttack(7, index, 0, 0.0f);
    ClearWindUpFlash(e);
  }
  e.auxD += 1.0f;
}

void ArmouredBrain(int index, ObjectRecord& e) {
  e.guard = 3;
  switch (e.action) {
    case 0: ArmouredSeek(index, e); break;
    case 5: Dash(e); break;
    case 6: Rest(e, 25.0f); break;
    case 2: WindUpAndLunge(index, e); break;
    case 4: {
      // k stays within 0 to 16, which keeps the tints from going negative: at 16 green is 15 and
      // blue is 10.
      const int k = e.age % 17;
      e.drawMode = 6;
      e.tintR = 255;
      e.tintG = 255 - 15 * k;
      e.tintB = 250 - 15 * k;
      if (e.auxD >= 10.0f) {
        e.auxD = 0.0f;
        e.action = 1;
        e.vx = e.vy = 0.0f;
        ClearWindUpFlash(e);
      }
      e.auxD += 1.0f;
      break;
    }
    case 1: Rest(e, 100.0f); break;
    default: break;
  }
}

}  // namespace

void SuitBrain(int index) {
  ObjectRecord& e = gs.objects[index];
  if (e.variant == 0)
    UnarmouredBrain(index, e);
  else if (e.variant == 1)
    ArmouredBrain(index, e);
}

void UpdateShield(int object) {
  ObjectRecord* p = LiveObject(object);
  if (p == nullptr || p->type != SHIELD) return;
  ObjectRecord& s = *p;
  const ObjectRecord* owner = LiveObject(s.ownerIndex);
  // An age of -1 marks the first call, which only sets the shield up; movement starts on the next
  // one.
  if (s.age == -1) {
    s.rotation = 0.0f;
    s.tintR = s.tintG = s.tintB = 255;
    s.scale = 1.0f;
    s.speed = 0.2f;
    s.drawMode = 6;
    s.blendParam = 200;
    s.frame = 10;
    s.cullMargin = 64;
    // The owner's last position is remembered, so the first move adds only the owner's step and
    // not its whole position.
    s.auxA = owner != nullptr ? owner->x : s.x;
    s.auxB = owner != nullptr ? owner->y : s.y;
    s.drawX = s.x;
    s.drawY = s.y;
    s.sortY = s.y + 1024.0f;
    PlaySoundEffect(SE_SHIELD);
    s.age = 0;
    return;
  }
  // Without its suit the shield has nothing to fall back onto.
  if (owner == nullptr || owner->type != SUIT) {
    ResetObject(object);
    return;
  }
  // The step starts at -9.8 and grows by 0.4 per frame. The shield rises 125 in 25 frames, then
  // falls back by the same amount in the next 25, so it is level with the suit again when its life
  // ends.
  s.y = s.y - 10.0f + s.speed;
  s.x += owner->x - s.auxA;
  s.y += owner->y - s.auxB;
  s.auxA = owner->x;
  s.auxB = owner->y;
  s.drawX = s.x;
  s.drawY = s.y;
  s.sortY = s.y + 1024.0f;
  s.speed += 0.4f;
  // 0.04 of pi per frame makes one full turn in 50 frames, the shield's longest life.
  s.rotation = static_cast<float>(s.age) * 0.04f * PI_F;
  s.age += 1;
  // It vanishes early as soon as the owner shows a frame below 5.
  if (owner->frame < 5 || s.age >= 50) ResetObject(object);
}

namespace {

constexpr EnemyStart SUIT_START = {.radius = 35,
                                   .hp = 1,
                                   .speed = 1.5f,
                                   .reach = 550,
                                   .strikeReach = 200,
                                   .slot1 = 7,
                                   .frame = 0,
                                   .cullMargin = 56};

int SuitBallCell(const ObjectRecord& b) { return 4 * b.frameBase; }

}  // namespace

const TypeDescriptor SUIT_TYPE = {
    .type = SUIT,
    .name = "SUIT",
    .sheet = {"./mydat/pict/キャラ/CHARA_E_SUITS.png", 15, 5, 3, 128, 128},
    .shadowScale = 1.8f,
    .enemyBody = true,
    .contactRule = EnemyContactRule,
    .start = &SUIT_START,
    .decide = SuitBrain,
    .animate = AnimateSuit,
    .depthOffset = 30.0f,
    .shadow = true,
    .ballCell = SuitBallCell};
// Shares the suit's sheet, from which UpdateShield picks cell 10.
const TypeDescriptor SHIELD_TYPE = {
    .type = SHIELD,
    .name = "SHIELD",
    .sheet = {"./mydat/pict/キャラ/CHARA_E_SUITS.png", 15, 5, 3, 128, 128}};
