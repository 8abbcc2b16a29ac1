// The story's entries in the object core's tables: the trigger's contact
// rule and the effect kinds that read the story (windows, HUD, markers).
#pragma once

void RegisterStoryHooks();
