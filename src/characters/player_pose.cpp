// The player's cells: standing, walking, the ability poses and the scripted
// poses of the events.
#include <climits>

#include "characters/object_types.h"
#include "characters/player.h"
#include "frame/game_state.h"
#include "frame/sounds.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"

namespace {

constexpr int MARKER_SURPRISE = 5;
constexpr int KEEP_FRAME = -2;
// An age of 0 or more can't equal it, so such a pose plays no sound.
constexpr int NO_SOUND = -1;

struct Span {
  int until;  // last frame of the span (inclusive)
  int cell;
};

// A pose of timed spans: at `endAt` the cell becomes endCell (unless
// KEEP_FRAME) and the pose becomes `next` (-1 hands back to standing).
struct TimedPose {
  int emote;
  // Listed in rising order of `until`. Slots a row leaves out are zero, and an `until` of 0 can't
  // match once the earlier spans have passed.
  Span spans[4];
  int soundAt;
  int sound;
  int endAt;  // INT_MAX: holds its last span
  int endCell;
  int next;
  bool mirrored;
};

// Pose 1 shows cell 126 on ages 0 to 6, 127 on 7 to 13 and 126 on 14 to 20, then ends at 21 with
// the cell kept. Each finite endAt is one past the last span, which leaves no gap. Poses 14 and 17
// pass on to the fixed poses 15 and 18.
constexpr TimedPose TIMED_POSES[] = {
    {1, {{6, 126}, {13, 127}, {20, 126}}, 1, SE_RUKA_YES, 21, KEEP_FRAME, -1, false},
    {2, {{8, 128}, {17, 67}, {24, 129}}, 1, SE_RUKA_NO, 25, KEEP_FRAME, -1, false},
    {6, {{9, 116}, {19, 69}}, NO_SOUND, 0, 20, 64, -1, false},
    {7, {{14, 70}, {34, 71}, {49, 70}}, NO_SOUND, 0, 50, 64, -1, false},
    {8, {{14, 70}, {34, 71}, {49, 70}}, NO_SOUND, 0, 50, 64, -1, true},
    {13, {{9, 122}, {19, 69}}, NO_SOUND, 0, 20, 64, -1, false},
    {14, {{12, 133}, {21, 134}, {30, 135}}, 13, SE_RUKA_YES, 31, 134, 15, false},
    {16, {{8, 7}}, NO_SOUND, 0, 9, KEEP_FRAME, -1, false},
    {17, {{14, 130}, {23, 131}, {29, 132}}, 15, SE_RUKA_DON, 30, 131, 18, false},
    {19, {{14, 133}, {22, 137}, {INT_MAX, 136}}, 15, SE_RUKA_YES, INT_MAX, 0, 0, false},
    {20, {{6, 112}, {10, 113}, {14, 114}, {30, 115}}, NO_SOUND, 0, 31, KEEP_FRAME, -1, false},
    {21, {{8, 120}, {INT_MAX, 121}}, NO_SOUND, 0, INT_MAX, 0, 0, false},
    {22, {{8, 120}}, NO_SOUND, 0, 9, KEEP_FRAME, -1, false},
};

// Poses that show one cell until the event changes them.
int FixedPoseCell(int emote) {
  switch (emote) {
    // 4 and 11 are where the cycling poses 3 and 10 settle: 116 + 2 = 118 and 122 + 2 = 124.
    case 4: return 118;
    case 5: return 119;
    case 11: return 124;
    case 12: return 125;
    case 15: return 134;
    case 18: return 131;
    case 24: return 142;
    default: return -1;
  }
}

// The first span whose end is not below t wins, so the spans must be in rising order. Past the
// last one the result is -1 and the caller keeps the current cell.
int SpanCell(const Span* spans, int t) {
  for (int i = 0; i < 4; ++i)
    if (t <= spans[i].until) return spans[i].cell;
  return -1;
}

// Any facing other than 1 becomes 1, so the first call also brings a front or back facing to the
// side.
void SwapSideFacing(ObjectRecord& o) { o.dir = o.dir == 1 ? 7 : 1; }

void SpawnSurpriseMarker(int index) {
  ObjectRecord& o = gs.objects[index];
  o.marker = MARKER_SURPRISE;
  SpawnEffect(EFFECT_EMOTION_MARKER, MARKER_SURPRISE, o.x, o.y - 40.0f, 0, PLAYER, -1.0f, 2.0f,
              -1.0f, -1.0f, index);
}

// Returns true for any pose in the table, even on the frame it ends, so AnimatePlayer does not run
// RunCyclingPose for the pose that follows until the next frame. The age is not restarted on a
// hand-over; the poses that follow are fixed cells and don't read it.
bool RunTimedPose(ObjectRecord& o) {
  const int t = o.age;
  for (const TimedPose& p : TIMED_POSES) {
    if (p.emote != o.emote) continue;
    if (t == p.soundAt) PlaySoundEffect(p.sound);
    // StandingCell has already run for a standing player, so this flip overrides the one chosen by
    // the facing.
    if (p.mirrored) o.flip = 1;
    if (t >= p.endAt) {
      if (p.endCell != KEEP_FRAME) o.frame = p.endCell;
      o.emote = p.next;
    } else {
      const int cell = SpanCell(p.spans, t);
      if (cell >= 0) o.frame = cell;
    }
    return true;
  }
  return false;
}

// Cycling poses: three cells that settle on the last, or two that alternate.
void RunCyclingPose(int index) {
  ObjectRecord& o = gs.objects[index];
  const int t = o.age;
  switch (o.emote) {
    case 3:
    case 10: {
      // Shows the base cell on ages 0 to 9 and the next on 10 to 19. At 20 the third cell appears
      // and the pose number rises by one, to a fixed pose that holds it; otherwise the cycle would
      // start over.
      const int base = o.emote == 3 ? 116 : 122;
      if (o.emote == 3 && t == 1) PlaySoundEffect(SE_RUKA_YES);
      o.frame = base + (t / 10) % 3;
      if (o.frame == base + 2) o.emote += 1;
      break;
    }
    case 9:
      if (t == 0) o.dir = 1;
      // 0 % 50 is 0, so without t > 0 the turn would also happen on the first frame. This pose
      // sets no cell and relies on the one StandingCell picked for the facing.
      if (t > 0 && t % 50 == 0) {
        SpawnSurpriseMarker(index);
        SwapSideFacing(o);
      }
      break;
    case 23:
      o.frame = 142 + (t / 14) % 2;
      if (t % 40 == 0) PlaySoundEffect(SE_RUKA_YES);
      break;
    case 25:
      o.frame = 142 + (t / 5) % 2;
      if (t % 10 == 0) PlaySoundEffect(SE_RUKA_YES);
      break;
    case 26:
      o.frame = t <= 10 ? 141 : t <= 15 ? 156 : 155;
      o.flip = o.dir == 1 ? 1 : 0;
      if (t == 10) PlaySoundEffect(SE_AT_CHAIN);
      // Restarting the age repeats the whole pose facing the other side.
      if (t >= 40) {
        SpawnSurpriseMarker(index);
        SwapSideFacing(o);
        o.age = 0;
      }
      break;
    default: {
      const int cell = FixedPoseCell(o.emote);
      if (cell >= 0) o.frame = cell;
      break;
    }
  }
}

// Facings 1 to 3 reuse the cells of 7 to 5 mirrored: 1 and 7 share a base, as do 2 and 6, and 3
// and 5. Facings 0 and 4 leave flip alone in the normal set, while the frozen set clears it.
void StandingCell(ObjectRecord& o) {
  if (o.dir < 0 || o.dir > 7) return;
  if (gs.frozenFlag != 0) {
    static const int calm[8] = {64, 67, 65, 68, 66, 68, 65, 67};
    o.frame = calm[o.dir];
    o.flip = o.dir >= 1 && o.dir <= 3 ? 1 : 0;
    return;
  }
  static const int bases[8] = {0, 168, 8, 176, 16, 176, 8, 168};
  o.frameBase = bases[o.dir];
  if (o.dir >= 1 && o.dir <= 3) o.flip = 1;
  if (o.dir >= 5) o.flip = 0;
  // Seven cells of 8 frames each, a cycle of 56. Facing 2 at age 20 shows 8 + 20 / 8 = 10.
  o.frame = o.frameBase + (o.age / 8) % 7;
}

// workE is the pose's clock, with -1 for idle. It plays cells 112 to 115 and, on reaching 25,
// frees the action and goes idle. From 14 on, a player who is moving and no longer in action 2
// cuts the pose short.
void ReflectPose(ObjectRecord& o) {
  if (o.workE < 0) return;
  const int e = o.workE;
  o.frame = e <= 6 ? 112 : e <= 10 ? 113 : e <= 14 ? 114 : 115;
  const bool moving = o.vx != 0.0f || o.vy != 0.0f;
  if (e > 24) {
    o.action = 0;
    o.workE = -1;
  } else if (e > 13 && o.action != 2 && moving) {
    o.workE = -1;
  } else {
    ++o.workE;
  }
}

void AttractPose(ObjectRecord& o) {
  if (o.action != 1) return;
  // The index is range-checked before use, and a slot with a negative age does not count as out.
  // While the tornado is out the two cells alternate every 4 frames instead of 6.
  const bool tornadoOut = gs.tornadoIndex >= 0 && gs.tornadoIndex < OBJECT_CAPACITY &&
                          gs.objects[gs.tornadoIndex].age >= 0;
  const int b = tornadoOut ? 4 : 6;
  int base = 214;
  switch (o.dir) {
    case 0:
      base = 214;
      // Only the drawn position shifts; x and y, which collisions use, stay put. UpdatePlayer sets
      // drawX and drawY afresh each frame, so the offset does not build up.
      o.drawY = o.y - 15.0f;
      break;
    case 4: base = 218; break;
    case 3:
    case 5: base = 222; break;
    case 1:
    case 7: base = 220; break;
    case 2:
      base = 216;
      o.drawX = o.x - 15.0f;
      break;
    case 6:
      base = 216;
      o.drawX = o.x + 15.0f;
      break;
    default: break;
  }
  o.frame = base + (o.age / b) % 2;
  // Once per full alternation: every 12 frames at six per cell, every 8 at four.
  if (o.age % (2 * b) == 0) PlaySoundEffect(SE_AT_CHAIN);
}

// workJ is the clock, and the first span that reaches it gives the cell, for example 188 on 6 to
// 17. At 84 both partners are released together; the companion is touched only if its index names
// a slot.
void HugPose(ObjectRecord& o) {
  if (o.action != 6) return;
  static const Span hug[] = {{5, 185},  {17, 188}, {23, 189}, {29, 190}, {35, 191},
                             {41, 192}, {47, 193}, {53, 194}, {59, 195}, {65, 194},
                             {71, 195}, {77, 196}, {83, 197}};
  for (const Span& s : hug)
    if (o.workJ >= 0 && o.workJ <= s.until) {
      o.frame = s.cell;
      break;
    }
  if (o.workJ > 83) {
    if (gs.companionIndex >= 0 && gs.companionIndex < OBJECT_CAPACITY) {
      ObjectRecord& c = gs.objects[gs.companionIndex];
      c.action = 0;
      c.guard = 1;
      c.workH = 0;
    }
    o.action = 0;
    o.guard = 1;
  }
  ++o.workJ;
}

// The clock is raised before it is read, so a start from 0 is seen as 1. Cells 224 to 229 last
// five counts each (the first only four), then 230 holds to 149, and at 150 the action, guard, hp
// and clock are cleared.
void BrokenDownPose(ObjectRecord& o) {
  if (o.action != 7) return;
  const int j = ++o.workJ;
  if (j >= 1 && j <= 29)
    o.frame = 224 + j / 5;
  else if (j >= 30 && j <= 149)
    o.frame = 230;
  if (j >= 150) {
    o.action = 0;
    o.guard = 0;
    o.hp = 0;
    o.workJ = 0;
  }
}

}  // namespace

// Each step may overwrite the cell set by the one before, so the order is the priority: standing,
// then the pose, then the abilities. A moving player keeps the cell AnimatePlayerWalk chose unless
// a pose or ability replaces it.
void AnimatePlayer(int index) {
  if (!IsObjectSlot(index)) return;
  ObjectRecord& o = gs.objects[index];
  if (o.vx == 0.0f && o.vy == 0.0f && o.action != 2) StandingCell(o);
  if (o.emote != -1 && !RunTimedPose(o)) RunCyclingPose(index);
  ReflectPose(o);
  AttractPose(o);
  HugPose(o);
  BrokenDownPose(o);
}

void AnimatePlayerWalk(int index) {
  if (!IsObjectSlot(index)) return;
  ObjectRecord& o = gs.objects[index];
  if (o.dir < 0 || o.dir > 7) return;
  static const int bases[8] = {24, 48, 32, 56, 40, 56, 32, 48};
  o.frameBase = bases[o.dir];
  if (o.dir >= 1 && o.dir <= 3) o.flip = 1;
  if (o.dir >= 5) o.flip = 0;
  // Frames per cell: running turns the legs faster than walking. In the frozen state the run state
  // is ignored, and the cells lie 48 further on.
  int b = o.runState == 1 ? 3 : 5;
  if (gs.frozenFlag != 0) {
    o.frameBase += 48;
    b = o.speed == 4.5f ? 5 : 10;
  }
  const int c = o.stepCount / b;
  o.frame = o.frameBase + c % 8;
  // Two footfalls per eight-cell cycle, each on the first frame of its cell. At 5 frames per cell
  // they come at steps 10 and 30 of every 40.
  if ((c % 8 == 2 || c % 8 == 6) && o.stepCount % b == 0) PlaySoundEffect(SE_WALK_VUSH);
}
