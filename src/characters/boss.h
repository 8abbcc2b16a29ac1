// The boss.
#pragma once

// Its behaviour: the enemy decision step while it lives, and the event branch.
void BossBrain(int boss);
void AnimateBoss(int boss);
void DrawBossHealthBar(int boss);
// The enemy frame's death step for the boss: the defeat event and the smoke.
void BossDeathStep(int boss);
// The boss's own values, on its first update.
void InitBoss(int boss);
// The large smoke puff of the exhausted or defeated boss (a second one at
// one chance in three).
void BossSmokePuff(int boss);
