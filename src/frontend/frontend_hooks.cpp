/*
 * Registers frontend functions with other modules, which can then call them without including
 * frontend headers.
 */
#include "frontend/frontend_hooks.h"

#include "frontend/event_pause.h"
#include "frontend/exit_contact.h"
#include "frontend/stage_setup.h"
#include "story/event_steps.h"

void RegisterFrontendHooks() {
  RegisterExitContactRule();
  SetStageLoader(StartStage);
  SetEventSkipper(SkipEventIntoFadeIn);
}
