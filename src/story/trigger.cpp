// Invisible trigger zones and signs: their update, reached through the
// object core's type hooks.
#include "story/trigger.h"

#include "characters/object_types.h"
#include "frame/game_state.h"
#include "objects/contact.h"
#include "objects/geometry.h"
#include "objects/type_hooks.h"
#include "story/messages.h"

namespace {
constexpr int SIGN = 3;
constexpr int SIGN_CLOSE_SLACK = 20;

void InitTrigger(ObjectRecord& o) {
  o.hp = 1;
  o.rotation = 0.0f;
  o.drawMode = 0;
  o.speed = 0.0f;
  o.frame = -1;
  o.age = 0;
  o.sortY = o.y;
  o.param3 = 0.0f;
  o.radius = int(o.param1);
  o.action = 0;
}

// An open sign closes its bubble once the player walks out of its reach.
void WatchOpenSign(ObjectRecord& o) {
  if (!IsObjectSlot(gs.playerIndex)) return;
  const ObjectRecord& p = gs.objects[gs.playerIndex];
  const float reach = float(p.radius + o.radius + SIGN_CLOSE_SLACK);
  if (Distance(o.x, o.y, p.x, p.y) <= reach) return;
  if (o.linkedEffect >= 0) CloseMessage(o.linkedEffect);
  o.action = 0;
}

}  // namespace

// No sheet: a trigger is never drawn.
const TypeDescriptor TRIGGER_TYPE = {.type = TRIGGER, .name = "TRIGGER"};

void RegisterTriggerUpdate() {
  RegisterType(TRIGGER_TYPE);
  SetTypeUpdate(TRIGGER, UpdateTrigger);
}

void UpdateTrigger(int index) {
  if (!IsObjectSlot(index)) return;
  ObjectRecord& o = gs.objects[index];
  if (o.type != TRIGGER) return;
  if (o.age == -1) InitTrigger(o);
  if (o.variant == SIGN && o.action == 1) {
    WatchOpenSign(o);
  } else {
    ResolveContacts(index);
  }
}
