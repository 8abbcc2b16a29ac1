// The reflect field (type 18): the inert variant made with the player, the
// field that counters for its first frames, and its two flashes.
#include "characters/abilities.h"
#include "characters/behaviours.h"
#include "characters/object_types.h"
#include "characters/type_descriptors.h"
#include "field/map_collision.h"
#include "frame/sounds.h"
#include "objects/contact.h"
#include "objects/entity_access.h"
#include "objects/motion.h"
#include "objects/object_pool.h"

namespace {

constexpr int FIELD_ACTIVE_FRAMES = 10;
constexpr int FIELD_LAST_AGE = 25;
constexpr int FLASH_END_AGE = 20;
constexpr int AGE_WRAP = 900000;

// The position comes from the owner when there is one, else the spawn position stays. Only variant
// 1 is given a radius here; variant 2 sits 32 pixels further along y.
void InitField(ObjectRecord& f, const ObjectRecord* owner) {
  f.scale = 1.0f;
  f.frameBase = 0;
  f.rotation = 0.0f;
  f.drawMode = 0;
  f.vx = f.vy = f.speed = 0.0f;
  f.age = 0;
  f.knockPower = 0.5f;
  f.drawX = f.x;
  f.drawY = f.y;
  f.frame = -1;
  f.blendParam = 255;
  f.cullMargin = 96;
  f.sortY = f.y + 600.0f;
  if (owner) {
    f.x = owner->x;
    f.y = owner->y + (f.variant == 2 ? 32.0f : 0.0f);
  }
  if (f.variant == 1) f.radius = REFLECT_FIELD_RADIUS;
}

// Returns false when the field has been removed.
bool UpdateCounterField(int object, ObjectRecord* owner) {
  ObjectRecord& f = gs.objects[object];
  // The size grows slightly with param1: 0 gives a scale of 1.33, 100 gives about 1.43.
  f.scale = (f.param1 * 0.0604839f + 80.0f) / 60.0f;
  // The field counters only while it is active; once its radius is gone a
  // contact pass could still find objects whose own radius reaches it.
  if (f.age < FIELD_ACTIVE_FRAMES) ResolveContacts(object);
  CollideWithMap(object);
  f.drawMode = 6;
  f.tintR = f.tintG = 180;
  f.tintB = 255;
  f.blendParam = 30;
  f.frame = 4;
  // From age 10 the field is unseen and has no radius, but the record lives on through age 25. The
  // owner's auxFlag6 therefore stays untouched until the update at age 26, when the field goes.
  if (f.age >= FIELD_ACTIVE_FRAMES) {
    f.radius = -1;
    f.frame = -1;
  }
  if (f.age > FIELD_LAST_AGE) {
    if (owner) owner->auxFlag6 = 0;
    ResetObject(object);
    // False makes the caller return at once, so it does not advance the age of a record that was
    // just reset.
    return false;
  }
  return true;
}

// Follows the owner each frame, taking its flip too; without a live owner the flash stays where it
// was. Returns false once it has removed itself.
bool UpdateFlash(int object, const ObjectRecord* owner) {
  ObjectRecord& f = gs.objects[object];
  if (owner) {
    f.x = owner->x;
    f.y = owner->y + 32.0f;
    f.flip = owner->flip;
  }
  f.drawX = f.x;
  f.drawY = f.y;
  f.sortY = f.y + 600.0f;
  if (f.age == 5) PlaySoundEffect(SE_OFFSET_ZERO_MAKE);
  // Nothing shows through age 9, so the sound at age 5 comes before the picture. Cell 1 covers
  // ages 10 to 13, cell 2 ages 14 to 16, and cell 3 the rest until removal at age 20.
  f.frame = f.age <= 9 ? -1 : f.age <= 13 ? 1 : f.age <= 16 ? 2 : 3;
  // The flash has two looks: param3 of 1 selects a tinted, slightly larger one, and other values
  // the plain one.
  if (f.param3 == 1.0f) {
    f.drawMode = 4;
    f.tintR = 255;
    f.tintG = 150;
    f.tintB = 100;
    f.blendParam = 100;
    f.scale = 1.1f;
  } else {
    f.drawMode = 0;
    f.scale = 1.0f;
  }
  if (f.age >= FLASH_END_AGE) {
    ResetObject(object);
    return false;
  }
  return true;
}

}  // namespace

// The update that initialises a field does nothing else, so the variant steps first run at age 0.
void UpdateOffsetField(int object) {
  ObjectRecord* fp = fx::ObjectOfType(object, OFFSET_FIELD);
  if (!fp) return;
  ObjectRecord& f = *fp;
  ObjectRecord* owner = fx::LiveObject(f.ownerIndex);
  if (f.age == -1) {
    InitField(f, owner);
    return;
  }
  if (f.variant == 1 && !UpdateCounterField(object, owner)) return;
  if (f.variant == 2 && !UpdateFlash(object, owner)) return;
  // The inert variant is hidden and its age restarted while the game is frozen or an event runs;
  // the increment below then leaves it at 1.
  if (f.variant == 0 && (gs.frozenFlag == 1 || gs.eventActive == 1)) {
    f.frame = -1;
    f.age = 0;
  }
  f.age = f.age + 1 >= AGE_WRAP ? 0 : f.age + 1;
}

const TypeDescriptor OFFSET_FIELD_TYPE = {
    .type = OFFSET_FIELD,
    .name = "OFFSET_FIELD",
    .sheet = {"./mydat/pict/エフェクト/offsetEff.pkd", 6, 6, 1, 192, 192}};
