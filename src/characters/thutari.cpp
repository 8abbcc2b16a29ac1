// The story NPC: stands, walks in events and takes the poses they set.
#include "characters/behaviours.h"
#include "characters/object_types.h"
#include "characters/signs.h"
#include "characters/type_descriptors.h"
#include "frame/game_state.h"
#include "frame/sounds.h"
#include "objects/contact.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/motion.h"

namespace {

// The highest age reached; the next step gives 0 and not -1, so the set-up does not run again.
constexpr int AGE_RESTART = 9998;

// b is the first cell of the variant, so facing 4 gives cell 2 for variant 0 and 20 for variant 1.
// Facings 2 and 1 are drawn flipped: facing 2 shares the cell of 6, and facing 1 shares that of 7
// except in variant 1, which has its own.
void StandingCell(ObjectRecord& o, int b) {
  switch (o.dir) {
    case 0: o.frame = b; break;
    case 6: o.frame = b + 1; break;
    case 2:
      o.frame = b + 1;
      o.flip = 1;
      break;
    case 4: o.frame = b + 2; break;
    case 7: o.frame = b + 13; break;
    case 1:
      o.frame = b + (o.variant == 1 ? 14 : 13);
      o.flip = 1;
      break;
    default: break;  // 3 and 5 keep the previous cell
  }
}

void WalkingCell(int index, int b) {
  ObjectRecord& o = gs.objects[index];
  // Turning comes first because the cell below depends on dir. Outside events the facing is left
  // as it is.
  if (gs.eventActive == 1) FaceTowardPoint(index, o.targetX, o.targetY);
  if (o.walkAnimate != 1) return;
  if (o.dir == 6 || o.dir == 2) o.workK = 3;
  if (o.dir == 2) o.flip = 1;
  int cycle = 6, soundA = 5, soundB = 8;
  if (o.variant == 1) {
    if (o.dir == 4) o.workK = 6;
    cycle = 3, soundA = 3, soundB = 6;
  }
  // A cell lasts 8 frames. Variant 0 facing 6 runs through cells 3 to 8 in 48 frames and sounds a
  // step at 5 and 8; variant 1 facing 6 runs through 21 to 23 in 24 frames and sounds at 21.
  o.frame = b + o.workK + (o.age / 8) % cycle;
  // The test on age limits the sound to the first of a cell's 8 frames.
  if (o.age % 8 == 0 && (o.frame == b + soundA || o.frame == b + soundB))
    PlaySoundEffect(SE_WALK_VUSH);
}

// No pose has the code -1, so from the next pass the standing or walking cell shows through again.
void EndPose(ObjectRecord& o) { o.emote = -1; }

// Timing relies on SetEmote restarting age at 0. Pose 1 loops cells 9 to 11, while pose 3 plays
// them once and holds 11 from age 30. Poses 2 and 5 end by themselves; the others last until the
// emote is changed.
void PoseCellVariant0(ObjectRecord& o) {
  const int t = o.age;
  switch (o.emote) {
    case 0: o.frame = -1; break;
    case 1: o.frame = 9 + (t / 10) % 3; break;
    case 2:
      o.frame = 12;
      if (t > 7) EndPose(o);
      break;
    case 3: o.frame = t >= 30 ? 11 : 9 + (t / 10) % 3; break;
    case 4: o.frame = t <= 10 ? 14 : 15 + (t / 7) % 2; break;
    case 5:
      if (t <= 10)
        o.frame = 14;
      else if (t <= 20)
        o.frame = 12;
      else
        EndPose(o);
      break;
    case 6: o.frame = 17; break;
    default: break;
  }
}

void PoseCellVariant1(ObjectRecord& o) {
  const int t = o.age;
  switch (o.emote) {
    case 0: o.frame = -1; break;
    case 1: o.frame = 27; break;
    case 2: o.frame = 27 + (t / 10) % 4; break;
    case 3:
      // Age 1 comes up once in a run of the pose, so the sound is not repeated on later frames.
      if (t == 1) PlaySoundEffect(SE_MANTO1);
      if (t <= 10)
        o.frame = 36;
      else if (t <= 23)
        o.frame = 37;
      else if (t <= 36)
        o.frame = 38;
      else if (t <= 46)
        o.frame = 39;
      else
        o.emote = 4;
      break;
    case 4: o.frame = 39; break;
    case 5:
      if (t == 1) PlaySoundEffect(SE_MANTO1);
      if (t <= 8)
        o.frame = 36;
      else if (t <= 20)
        o.frame = 33;
      else if (t <= 30)
        o.frame = 32;
      else
        EndPose(o);
      break;
    default: break;
  }
}

}  // namespace

// The standing or walking cell is chosen first and a pose then overwrites it, so the order
// matters. A pose replaces the cell but keeps the flip that came from the facing.
void AnimateThutari(int index) {
  if (!IsObjectSlot(index)) return;
  ObjectRecord& o = gs.objects[index];
  const int b = o.frameBase;
  o.sortY = o.y + (o.variant == 1 ? 32.0f : 29.0f);
  o.flip = 0;
  if (o.vx == 0.0f && o.vy == 0.0f) {
    StandingCell(o, b);
  } else {
    WalkingCell(index, b);
  }
  if (o.variant == 1) {
    PoseCellVariant1(o);
  } else {
    PoseCellVariant0(o);
  }
}

void UpdateThutari(int index) {
  if (!IsObjectSlot(index)) return;
  ObjectRecord& o = gs.objects[index];
  if (o.type != THUTARI) return;
  if (o.age == -1) {
    o.rotation = 0.0f;
    o.drawMode = 0;
    o.speed = 0.0f;
    o.frame = -1;
    o.flip = 0;
    o.drawX = o.x;
    o.drawY = o.y;
    o.age = 0;
    o.radius = 20;
    o.hp = 1;
    o.sortY = o.y;
    // Must be set before AnimateThutari, which counts its cells from it: variant 1 starts at cell
    // 18.
    o.frameBase = o.variant == 1 ? 18 : 0;
    AnimateThutari(index);
    // Contacts are resolved here in the set-up pass only; later passes of this update just
    // animate.
    ResolveContacts(index);
    SpawnEffect(EFFECT_SHADOW, 0, o.x, o.y, 0, THUTARI, 0.0f, 0.0f, 0.0f, 0.0f, index);
    o.cullMargin = 48;
  }
  o.drawX = o.x;
  o.drawY = o.y;
  AnimateThutari(index);
  if (++o.age > AGE_RESTART) o.age = 0;
}

const TypeDescriptor THUTARI_TYPE = {.type = THUTARI,
                                     .name = "THUTARI",
                                     .sheet = {"./mydat/pict/キャラ/Thutari.pkd", 45, 9, 5, 96, 96},
                                     .shadowScale = 0.9f};
