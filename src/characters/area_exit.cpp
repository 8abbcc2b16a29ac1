// Area exits: translucent arrows that sway along the side they point to.
#include <cmath>

#include "characters/behaviours.h"
#include "characters/object_types.h"
#include "characters/type_descriptors.h"
#include "frame/game_state.h"
#include "objects/contact.h"

namespace {

constexpr float PI = 3.14159265f;
// Value of param4 that hides the arrow. The exit still resolves its contacts.
constexpr float INVISIBLE = -2.0f;

void InitAreaExit(ObjectRecord& o) {
  o.hp = 1;
  o.drawMode = 0;
  o.frame = -1;
  o.radius = o.variant == 2 || o.variant == 3 ? 20 : 30;
  o.action = -1;
  o.sortY = o.y;
  o.cullMargin = 40;
  o.drawX = o.x;
  o.drawY = o.y;
  o.age = 0;
}

// Variants 2 and 3 show cells 0 and 1 and have the smaller radius set at start; other variants use
// their own number as the cell.
int ExitCell(const ObjectRecord& o) {
  if (o.param4 == INVISIBLE) return -1;
  if (o.variant == 2) return 0;
  if (o.variant == 3) return 1;
  return o.variant;
}

}  // namespace

void UpdateAreaExit(int index) {
  if (!IsObjectSlot(index)) return;
  ObjectRecord& o = gs.objects[index];
  if (o.type != AREA_EXIT) return;
  if (o.age == -1) {
    InitAreaExit(o);
    return;
  }
  o.tintR = o.tintG = o.tintB = 255;
  o.drawMode = 6;
  o.blendParam = 160;
  o.frame = ExitCell(o);
  // This is a step added to the drawn position, not an offset from the exit. The steps add up to
  // about 20 pixels over 16 frames and cancel over the next 16, so the arrow swings to one side
  // and back.
  const float sway = 2.0f * std::sin(float(o.age) * PI / 16.0f);
  // Directions 0 and 4 sway along y, 2 and 6 along x. Any other direction leaves rotation and
  // drawn position as they are.
  switch (o.dir) {
    case 0:
      o.rotation = PI;
      o.drawY += sway;
      break;
    case 2:
      o.rotation = PI / 2.0f;
      o.drawX += sway;
      break;
    case 4:
      o.rotation = 0.0f;
      o.drawY += sway;
      break;
    case 6:
      o.rotation = 4.712389f;
      o.drawX += sway;
      break;
    default: break;
  }
  o.sortY = o.y;
  if (++o.age > 999998) o.age = 1;
  ResolveContacts(index);
}

const TypeDescriptor AREA_EXIT_TYPE = {
    .type = AREA_EXIT,
    .name = "AREA_EXIT",
    .sheet = {"./mydat/pict/キャラ/エリア移動.pkd", 2, 2, 1, 80, 80}};
