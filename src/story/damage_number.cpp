// The rising damage number over a struck enemy, written in the message
// window's font.
#include <cstdio>

#include "frame/game_state.h"
#include "frame/kit.h"
#include "objects/effect_pool.h"
#include "objects/entity_access.h"
#include "story/field_text.h"
#include "story/messages.h"
#include "story/story_effects.h"

void UpdateDamageNumber(int entry) {
  EffectEntry& e = gs.effects[entry];
  // Age -1 marks a new entry: this call only places the number, at the owner if it still lives and
  // otherwise from the entry's own position.
  if (e.age == -1) {
    if (const ObjectRecord* o = fx::LiveObject(e.ownerIndex)) {
      e.x = o->x;
      e.y = o->y;
    }
    e.x += 35.0f;
    e.y += 20.0f;
    e.auxB = e.y;
    e.damage = int(e.param1);
    e.speed = 0.0f;
    e.frame = -1;
    e.age = 0;
    return;
  }
  // The step starts at -5 and grows by 0.2 a call, so the number climbs about 65 px, turns, and is
  // freed once it falls below its starting height, after some 51 calls.
  e.y = e.y - 5.0f + e.speed;
  e.speed += 0.2f;
  e.age += 1;
  if (e.y > e.auxB) {
    FreeEffect(entry);
    return;
  }
  int sx = int(e.x - gs.cameraX + 512.0f), sy = int(e.y - gs.cameraY + 384.0f);
  char shown[16];
  // Whole division drops the last digit: 125 is shown as 12.
  std::snprintf(shown, sizeof shown, "%d", e.damage / 10);
  const int text = e.variant == 2   ? FIELD_TEXT_DAMAGE_RED
                   : e.variant == 1 ? FIELD_TEXT_DAMAGE_CYAN
                                    : FIELD_TEXT_DAMAGE;
  DrawReadableText(sx, sy, shown, FieldTextColour(text), BACKDROP_FIELD,
                   MessageFont(0, e.variant == 2 ? 1 : 0));
}
