// The mushroom (type 23): stands still and puffs a gas cloud about every
// 100 frames while its target is in reach; breaks up when destroyed.
#include "characters/behaviours.h"
#include "characters/enemies_common.h"
#include "characters/object_types.h"
#include "characters/type_descriptors.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "objects/contact.h"
#include "objects/object_pool.h"

namespace {

constexpr int AGE_WRAP = 99999999;
constexpr int CHARGE_FRAMES = 70;
constexpr int PUFF_FRAMES = 19;
constexpr int AFTER_FRAMES = 10;
constexpr int BREAK_FRAMES = 60;

void InitMushroom(int index, ObjectRecord& m) {
  m.rotation = 0.0f;
  m.scale = 1.0f;
  m.drawMode = 0;
  m.tintR = m.tintG = m.tintB = 255;
  m.blendParam = 255;
  m.drawX = m.x;
  m.drawY = m.y;
  m.radius = 30;
  m.hpMax = m.hp = 20;
  m.frame = 0;
  m.cullMargin = 48;
  m.sortY = m.y + 32.0f;
  m.workG = 0;
  m.workF = 0;
  m.auxD = 0.0f;
  m.workE = 0;
  m.workH = 20;  // it shakes for its first 20 frames
  m.workD = 5;
  m.workC = 0;
  m.action = 0;
  // param1 is the reach, cut to a whole number; the distance to the target is compared with gaugeC
  // before a puff starts.
  m.gaugeC = m.gaugeD = static_cast<int>(m.param1);
  m.auxInt10 = 3;
  SpawnShadow(index);
  m.age = 0;
}

void DrawHealthBar(const ObjectRecord& m) {
  // Guards the division by hpMax below.
  if (m.hpMax <= 0) return;
  const int sx = static_cast<int>(m.x - gs.cameraX + 512.0f + 25.0f);
  const int sy = static_cast<int>(m.y - gs.cameraY + 384.0f + 15.0f);
  DrawRect(sx - 2, sy - 2, sx + 42, sy + 7, MakeColor(50, 50, 50), 1);
  // The full bar is 40 pixels wide: hp 10 of 20 fills 20. Multiplying before dividing keeps the
  // integer quotient from falling to 0.
  DrawRect(sx, sy, sx + m.hp * 40 / m.hpMax, sy + 5, MakeColor(255, 0, 0), 1);
}

void ReleaseGas(int index, const ObjectRecord& m) {
  PlaySoundEffect(SE_GAS_MAKE);
  SpawnObject(GAS_CLOUD, 0, m.x, m.y, 0, MUSHROOM, -1.0f, -1.0f, -1.0f, -1.0f, index, -1, 0.0f);
}

// Reads workG after the pass has counted it up, so action 2 shows cell 1 for counts 1 to 10 and
// cell 2 for 11 to 20, and action 4 shows cell 3 for 1 to 6, then cell 1 to its end.
int Cell(const ObjectRecord& m) {
  switch (m.action) {
    case 2: return m.workG <= 10 ? 1 : 2;
    case 4: return m.workG < 7 ? 3 : 1;
    default: return 0;
  }
}

// Runs once per pass while hp is 0 or less, with workF as its own counter. Counts 1 to 59 step
// through cells 4 to 15, five counts to a cell except the first, and count 60 frees the slot. The
// sound can start only on the first pass.
void BreakUp(int index, ObjectRecord& m) {
  m.drawMode = 0;
  if (m.workF == 0 && !SoundEffectPlaying(SE_MASH_BREAK)) PlaySoundEffect(SE_MASH_BREAK);
  m.workF += 1;
  if (m.workF < BREAK_FRAMES)
    m.frame = (m.workF / 5) % 12 + 4;
  else
    ResetObject(index);
}

}  // namespace

void UpdateMushroom(int object) {
  ObjectRecord* p = LiveObject(object);
  if (p == nullptr || p->type != MUSHROOM) return;
  ObjectRecord& m = *p;
  if (m.age == -1) {
    InitMushroom(object, m);
    return;
  }
  if (m.hp <= 0) {
    BreakUp(object, m);
    return;
  }
  DrawHealthBar(m);
  m.prevX = m.x;
  m.prevY = m.y;
  m.x += m.vx;
  m.y += m.vy;
  ApplyHitShake(m);
  // workG counts the frames of the current action and restarts at each change, so one pass makes
  // at most one change. With a target in reach the cycle is 70 frames waiting, 20 in action 2 and
  // 10 in action 4. The wait also counts while the target is out of reach, so a late arrival can
  // set off a puff at once.
  if (m.action == 0) {
    const int target = Companion() != nullptr ? gs.companionIndex : gs.playerIndex;
    if (DistanceBetween(object, target) < static_cast<float>(m.gaugeC) &&
        m.workG >= CHARGE_FRAMES) {
      m.action = 2;
      m.workG = 0;
    }
  }
  if (m.action == 2 && m.workG > PUFF_FRAMES) {
    m.action = 4;
    m.workG = 0;
    ReleaseGas(object, m);
  }
  if (m.action == 4 && m.workG >= AFTER_FRAMES) {
    m.action = 0;
    m.workG = 0;
  }
  m.workG += 1;
  ResolveContacts(object);
  // m refers to the slot itself; if contacts left another type or a freed record there, age and
  // frame must not be written over it.
  if (m.type != MUSHROOM) return;
  m.age = m.age >= AGE_WRAP ? 0 : m.age + 1;
  m.frame = Cell(m);
}

const TypeDescriptor MUSHROOM_TYPE = {.type = MUSHROOM,
                                      .name = "MUSHROOM",
                                      .sheet = {"./mydat/pict/キャラ/mash.png", 16, 4, 4, 96, 96},
                                      .shadowScale = 1.3f};
