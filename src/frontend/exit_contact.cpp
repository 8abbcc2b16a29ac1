// The area exit's contact rule: with the whole party on a stage exit the next
// stage starts; a door inside the stage moves whoever touches it.
#include "frontend/exit_contact.h"

#include "characters/footprints.h"
#include "frame/game_state.h"
#include "frame/sounds.h"
#include "frontend/stage_change.h"
#include "objects/sparks.h"
#include "objects/type_hooks.h"

namespace {

// The party members standing on an exit during this contact pass.
int exitCount = 0;

void StartExitPass(int /*self*/) { exitCount = 0; }

void ExitRule(int self, int other, const ObjectRecord& seen) {
  ObjectRecord& e = gs.objects[self];
  if (e.variant == 0 || e.variant == 2) {
    if (seen.type == PLAYER) {
      exitCount += e.variant == 2 ? 2 : 1;
      e.blendParam = 200;
    } else if (seen.type == COMPANION && seen.action == 0 && e.variant == 0) {
      exitCount += 1;
    }
    if (exitCount < 2) return;
    exitCount = 0;
    if (ValidObject(gs.playerIndex)) {
      gs.objects[gs.playerIndex].vx = gs.objects[gs.playerIndex].vy = 0.0f;
      gs.objects[gs.playerIndex].guard = 4;
    }
    if (ValidObject(gs.companionIndex)) gs.objects[gs.companionIndex].guard = 4;
    gs.inputEnabled = 0;
    EnterStage(int(e.param1));
  } else if ((e.variant == 1 || e.variant == 3) &&
             (seen.type == PLAYER || seen.type == COMPANION)) {
    PlaySoundEffect(SE_MAP_MOVE);
    ObjectRecord& o = gs.objects[other];
    o.vx = o.vy = 0.0f;
    o.x = e.param2;
    o.y = e.param3;
    if (seen.type == PLAYER) LayFootprint(other, e.x, e.y, o.dir, 1, 1);
  }
}

}  // namespace

void RegisterExitContactRule() { SetContactRule(AREA_EXIT, ExitRule, StartExitPass); }
