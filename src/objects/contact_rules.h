// The contact rule of the object whose update runs, by its type.
#pragma once

#include "frame/game_state.h"

// self touches object `other`; `seen` is other as it was when the contact was found.
void ApplyTypeRule(int self, int other, const ObjectRecord& seen);
// The exit counter lives for one contact pass.
void ResetExitCount();
