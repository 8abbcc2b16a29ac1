// Items dropped by defeated enemies: a hop, a faint start, a glowing
// collectable stretch, a blinking end.
#include <cmath>

#include "characters/behaviours.h"
#include "characters/object_types.h"
#include "characters/type_descriptors.h"
#include "frame/game_state.h"
#include "objects/object_pool.h"

namespace {

constexpr float PI = 3.14159265f;
constexpr int HOP_START = 4;
constexpr int COLLECTABLE_FROM = 40;
constexpr int BLINK_FROM = 1500;
constexpr int GONE_AT = 2000;

// The caller returns right after this set-up, so frame stays -1 for one pass and the variant's
// cell is set from the next.
void InitItem(ObjectRecord& o) {
  o.scale = 1.0f;
  o.drawMode = 6;
  o.tintR = o.tintG = o.tintB = 155;
  o.speed = 0.0f;
  o.blendParam = 180;
  o.frame = -1;
  o.radius = 10;
  o.hp = 1;
  o.sortY = o.y + 16.0f;
  o.action = 0;
  o.cullMargin = 16;
  o.drawX = o.x;
  o.drawY = o.y;
  o.age = 0;
}

// The hop sets a fixed lift of 10 per frame against a growing speed. Ages 1 to 3 raise drawY by
// 30; from age 4 speed gains 2 per frame, so the peak is 50 above y at ages 7 and 8, and at age 15
// the clamp puts the item back on y. Speed goes on growing, so the clamp is what keeps it there.
void DroppedItemStep(ObjectRecord& o) {
  if (o.age >= HOP_START) o.speed += 2.0f;
  o.drawY = o.drawY - 10.0f + o.speed;
  if (o.drawY > o.y) o.drawY = o.y;
  o.drawX = o.x;
  if (o.age < COLLECTABLE_FROM) {
    o.drawMode = 6;
    o.blendParam = 100;
  } else if (o.age < BLINK_FROM) {
    // Stays 1 through the blink too, as the later stages leave it alone.
    o.action = 1;
    o.drawMode = 2;
    o.blendParam = 255;
    o.tintR = o.tintG = 255;
    o.tintB = int((std::sin(float(o.age) * PI / 20.0f) + 1.0f) * 100.0f + 100.0f);
  } else if (o.age < GONE_AT) {
    o.drawMode = 6;
    o.tintR = o.tintG = o.tintB = 250;
    o.blendParam = int((std::sin(float(o.age) * PI / 10.0f) + 1.0f) * 100.0f + 70.0f);
  } else {
    o.hp = 0;
  }
}

}  // namespace

void UpdateJunkOrItem(int index) {
  if (!IsObjectSlot(index)) return;
  ObjectRecord& o = gs.objects[index];
  if (o.type != ITEM) return;  // junk (type 21) is never placed
  if (o.age == -1) {
    InitItem(o);
    return;
  }
  ++o.age;
  // A nonzero param1 skips both the hop and the timed end, so such an item stays until something
  // else brings hp to 0.
  if (o.param1 == 0.0f) DroppedItemStep(o);
  if (o.hp > 0) {
    o.frame = o.variant;
  } else {
    ResetObject(index);
  }
}

const TypeDescriptor ITEM_TYPE = {
    .type = ITEM,
    .name = "ITEM",
    .sheet = {"./mydat/pict/エフェクト/ItemWeapon.png", 7, 7, 1, 32, 32}};
const TypeDescriptor JUNK_TYPE = {
    .type = JUNK, .name = "JUNK", .sheet = {"./mydat/pict/キャラ/jannku.bmp", 1, 1, 1, 64, 64}};
