// Shared pieces of the contact pass, for the object core and the types'
// contact rules.
#pragma once

#include "frame/game_state.h"

// Whether attack object `attack` has struck `target` already; for variant 3
// its parent counts too. Reads the live records: the snapshot of the object
// met leaves its hit list out.
bool AttackHasStruck(int attack, int target);
bool OwnedByEnemy(const ObjectRecord& o);
// The object met, without its hit list, as it was when the contact was found.
const ObjectRecord& TakeSnapshot(int other);
// The counter pass of a reflect object or a reflected object against one other.
void CounterContact(int self, int other, const ObjectRecord& seen);
