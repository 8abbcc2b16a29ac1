// Placed props, and the types no stage or event creates.
#include "characters/behaviours.h"
#include "characters/object_types.h"
#include "frame/game_state.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"

namespace {
constexpr int INVISIBLE_PROP = 9;
}  // namespace

void UpdateProp(int index) {
  if (!IsObjectSlot(index)) return;
  ObjectRecord& o = gs.objects[index];
  if (o.type != BLOCK_PROP || o.age != -1) return;
  o.rotation = 0.0f;
  o.speed = 0.0f;
  o.hp = 1;
  o.radius = 80;
  o.drawX = o.x;
  o.drawY = o.y;
  o.drawMode = 0;
  o.frame = o.variant >= 0 && o.variant < INVISIBLE_PROP ? o.variant : -1;
  o.age = 0;
  o.action = 0;
  o.sortY = o.variant == 8 ? o.y + 48.0f : o.y;
  o.cullMargin = 72;
  SpawnEffect(EFFECT_SHADOW, 1, o.x, o.y, 0, BLOCK_PROP, 0.0f, 0.0f, 0.0f, 0.0f, index);
}

// No stage or event creates these; they stand still.
void UpdateKyu(int) {}
void UpdateKaburi(int) {}
