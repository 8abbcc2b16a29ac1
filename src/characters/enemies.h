// Helpers of the enemy behaviours that other behaviours use.
#pragma once

// true when target is not -1 and the centres are closer than target.radius + range.
bool WithinReach(int target, int enemy, float range);
void EnemyRecover(int enemy);
void WindUpFlash(int enemy, int phase);
// The drop roll of a defeated enemy.
void DropItem(float x, float y);
