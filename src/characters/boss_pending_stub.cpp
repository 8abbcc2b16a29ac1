#include "characters/boss.h"

// Stubs until the boss lands.
void BossBrain(int) {}
void AnimateBoss(int) {}
void DrawBossHealthBar(int) {}
