// Helpers of the enemy behaviours that other behaviours use.
#pragma once

// true when target is not -1 and the centres are closer than target.radius + range.
bool WithinReach(int target, int enemy, float range);
void EnemyRecover(int enemy);
void WindUpFlash(int enemy, int phase);
// The drop roll of a defeated enemy.
void DropItem(float x, float y);

// The per-type animation of an enemy body (types 3..8); run every frame
// after its update, and by the event-mode update.
void AnimateEnemy(int enemy);
// The armour plate flying back onto a re-arming suit (type 27).
void UpdateShield(int object);
