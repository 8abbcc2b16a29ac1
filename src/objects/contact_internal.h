// Shared pieces of the contact pass (not for use outside the object core).
#pragma once

#include "frame/game_state.h"

// Whether an attack has struck `target` already; for variant 3 its parent
// counts too.
bool AttackHasStruck(const ObjectRecord& attack, int target);
bool OwnedByEnemy(const ObjectRecord& o);
bool IsEnemyBody(int type);  // 3..9 or 23
// The counter pass of a reflect object or a reflected object against one other.
void CounterContact(int self, int other, const ObjectRecord& seen);
