// The trigger's contact rule: the player stepping on a zone starts its event
// or its wave, or reads its sign.
#include "story/trigger_contact.h"

#include "frame/game_state.h"
#include "objects/object_pool.h"
#include "objects/type_hooks.h"
#include "story/event_dispatch.h"
#include "story/event_helpers.h"
#include "story/signs.h"

namespace {

void TriggerRule(int self, int /*other*/, const ObjectRecord& seen) {
  if (seen.type != PLAYER) return;
  const ObjectRecord& t = gs.objects[self];
  int number = int(t.param2);
  switch (t.variant) {
    case 0:
      StartEvent(number);
      ResetObject(self);
      break;
    case 1:
      SpawnWave(number);
      ResetObject(self);
      break;
    case 3: ReadSign(self, number); break;
    default: break;
  }
}

}  // namespace

void RegisterTriggerContactRule() { SetContactRule(TRIGGER, TriggerRule); }
