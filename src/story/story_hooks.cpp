#include "story/story_hooks.h"

#include "story/story_effects.h"
#include "story/trigger_contact.h"

void RegisterStoryHooks() {
  RegisterTriggerContactRule();
  RegisterStoryEffects();
}
