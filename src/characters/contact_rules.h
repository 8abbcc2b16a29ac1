// The contact rules of the characters' types, reached by the object core
// through its table of type hooks.
#pragma once

#include "objects/object_record.h"

// The rule of an ordinary enemy while it lives: drift from other bodies,
// blows of the player's side, the tornado's pull. Named by their descriptors.
void EnemyContactRule(int self, int other, const ObjectRecord& seen);

void RegisterCharacterContactRules();
