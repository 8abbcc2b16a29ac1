// Placed props, and the types no stage or event creates.
#include "characters/behaviours.h"
#include "characters/object_types.h"
#include "characters/type_descriptors.h"
#include "frame/game_state.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"

namespace {
// The first variant without a cell: BLOCK_PROP_TYPE's sheet has nine, for variants 0 to 8.
constexpr int INVISIBLE_PROP = 9;
}  // namespace

void UpdateProp(int index) {
  if (!IsObjectSlot(index)) return;
  ObjectRecord& o = gs.objects[index];
  // The prop is set up once and then left alone, as age becomes 0 below and nothing here advances
  // it.
  if (o.type != BLOCK_PROP || o.age != -1) return;
  o.rotation = 0.0f;
  o.speed = 0.0f;
  o.hp = 1;
  o.radius = 80;
  o.drawX = o.x;
  o.drawY = o.y;
  o.drawMode = 0;
  // Variants below 0 or from 9 up get frame -1 but keep the radius of 80, so they still have a
  // size without a cell.
  o.frame = o.variant >= 0 && o.variant < INVISIBLE_PROP ? o.variant : -1;
  o.age = 0;
  o.action = 0;
  // Variant 8 sorts 48 pixels lower than its position; the others sort at y itself.
  o.sortY = o.variant == 8 ? o.y + 48.0f : o.y;
  o.cullMargin = 72;
  SpawnEffect(EFFECT_SHADOW, 1, o.x, o.y, 0, BLOCK_PROP, 0.0f, 0.0f, 0.0f, 0.0f, index);
}

// No stage or event creates these; they stand still.
void UpdateKyu(int) {}
void UpdateKaburi(int) {}

const TypeDescriptor SMALL_PROP_TYPE = {
    .type = SMALL_PROP,
    .name = "SMALL_PROP",
    .sheet = {"./mydat/pict/エフェクト/小物.pkd", 14, 14, 1, 144, 144}};
const TypeDescriptor BLOCK_PROP_TYPE = {
    .type = BLOCK_PROP,
    .name = "BLOCK_PROP",
    .sheet = {"./mydat/pict/エフェクト/矩形置物.pkd", 9, 9, 1, 160, 160}};
// The first sheet number is the product of the next two, here 16 = 8 * 2, as in the other
// descriptors; change them together.
const TypeDescriptor KYU_TYPE = {.type = KYU,
                                 .name = "KYU",
                                 .sheet = {"./mydat/pict/キャラ/kyu-.pkd", 16, 8, 2, 112, 112},
                                 .shadowScale = 1.2f};
const TypeDescriptor BIG_BLOCK_TYPE = {
    .type = BIG_BLOCK,
    .name = "BIG_BLOCK",
    .sheet = {"./mydat/pict/エフェクト/BigRectangle.png", 2, 2, 1, 640, 480}};
const TypeDescriptor KABURI_TYPE = {.type = KABURI,
                                    .name = "KABURI",
                                    .sheet = {"./mydat/pict/キャラ/kaburi.png", 15, 5, 3, 96, 96},
                                    .shadowScale = 0.9f};
