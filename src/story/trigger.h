// Invisible trigger zones and signs.
#pragma once

void UpdateTrigger(int index);
// Puts UpdateTrigger in the object core's type hooks.
void RegisterTriggerUpdate();
