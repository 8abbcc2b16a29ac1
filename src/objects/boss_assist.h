// The boss fight's numbers, as they are and under the "やさしい" assist
// (counters worth more, a slower, thinner barrage, Hiyo's hearts kept
// longer), and the slow-hearts assist that holds everywhere.
#pragma once

#include "frame/game_state.h"
#include "frame/settings.h"
#include "objects/object_type.h"

constexpr int BOSS_COUNTER_DAMAGE = 10;
// 500 health in 13 counters.
constexpr int GENTLE_BOSS_COUNTER_DAMAGE = 40;
constexpr float BOSS_SHOT_SPEED = 2.0f;
constexpr float GENTLE_BOSS_SHOT_SPEED = 1.5f;
// Frames between two hearts lost while she panics, slowed.
constexpr int SLOW_PANIC_HEART_FRAMES = 140;

inline bool GentleBoss() { return playerSettings.assists.gentleBoss != 0; }

inline int BossCounterDamage() {
  return GentleBoss() ? GENTLE_BOSS_COUNTER_DAMAGE : BOSS_COUNTER_DAMAGE;
}

inline float BossShotSpeed() { return GentleBoss() ? GENTLE_BOSS_SHOT_SPEED : BOSS_SHOT_SPEED; }

// The boss is on the field and not yet beaten.
inline bool BossFightOn() {
  const int b = gs.bossIndex;
  return IsObjectSlot(b) && gs.objects[b].type == BOSS && gs.objects[b].hp > 0;
}

// Hiyo's hearts go more slowly: everywhere with the slow-hearts assist, in
// the boss fight with the gentle one.
inline bool SlowHiyoHearts() {
  return playerSettings.assists.slowHiyoHearts != 0 || (GentleBoss() && BossFightOn());
}
