/*
 * Decides from the current state whether Ruka stands on a shared exit without Hiyo, and if so
 * draws one line of text near her. ExitHintShown holds the whole test and DrawExitHint asks it
 * first, so the answer and the drawing cannot disagree. Neither keeps anything between frames.
 */
#include "story/exit_hint.h"

#include "frame/game_state.h"
#include "frame/kit.h"
#include "objects/entity_access.h"
#include "objects/object_type.h"
#include "story/field_text.h"

namespace {

// ヒヨと いっしょに のろう！
constexpr const char* WAIT_FOR_HIYO =
    "\x83\x71\x83\x88\x82\xc6\x20\x82\xa2\x82\xc1\x82\xb5\x82\xe5\x82\xc9\x20\x82\xcc\x82\xeb\x82"
    "\xa4\x81\x49";
// The exit variant that counts Ruka once and Hiyo once: both must stand on it.
constexpr int PARTY_EXIT = 0;
constexpr int LINE_OFFSET_X = -110, LINE_OFFSET_Y = 40;

// The comparison is strict: with radii 20 and 30, centres exactly 50 apart do not touch.
bool Touching(const ObjectRecord& a, const ObjectRecord& b) {
  const float reach = float(a.radius + b.radius);
  const float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy < reach * reach;
}

}  // namespace

bool ExitHintShown() {
  if (gs.eventActive != 0 || gs.paused != 0 || gs.fadeDirection != FADE_IDLE || gs.fadeLevel > 0)
    return false;
  const ObjectRecord* ruka = fx::StartedObjectOfType(gs.playerIndex, PLAYER);
  if (!ruka) return false;
  const ObjectRecord* hiyo = fx::StartedObjectOfType(gs.companionIndex, COMPANION);
  for (int i = 0; i <= gs.objectHighIndex && i < OBJECT_CAPACITY; ++i) {
    const ObjectRecord* exit = fx::StartedObjectOfType(i, AREA_EXIT);
    if (!exit || exit->variant != PARTY_EXIT || !Touching(*exit, *ruka)) continue;
    // The first party exit that touches Ruka settles the answer. A null Hiyo counts as absent, so
    // the line shows.
    return !(hiyo && hiyo->action == COMPANION_FOLLOWING && Touching(*exit, *hiyo));
  }
  return false;
}

void DrawExitHint() {
  if (!ExitHintShown()) return;
  // ExitHintShown has already found the player at this index, so no second check is needed.
  const ObjectRecord& ruka = gs.objects[gs.playerIndex];
  DrawReadableText(int(ruka.x) - int(gs.cameraX) + 512 + LINE_OFFSET_X,
                   int(ruka.y) - int(gs.cameraY) + 384 + LINE_OFFSET_Y, WAIT_FOR_HIYO,
                   FieldTextColour(FIELD_TEXT_HUD), BACKDROP_FIELD, KIT_DEFAULT_FONT);
}
