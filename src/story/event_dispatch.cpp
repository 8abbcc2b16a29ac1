/*
 * Runs the active scripted event once per call and then moves the shared event clock on.
 * StartEvent only writes the id, step and active flag into gs; DispatchEvent picks the handler
 * from them on its next call. Handlers return nothing: they move or clear the same fields
 * themselves.
 */
#include "story/event_dispatch.h"

#include <cstdint>

#include "characters/companion.h"
#include "characters/object_types.h"
#include "field/scene.h"
#include "frame/game_state.h"
#include "story/event_helpers.h"
#include "story/event_scripts.h"
#include "story/event_steps.h"

namespace {

constexpr int ANT_SWARM = 100;
constexpr float SWARM_X = 12520.0f, SWARM_Y = 1000.0f;
constexpr int SWARM_RADIUS = 200;

// The companion bursts toward a point just below herself; the event ends at once.
void RunCompanionBurst() {
  const int c = CompanionActor();
  if (ActorExists(c)) HitCompanion(c, ActorX(c), ActorY(c) + 10.0f);
  ClearEventState();
}

void RunHandler(int id) {
  switch (id) {
    case 0: RunPrologue(); break;
    case 1: RunFirstStoryScene(); break;
    case 2:
    case 18: RunCompanionRemark(); break;
    case 3: RunWakingScene(); break;
    case 6: RunCompanionBurst(); break;
    case 14: ScatterSpawn(ANT_SWARM, SWARM_X, SWARM_Y, SWARM_RADIUS, ANT, 0, 0); break;
    case 15: RunBossIntroduction(); break;
    case 16: RunBossEnding(); break;
    case 17: RunDimmedNarration(); break;
    case 19: RunChoiceNarration(); break;
    case 28: RunFinalWait(); break;
    default: break;  // 4, 5 and unknown events: no step runs
  }
}

}  // namespace

void DispatchEvent() {
  if (gs.eventActive == 1) {
    RunHandler(gs.eventId);
    PanCamera();
  }
  // The clock runs even with no event active. Because it ticks after the handler, a Wait(40) set
  // now is first met 40 calls later.
  if (gs.eventTimer >= 0 && gs.eventTimer < INT32_MAX) ++gs.eventTimer;
}

void StartEvent(int id) {
  gs.eventId = id;
  // Timer and wait are not reset here.
  gs.eventStep = 0;
  gs.eventActive = 1;
}
