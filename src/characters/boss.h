// The boss.
#pragma once

void BossBrain(int boss);
void AnimateBoss(int boss);
void DrawBossHealthBar(int boss);
