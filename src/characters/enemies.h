// Helpers of the enemy behaviours that other behaviours use.
#pragma once

// true when target is not -1 and the centres are closer than target.radius + range.
bool WithinReach(int target, int enemy, float range);
// The recovery step (action 1) of the ant, the shooter and the charger.
void EnemyRecover(int enemy);
// phase 0: red additive overlay; phase 1: plain look.
void WindUpFlash(int enemy, int phase);
// The drop roll of a defeated enemy of type ownerType at (x, y).
void DropItem(float x, float y, int ownerType);
// The per-type animation of an enemy body (types 3..9, the boss through
// AnimateBoss); run every frame after its update, and by the event-mode update.
void AnimateEnemy(int enemy);
// The armour plate flying back onto a re-arming suit (type 27); called by UpdateBlast.
void UpdateShield(int object);
