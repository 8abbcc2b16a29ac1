// The companion's cells: walking, standing and blinking, healing, waiting
// for the player, knock-away and panic, and the scripted poses of events.
#include <algorithm>

#include "characters/companion.h"
#include "characters/companion_internal.h"
#include "characters/object_types.h"
#include "frame/sounds.h"
#include "objects/entity_access.h"

namespace {

constexpr int BLINK_PERIOD = 200;
constexpr int BLINK_STEPS = 23;

// A pose played through timed cells, then handed to another pose.
struct PoseStep {
  int until;  // last value of t showing `cell`
  int cell;
};
struct TimedPose {
  int emote;
  PoseStep steps[8];
  int stepCount;
  int endCell;  // shown when the steps are over; -1 keeps the last cell
  int next;     // pose that follows (-1 none)
};

// Each row lists its steps in rising order of `until`, and both ends of a step are inclusive.
// Emote 1 shows cell 32 for ages 0 to 6, cell 33 for 7 to 13 and so on to cell 39 at 55; at age 56
// it shows cell 38 and becomes emote 2, which holds that cell. stepCount must match the steps
// filled in, because the unused ones are zero.
constexpr TimedPose TIMED_POSES[] = {
    {1, {{6, 32}, {13, 33}, {20, 34}, {27, 35}, {34, 36}, {41, 37}, {48, 38}, {55, 39}}, 8, 38, 2},
    {4, {{9, 38}, {19, 40}, {29, 41}}, 3, 42, 5},
    {7, {{11, 44}}, 1, -1, -1},
    {12, {{11, 54}}, 1, 55, 12},
    {13, {{9, 54}}, 1, 55, 14},
    {15, {{9, 54}}, 1, -1, -1},
    {18, {{6, 37}, {13, 38}, {20, 39}}, 3, 38, 2},
    {20, {{6, 63}, {11, 64}}, 2, 63, 21},
    {22, {{9, 65}, {19, 66}, {26, 67}}, 3, 68, 25},
    {23, {{6, 58}, {13, 59}, {29, 60}, {44, 61}}, 4, 62, 24},
};

struct HeldPose {
  int emote, cell;
};
// No emote may stand both here and in TIMED_POSES: the timed table is searched first and would
// hide the held cell.
constexpr HeldPose HELD_POSES[] = {{2, 38},  {3, 41},  {5, 42},  {6, 43},  {10, 36},
                                   {11, 53}, {17, 57}, {19, 46}, {21, 63}, {24, 62}};

bool FacesRight(int dir) { return dir >= 1 && dir <= 3; }
bool FacesLeft(int dir) { return dir >= 5 && dir <= 7; }

// Directions 0 and 4 are neither left nor right, so the last flip stays.
void FlipByDir(ObjectRecord& c) {
  if (FacesRight(c.dir))
    c.flip = 1;
  else if (FacesLeft(c.dir))
    c.flip = 0;
}

// The cycle lasts 48 frames: cell 48 for t 0 to 7, 49 for 8 to 15, then 50 for 16 to 47, because
// steps 2 to 5 are all clamped to 2.
int HealingCell(int t) { return 48 + std::min((t / 8) % 6, 2); }

void ScriptedPose(int object) {
  ObjectRecord& c = gs.objects[object];
  // The pose clock is her age, so a timed pose plays from its first cell only if age is near 0
  // when the emote is set.
  int t = c.age;
  for (const TimedPose& pose : TIMED_POSES) {
    if (pose.emote != c.emote) continue;
    for (int s = 0; s < pose.stepCount; ++s)
      if (t <= pose.steps[s].until) {
        c.frame = pose.steps[s].cell;
        return;
      }
    if (pose.endCell >= 0) c.frame = pose.endCell;
    // The following pose takes over on the next call and inherits the running age. Emote 12 names
    // itself, so it goes on showing cell 55.
    c.emote = pose.next;
    return;
  }
  for (const HeldPose& pose : HELD_POSES)
    if (pose.emote == c.emote) {
      c.frame = pose.cell;
      return;
    }
  switch (c.emote) {
    case 8: c.frame = HealingCell(t); break;
    // Cell 51 lasts 7 frames, 52 lasts 7 and 53 lasts 14, since step 3 is clamped to 53.
    case 9: c.frame = std::min(53, 51 + (t / 7) % 4); break;
    case 14: c.frame = 55 + (t / 10) % 2; break;
    // She looks from side to side every 50 frames. Only dir changes here; the flip follows on the
    // next call, because FlipByDir has already run in this one.
    case 16:
      if (t == 0) {
        c.dir = 1;
      } else if (t % 50 == 0) {
        SpawnMarkerAbove(object, 5, -1.0f, -1.0f);
        c.dir = c.dir == 1 ? 7 : 1;
      }
      break;
    case 25: c.frame = t % BLINK_PERIOD >= BLINK_PERIOD - 9 ? 69 : 68; break;
    default: break;
  }
}

int StandingCell(int dir) {
  switch (dir) {
    case 0: return 25;
    case 1:
    case 7: return 45;
    case 4: return 31;
    default: return 28;
  }
}

// Idle cell with the eye blink: 8 frames half shut, 8 shut, 7 half shut.
void StandIdle(ObjectRecord& c) {
  int base = StandingCell(c.dir);
  // Facing 4 never starts a blink. Once started, blinkStep runs from 1 to 23 and returns to 0,
  // advancing only in frames that reach this function.
  if (c.blinkStep == 0 && c.age % BLINK_PERIOD == 0 && c.dir != 4) c.blinkStep = 1;
  if (c.blinkStep > 0) {
    c.frame = base + (c.blinkStep >= 9 && c.blinkStep <= 16 ? 2 : 1);
    c.blinkStep = c.blinkStep >= BLINK_STEPS ? 0 : c.blinkStep + 1;
  } else {
    c.frame = base;
  }
}

// While the player is broken down she waits beside it, now and then sweating.
void WaitForPlayer(int object) {
  ObjectRecord& c = gs.objects[object];
  ObjectRecord* p = fx::PlayerObject();
  if (!p || p->action != PLAYER_BROKEN_DOWN) {
    // param1 is the waiting clock, and -1 means she is not waiting. Resetting it here makes the
    // next breakdown start again from 0.
    c.param1 = -1.0f;
    return;
  }
  if (c.param1 < 0.0f) c.param1 = 0.0f;
  int t = int(c.param1);
  // This replaces the cell StandIdle has just set, so no blink shows while she waits.
  c.frame = t >= 7 && t <= 13 ? 64 : 63;
  if (t >= 14 && gs.companionMarkerIndex == -1) SpawnMarkerAbove(object, 5, -1.0f, -1.0f);
  c.param1 += 1.0f;
}

void Walk(ObjectRecord& c) {
  // Diagonals have no row of their own and keep the row she was walking in: frame 13 gives row 1.
  // A frame outside the walking cells, including the -1 left by a hug, falls back to row 0.
  int row = c.frame >= 0 && c.frame < 24 ? c.frame / 8 : 0;
  switch (c.dir) {
    case 0: row = 0; break;
    case 2:
      row = 1;
      c.flip = 1;
      break;
    case 4: row = 2; break;
    case 6:
      row = 1;
      c.flip = 0;
      break;
    default: break;
  }
  // b is the number of frames each cell lasts, shorter at higher speed. At speed 4 and age 30 in
  // row 1 the cell is 8 + 30 / 5 = 14.
  int b = c.speed == 4.0f ? 5 : c.speed > 4.0f ? 4 : c.speed > 0.0f ? 7 : 6;
  c.frame = row * 8 + (c.age / b) % 8;
}

void Stand(int object) {
  ObjectRecord& c = gs.objects[object];
  FlipByDir(c);
  // workI is the healing count kept by HealPlayer, and it takes precedence over the idle cells.
  if (c.workI > 0) {
    c.frame = HealingCell(c.age);
  } else if (c.action == COMPANION_FOLLOWING) {
    StandIdle(c);
    WaitForPlayer(object);
  }
}

// Cells 34 to 39 last 7 frames each, then 38 holds from t = 42 on.
int PanicCell(int t) { return t >= 0 && t <= 41 ? 34 + t / 7 : 38; }

}  // namespace

void AnimateCompanion(int object) {
  ObjectRecord* cp = fx::ObjectOfType(object, COMPANION);
  if (!cp) return;
  ObjectRecord& c = *cp;
  // Later choices overwrite earlier ones: first walking or standing, then the cell of her action,
  // and last the scripted pose of an event.
  if (c.vx != 0.0f || c.vy != 0.0f)
    Walk(c);
  else
    Stand(object);

  switch (c.action) {
    case COMPANION_KNOCKED:
      if (c.age % 4 == 0) c.flip ^= 1;
      c.frame = c.workH <= 9 ? 32 : 33;
      if (c.workH >= 10 && c.workH <= 12) PlaySoundEffectUnlessPlaying(SE_HIMEI);
      break;
    case COMPANION_PANICKING: c.frame = PanicCell(c.workH); break;
    case COMPANION_HUGGED: c.frame = -1; break;
    default: break;
  }

  if (gs.eventActive == 1) {
    FlipByDir(c);
    if (c.emote != -1) ScriptedPose(object);
    // Cells 9 and 13 belong to the sideways walking row, so the step sound is heard only in that
    // row.
    if ((c.frame == 9 || c.frame == 13) && c.age % 6 == 0) PlaySoundEffect(SE_WALK_VUSH);
  }
}
