/*
 * Plugs the story into the object core at start-up: trigger contact and update, effect kinds, and
 * a defeat reaction that starts event 16 whichever boss object fell.
 */
#include "story/story_hooks.h"

#include "objects/type_hooks.h"
#include "story/event_dispatch.h"
#include "story/story_effects.h"
#include "story/trigger.h"
#include "story/trigger_contact.h"

namespace {

constexpr int BOSS_DEFEAT_EVENT = 16;

void StartBossDefeatEvent(int /*boss*/) { StartEvent(BOSS_DEFEAT_EVENT); }

}  // namespace

void RegisterStoryHooks() {
  RegisterTriggerContactRule();
  RegisterTriggerUpdate();
  RegisterStoryEffects();
  SetDefeatReaction(BOSS, StartBossDefeatEvent);
}
