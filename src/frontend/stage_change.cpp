/*
 * Carries the player from one stage to the next across repeated calls: those below full black keep
 * the fade going, and the first at full black rebuilds the stage and turns the fade round.
 */
#include "frontend/stage_change.h"

#include "field/map_file.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "frontend/save_data.h"
#include "frontend/stage_setup.h"
#include "frontend/stage_tables.h"
#include "objects/object_pool.h"
#include "story/field_text.h"

namespace {

// "セーブ中…"
constexpr const char* SAVING_NOTICE = "\x83\x5a\x81\x5b\x83\x75\x92\x86\x81\x63";
constexpr int FADE_BLACK = 255;

void ClearGuard(int index) {
  if (index >= 0 && index < OBJECT_CAPACITY) gs.objects[index].guard = 0;
}

}  // namespace

void EnterStage(int destination) {
  if (destination < 0 || destination >= STAGE_COUNT) return;
  DrawReadableText(670, 50, SAVING_NOTICE, FieldTextColour(FIELD_TEXT_SAVING), BACKDROP_FIELD,
                   KIT_DEFAULT_FONT);
  if (gs.fadeLevel < FADE_BLACK) {
    if (gs.fadeLevel <= 0) SaveCarryOverStats();
    gs.fadeDirection = FADE_OUT;
    return;
  }
  ClearStage();
  // Set before the calls below: the save raises the unlocked stage from it, and SetUpStage builds
  // from it.
  gs.stageNumber = destination;
  WriteSaveData();
  LoadStageMap();
  SetUpStage();
  ClearGuard(gs.playerIndex);
  ClearGuard(gs.companionIndex);
  gs.fadeDirection = FADE_IN;
}
