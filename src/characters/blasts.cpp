// Explosions of defeated enemies and the debris of broken walls; the
// shield plate is the enemies' own.
#include "characters/behaviours.h"
#include "characters/enemies.h"
#include "characters/object_types.h"
#include "characters/type_descriptors.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "objects/object_pool.h"

namespace {

constexpr int EXPLOSION_FRAMES = 56;
constexpr int DEBRIS_FRAMES = 200;
constexpr float WEAKEST_BOUNCE = -13.0f;

float RandomFraction() { return float(RandomInt(10000)) / 10000.0f; }

void UpdateExplosion(int index) {
  ObjectRecord& o = gs.objects[index];
  if (o.age == -1) {
    // param1 holds the size in tenths: 15 gives a scale of 1.5.
    o.scale = o.param1 / 10.0f;
    o.drawMode = 4;
    o.tintR = o.tintG = o.tintB = 255;
    o.blendParam = 180;
    o.frame = 0;
    o.cullMargin = 96;
    o.y -= o.scale * 50.0f;
    o.drawX = o.x;
    o.drawY = o.y;
    // y has already been raised here, so the sort line ends up 37 * scale below the spawn point.
    // At scale 1 a spawn y of 400 gives y 350 and sortY 437.
    o.sortY = o.y + o.scale * 87.0f;
    o.age = 0;
    return;
  }
  if (o.age >= 2 && o.age <= 7) {
    o.drawMode = 0;
    o.frame = 1;
  } else if (o.age >= 8) {
    // Six frames a cell: ages 8 to 13 show cell 2, and age 55 shows 2 + 47 / 6 = 9, the last of
    // the ten cells. A longer EXPLOSION_FRAMES would run past the sheet.
    o.frame = 2 + (o.age - 8) / 6;
  }
  if (++o.age >= EXPLOSION_FRAMES) ResetObject(index);
}

void InitDebris(ObjectRecord& o) {
  o.drawMode = 6;
  o.tintR = o.tintG = o.tintB = 255;
  o.blendParam = 255;
  // Each variant starts two cells after the one before, in a sheet of four.
  o.frame = RandomInt(1) + 2 * o.variant;
  o.scale = 0.5f - RandomFraction() * 0.2f;
  o.cullMargin = 64;
  o.y += 40.0f;
  // auxB keeps the floor height and auxA the upward speed of the next bounce. UpdateDebris needs
  // both.
  o.auxB = o.y;
  o.auxA = -30.0f - RandomFraction() * 40.0f;
  o.vx = 4.0f + RandomFraction() * 4.0f;
  if (o.dir == 1) o.vx = -o.vx;
  o.vy = o.auxA;
  o.speed = 13.0f;
  o.drawX = o.x;
  o.drawY = o.y;
  o.sortY = o.y + 1024.0f;
  o.age = 0;
}

void UpdateDebris(int index) {
  ObjectRecord& o = gs.objects[index];
  if (o.age == -1) {
    InitDebris(o);
    return;
  }
  o.x += o.vx;
  // speed is a constant fall of 13 while vy shrinks by a fifth each frame. From a vy of -50 the
  // steps are -37, -27, -19 and so on, and the piece starts to sink on the eighth.
  o.y += o.vy + o.speed;
  o.drawX = o.x;
  o.drawY = o.y;
  o.sortY = o.y + 1024.0f;
  o.vx *= 0.95f;
  o.vy *= 0.8f;
  // Each landing keeps two thirds of the bounce: -60 becomes -40, -26.7, -17.8 and then -11.9,
  // which is weaker than -13 and ends the piece on its fourth landing.
  if (o.y > o.auxB) {
    o.auxA = 2.0f * o.auxA / 3.0f;
    o.vy = o.auxA;
    // The increment at the end then passes the limit, so the slot is freed in this same update.
    if (o.auxA > WEAKEST_BOUNCE) o.age = DEBRIS_FRAMES;
  }
  // Flickers by switching the draw mode on every other frame.
  o.drawMode = o.age % 2 == 0 ? -1 : 6;
  if (++o.age >= DEBRIS_FRAMES) ResetObject(index);
}

}  // namespace

// The slot is checked here because the explosion and debris updates index the pool directly.
void UpdateBlast(int index) {
  if (!IsObjectSlot(index)) return;
  switch (gs.objects[index].type) {
    case EXPLOSION: UpdateExplosion(index); break;
    case ROCK_DEBRIS: UpdateDebris(index); break;
    case SHIELD: UpdateShield(index); break;
    default: break;
  }
}

const TypeDescriptor EXPLOSION_TYPE = {
    .type = EXPLOSION,
    .name = "EXPLOSION",
    .sheet = {"./mydat/pict/キャラ/bakuha.png", 10, 10, 1, 192, 192}};
const TypeDescriptor ROCK_DEBRIS_TYPE = {
    .type = ROCK_DEBRIS,
    .name = "ROCK_DEBRIS",
    .sheet = {"./mydat/pict/エフェクト/CHARA_BROKEN_ROCK.bmp", 4, 4, 1, 128, 128}};
