// The boss's behaviour: hover and wander, gather energy, the spiral barrage
// in four phases by health, exhaustion with its open window, and the stun.
#include <cmath>

#include "characters/boss.h"
#include "characters/enemies_common.h"
#include "characters/object_types.h"
#include "characters/type_descriptors.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "objects/boss_assist.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/geometry.h"
#include "objects/motion.h"
#include "objects/object_pool.h"

namespace {

// One phase of the barrage, chosen by the health share.
struct BarragePhase {
  float minShare;  // the phase holds while hp / hpMax >= minShare
  int extraTurn;   // degrees added to the heading per frame beyond 1
  int dir;         // -1 = unchanged
  int shotEvery;   // frames between shots
  // Tested only on frames that already fire, so it should stay a multiple of shotEvery. With 5 and
  // 100 each twentieth shot slot is a heavy one.
  int heavyEvery;  // frames between heavy shots
  bool circling;
};

constexpr BarragePhase PHASES[4] = {
    {0.8f, 0, -1, 8, 160, false},
    {0.6f, 1, 2, 5, 100, false},
    {0.3f, 2, 2, 4, 64, true},
    {-1.0e9f, 4, 5, 2, 30, true},
};

// 290 of 500 is 0.58, which misses 0.6 and gives the third row. An hpMax of 0 counts as share 0
// and gives the last.
const BarragePhase& PhaseFor(const ObjectRecord& b) {
  const float share = b.hpMax > 0 ? static_cast<float>(b.hp) / static_cast<float>(b.hpMax) : 0.0f;
  for (const BarragePhase& p : PHASES)
    if (share >= p.minShare) return p;
  return PHASES[3];
}

// Adds up a sine with a period of 100 frames, so auxC swings over about 32 pixels. Only drawY
// moves; y, which the shots and distances use, is untouched.
void Bob(ObjectRecord& b) {
  b.auxC += std::sin(static_cast<float>(b.age) * PI_F / 50.0f);
  b.drawY = b.y - b.auxC + 10.0f;
}

void StartGathering(ObjectRecord& b) {
  b.action = 2;
  b.auxD = 0.0f;
  b.auxB = 1.0f;
  b.guard = 3;
}

// Back to hovering after exhaustion or a stun.
void BackToHover(ObjectRecord& b) {
  b.action = 0;
  b.auxD = 0.0f;
  b.guard = 3;
  b.auxB = 1.0f;
}

void HoverOrWander(int index, ObjectRecord& b) {
  b.auxD += 1.0f;
  // Above 95 percent health the boss stays in place and gathers after 40 frames. Below that it
  // first flies to a random target.
  if (static_cast<float>(b.hp) > 0.95f * static_cast<float>(b.hpMax)) {
    if (b.auxD > 40.0f) StartGathering(b);
    return;
  }
  b.speed = 3.0f;
  // The target lives in the game state, and -1 in both coordinates means that a new one must be
  // drawn.
  if (gs.bossTargetX == -1.0f && gs.bossTargetY == -1.0f) {
    // The integer division comes first and puts the targets on a grid of 80 pixels: a draw of 37
    // gives 3 * 80 + 9640 = 9880.
    gs.bossTargetX = static_cast<float>(RandomInt(65) / 10 * 80 + 9640);
    gs.bossTargetY = static_cast<float>(RandomInt(75) / 10 * 80 + 440);
  }
  FaceTowardPoint(index, gs.bossTargetX, gs.bossTargetY);
  b.vx = std::cos(b.angle) * b.speed;
  b.vy = std::sin(b.angle) * b.speed;
  const float d = Distance(b.x, b.y, gs.bossTargetX, gs.bossTargetY);
  // The time limit of 300 frames starts the gathering even when the target can't be reached.
  if (d < static_cast<float>(b.radius) || b.auxD > 300.0f) {
    StartGathering(b);
    gs.bossTargetX = gs.bossTargetY = -1.0f;
  }
}

// auxD speeds up because its step, auxB / 10, grows each frame. From auxB 1 it passes 1600 after
// 178 frames. AnimateBoss reads the same auxD, so the spin quickens with it.
void Gather(ObjectRecord& b) {
  b.auxB += 1.0f;
  b.auxD += b.auxB / 10.0f;
  if (b.auxD > 1600.0f) {
    b.action = 4;
    b.auxD = 0.0f;
    b.auxB = 1.0f;
    b.guard = 3;
    PlaySoundEffect(SE_SHOOT_READY);
  }
}

// auxA is the heading in degrees and carries over from one barrage to the next. It grows by 1 +
// extraTurn a frame, so the last phase turns 5 degrees each time.
void Barrage(int index, ObjectRecord& b) {
  b.auxA += 1.0f;
  b.angle = b.auxA * PI_F / 180.0f;
  const BarragePhase& phase = PhaseFor(b);
  b.auxA += static_cast<float>(phase.extraTurn);
  if (phase.dir >= 0) b.dir = phase.dir;
  if (phase.circling) {
    // At half the heading the path turns half as fast as the shots. The step is dir * 2 / 3
    // pixels, about 3.3 for a dir of 5.
    const float w = b.angle / 2.0f;
    b.x += std::cos(w) * static_cast<float>(b.dir) * 2.0f / 3.0f;
    b.y += std::sin(w) * static_cast<float>(b.dir) * 2.0f / 3.0f;
  }
  // The beat comes from age, while auxD holds back all shots before 40 and the heavy ones up to
  // 80.
  if (b.age % phase.shotEvery == 0 && b.auxD >= 40.0f) {
    const bool heavy = b.age % phase.heavyEvery == 0 && b.auxD > 80.0f;
    // Gentle: every other light shot is left out; the heavy ones, which
    // make the counters, all come.
    const bool thinned = GentleBoss() && !heavy && (b.age / phase.shotEvery) % 2 == 1;
    // With a shot every 8 frames, the light shots at ages 8 and 24 are dropped and those at 16 and
    // 32 remain.
    if (!thinned) {
      SpawnObject(ENEMY_ATTACK, 5, b.x, b.y, b.dir, BOSS, 0.0f, BossShotSpeed(), b.angle,
                  heavy ? 2.0f : 1.0f, index, b.spawnTag, 0.0f);
      PlaySoundEffect(SE_WALK_SAND);
    }
  }
  b.auxD += b.auxB;
  const float length = static_cast<float>(b.workA);
  // Slows the clock over its last 40 units, which stretches them to about 80 frames. The shrinking
  // steps add up to at most 49, enough to pass the end; with a factor of 0.97 they would stop near
  // 32 and the barrage would never finish.
  if (b.auxD > length - 40.0f && b.auxD <= length) b.auxB *= 0.98f;
  if (b.auxD > length) {
    b.action = 5;
    b.auxD = 0.0f;
    b.auxB = 1.0f;
    b.guard = 3;
  }
}

}  // namespace

void BossSmokePuff(int index) {
  const ObjectRecord& b = gs.objects[index];
  const int puffs = RandomInt(2) == 0 ? 2 : 1;
  for (int k = 0; k < puffs; ++k)
    SpawnEffect(EFFECT_SMOKE, 0, b.x, b.y, 150, BOSS, 80.0f, 30.0f, 50.0f, 70.0f, index);
}

void InitBoss(int index) {
  ObjectRecord& b = gs.objects[index];
  b.hp = 500;
  b.radius = 55;
  b.speed = 0.1f;
  b.guard = 3;
  b.action = 0;
  b.auxD = 0.0f;
  b.auxB = 1.0f;
  b.auxA = 0.0f;
  b.auxC = 0.0f;
  // The length of a barrage in units of auxD.
  b.workA = 500;
  b.workD = 5;
  b.workH = -1;
  b.frameBase = 5;
  b.sortY = b.y + 110.0f;
  b.cullMargin = 104;
  b.emote = -1;
  SpawnShadow(index);
  SpawnEffect(EFFECT_BOSS_AURA, 0, b.x, b.y, 0, BOSS, 0.0f, 0.0f, 0.0f, 0.0f, index);
}

void BossBrain(int boss) {
  ObjectRecord* p = LiveObject(boss);
  if (p == nullptr || p->type != BOSS) return;
  ObjectRecord& b = *p;
  // During a freeze or an event no action advances. A living boss only bobs, while a defeated one
  // smokes, shakes and explodes.
  if (gs.frozenFlag || gs.eventActive) {
    if (b.hp > 0) {
      Bob(b);
      b.drawX = b.x;
      b.sortY = b.y + 110.0f;
      return;
    }
    b.drawX = b.x;
    b.drawY = b.y;
    if (b.age % 10 == 0) {
      BossSmokePuff(boss);
      PlaySoundEffect(SE_AT_BOMB);
    }
    // Moves only the drawing by workD, whose sign flips every second frame, so the body trembles
    // while y and x stay put.
    b.drawX = b.x + static_cast<float>(b.workD);
    if (b.age % 2 == 0) b.workD = -b.workD;
    if (b.age % 40 == 0)
      SpawnEffect(EFFECT_MINI_EXPLOSION, 0, b.x, b.y, 0, BOSS, 60.0f, 20.0f, 0.0f, 0.0f, boss);
    if (b.age % 30 == 0 && RandomInt(3) == 0)
      SpawnEffect(EFFECT_MINI_EXPLOSION, 0, b.x, b.y, 0, BOSS, 60.0f, 20.0f, 0.0f, 0.0f, boss);
    return;
  }
  // Cleared each frame, so only a wander step that sets the velocity again keeps the boss moving.
  b.vx = b.vy = 0.0f;
  ApplyHitShake(b);
  Bob(b);
  switch (b.action) {
    case 0: HoverOrWander(boss, b); break;
    case 2: Gather(b); break;
    case 4: Barrage(boss, b); break;
    // Exhaustion. AnimateBoss opens the guard during this state, and the closing sound plays only
    // if that happened. Past 300 the boss hovers again with its guard up.
    case 5:
      b.auxD += 1.0f;
      if (b.age % 10 == 0) BossSmokePuff(boss);
      if (b.auxD > 300.0f) {
        if (b.guard == 0) PlaySoundEffect(SE_GUARD_CLOSE);
        BackToHover(b);
      }
      break;
    case 6:
      b.auxD += 1.0f;
      // The stun lasts as long as workH is above 0; this step only reads it.
      if (b.workH <= 0) BackToHover(b);
      break;
    default: break;
  }
}

const TypeDescriptor BOSS_TYPE = {.type = BOSS,
                                  .name = "BOSS",
                                  .sheet = {"./mydat/pict/キャラ/boss1.png", 18, 9, 2, 208, 208},
                                  .enemyBody = true,
                                  .init = InitBoss,
                                  .decide = BossBrain,
                                  .animate = AnimateBoss,
                                  .depthOffset = 110.0f};
