// Event 0, the prologue: the companion runs into the player, the two meet,
// the two story characters pass by, and the story moves on to stage 1.
#include <cmath>

#include "characters/object_types.h"
#include "frame/game_state.h"
#include "frame/sound_ids.h"
#include "objects/effect_behaviours.h"
#include "objects/effect_kinds.h"
#include "story/event_scripts.h"
#include "story/event_steps.h"
#include "story/route.h"

namespace {

constexpr int HIYO = SE_TEXT_HIYO, BEBE = SE_TEXT_BEBE, POPO = SE_TEXT_POPO;
constexpr int NEXT_STAGE = StageAfterScene(0);

// The bubble takes its position from where the companion stands at the time of the call.
void CompanionSays(int entry) {
  Say(CompanionActor(), 0, 7, entry, HIYO, TEXT_SIZE_HUKIDASI_SMALL);
}

// Measured between the feet (the depth lines both walks aim at): the two
// stand at different heights above their feet, so their centres pass more
// than the radius apart even when they run into each other.
bool Collided(int a, int b) {
  if (!ActorExists(a) || !ActorExists(b)) return false;
  const float dx = ActorX(a) - ActorX(b), dy = gs.objects[a].sortY - gs.objects[b].sortY;
  // Only a's radius counts, so swapping the arguments can change the result.
  return std::sqrt(dx * dx + dy * dy) <= float(gs.objects[a].radius);
}

// Steps 0 to 12: from the dark to the collision and its aftermath.
bool MeetingStep(int p, int c) {
  // A step returns false until its condition holds, then runs its commands once and returns true,
  // which makes RunPrologue move on.
  switch (gs.eventStep) {
    case 0:
      if (!StepReady()) return false;
      CreateDim(255, 255);
      return true;
    case 1:
      if (!StepReady()) return false;
      Lighten();
      return true;
    case 2:
      if (!StepReady()) return false;
      // Step 1 sets no wait, so the player may set off while the overlay is still clearing.
      Walk(p, 2160, 8920, 2);
      return true;
    case 3:
      // The conditions are spelled out because StepReady would also wait for the player's walk to
      // end. The walk itself paces the scene: the camera leaves at y 8600, the companion appears
      // past 8760 and gets her mark past 8840.
      if (ActorY(p) <= 8600 || !NoMessage() || !WaitElapsed() || !CameraArrived()) return false;
      PanTo(2320, 8920, 2.5f);
      return true;
    case 4:
      if (ActorY(p) <= 8760) return false;
      SpawnActor(COMPANION, 0, 1640, 8920, 2);
      return true;
    case 5:
      // `c` was read before step 4 made the spawn, so the walk needs a later call, one that finds
      // a live slot behind the companion's index.
      if (!ActorExists(c)) return false;
      // The target lies beyond the player's 2160 on the same depth line, 8920, so this path runs
      // through the player.
      Walk(c, 2400, 8920, 6);
      return true;
    case 6:
      if (ActorY(p) <= 8840) return false;
      Mark(c, 1);
      return true;
    case 7:
      if (!Collided(p, c)) return false;
      Sound(SE_DAMAGE_RUKA_HITO);
      Sound(SE_HIMEI);
      ShakeScreen(20);
      StopScriptedWalk(p);
      StopScriptedWalk(c);
      // Ends the pan of step 3 where the camera stands. With a speed other than 0, CameraArrived
      // would stay false and hold back step 8.
      gs.cameraTargetX = gs.cameraX;
      gs.cameraTargetY = gs.cameraY;
      gs.cameraPanSpeed = 0.0f;
      Walk(p, ActorX(p), ActorY(p) - 20, 12);
      Emote(p, 10);
      // Passing the actor's own depth as y leaves only the sideways motion, here 60 to the right.
      Walk(c, ActorX(c) + 60, ActorDepth(c), 6);
      Emote(c, 18);
      // Takes away the mark that step 6 put over the companion.
      FreeMarkerOf(c);
      return true;
    case 8:
      if (!StepReady(c)) return false;
      Mark(p, 2);
      Walk(c, ActorX(c) + 30, ActorDepth(c), 1);
      return true;
    case 9:
      if (!StepReady(c)) return false;
      Emote(p, 12);
      Face(p, 2);
      Wait(100);
      return true;
    case 10:
      if (!StepReady()) return false;
      Emote(p, 13);
      Face(p, 0);
      Wait(40);
      return true;
    case 11:
      if (!StepReady()) return false;
      Face(p, 1);
      Wait(30);
      return true;
    case 12:
      if (!StepReady()) return false;
      Mark(p, 5);
      Wait(40);
      return true;
    default: return false;
  }
}

// Steps 13 to 34: the companion's first words and the light.
bool GreetingStep(int p, int c) {
  const int step = gs.eventStep;
  // Step 15 gave the companion emote 7; the turn waits until that is back at -1. Indexing with `c`
  // relies on RunPrologue calling this only while the companion is live.
  if (step == 17 && gs.objects[c].emote != -1) return false;
  if (!StepReady(c)) return false;
  switch (step) {
    case 13:
      Emote(c, 4);
      Face(c, 1);
      CompanionSays(0);
      Wait(40);
      return true;
    case 14:
      CompanionSays(1);
      Emote(c, 6);
      Wait(40);
      return true;
    case 15:
      Mark(c, 2);
      Emote(c, 7);
      Wait(60);
      return true;
    case 16:
      CompanionSays(2);
      Wait(40);
      return true;
    case 17:
      Face(c, 6);
      Wait(50);
      return true;
    case 18:
      CompanionSays(3);
      // Has to follow the line it shakes, since it works on whichever message window is active.
      ShakeBubble(3, 1, 2, 0.3f);
      Emote(c, 19);
      Wait(40);
      return true;
    case 19:
      Emote(c, -1);
      Face(c, 7);
      Wait(60);
      return true;
    case 20:
      CompanionSays(4);
      Wait(40);
      return true;
    case 21:
      Mark(c, 5);
      Emote(c, 8);
      Wait(90);
      return true;
    case 22:
      CompanionSays(5);
      Wait(40);
      return true;
    case 23:
      Face(c, 1);
      Wait(40);
      return true;
    case 24:
      Emote(c, -1);
      Wait(40);
      return true;
    case 25:
      Face(c, 7);
      Wait(40);
      return true;
    case 26:
      Mark(c, 2);
      Wait(60);
      return true;
    case 27:
      CompanionSays(6);
      ShakeBubble(3, 1, 2, 0.3f);
      return true;
    case 28:
      Face(c, 2);
      Walk(c, 2760, ActorDepth(c), 4);
      return true;
    case 29:
      // Anchored to the camera and without a speaker, because the companion has already walked
      // away to x 2760.
      SayAt(gs.cameraX + 230, gs.cameraY + 60, 0, 1, 7, HIYO, TEXT_SIZE_HUKIDASI_BIG);
      ShakeBubble(5, 1, 3, 0.4f);
      return true;
    case 30: Wait(40); return true;
    // Keeps the player's x and takes over the companion's depth, so the player moves only up or
    // down.
    case 31: Walk(p, ActorX(p), ActorDepth(c), 1.1f); return true;
    case 32:
      Face(p, 2);
      SpawnEffectAt(EFFECT_LIGHT, 0, 2240, 8900, -1);
      Wait(60);
      return true;
    case 33:
      Face(p, 1);
      Mark(p, 2);
      Wait(40);
      return true;
    case 34: Wait(30); return true;
    default: return false;
  }
}

// Steps 35 to 58: the narration, the player alone, the first passer-by.
bool NarrationStep(int p) {
  // Called without an actor, so of the two only the player's walk can hold these steps; the
  // companion is no longer waited for.
  if (!StepReady()) return false;
  switch (gs.eventStep) {
    case 35: Narrate(8); return true;
    case 36: Walk(p, 2260, ActorDepth(p), 1.1f); return true;
    case 37:
      Face(p, 4);
      Wait(60);
      return true;
    case 38: Narrate(9); return true;
    case 39:
      Face(p, 2);
      Wait(30);
      return true;
    case 40: Walk(p, 2360, ActorDepth(p), 1.1f); return true;
    case 41:
      Face(p, 1);
      Emote(p, 1);
      Wait(80);
      return true;
    case 42: Narrate(12); return true;
    case 43: Wait(30); return true;
    case 44: Narrate(13); return true;
    // Returns false because GoTo has already set the step. With true, Next would make it 52 and
    // step 51's emote would be lost. Steps 46 to 50 have no case, so landing there would stall the
    // event.
    case 45: GoTo(51); return false;
    case 51:
      Emote(p, 23);
      Wait(120);
      return true;
    case 52:
      Emote(p, 16);
      Wait(40);
      return true;
    case 53:
      Emote(p, 1);
      Wait(40);
      return true;
    case 54: Narrate(15); return true;
    case 55:
      Sound(SE_WALK_VUSH);
      gs.frozenFlag = 0;
      return true;
    case 56: Wait(20); return true;
    case 57: Walk(p, 2920, ActorDepth(p), 5); return true;
    case 58: SpawnActor(THUTARI, 0, 1640, 8880, 6); return true;
    default: return false;
  }
}

// Steps 59 to 77: the two passers-by, the fade and the stage change.
bool PassersStep(int c) {
  const int a = ThutariA(), b = ThutariB(), step = gs.eventStep;
  // Each passer-by's steps hold until that actor is live. Step 67 is left out because it is the
  // one that spawns `b`.
  if ((step >= 59 && step <= 66 && !ActorExists(a)) ||
      (step >= 68 && step <= 74 && !ActorExists(b)))
    return false;
  // Handled ahead of the common gate, so only the 120 frames set along with the fade matter. It
  // returns false after ChangeStage, which has put the step back to 0; a Next on top would start
  // the new stage at step 1.
  if (step == 77) {
    if (!WaitElapsed()) return false;
    ChangeStage(NEXT_STAGE);
    return false;
  }
  // A missing actor never counts as walking, so testing `b` in step 67, before it is spawned, does
  // not block.
  if (!StepReady(step <= 66 ? a : b) || (step == 75 && Walking(c))) return false;
  switch (step) {
    case 59: Walk(a, 2320, ActorDepth(a), 5); return true;
    case 60:
      Face(a, 1);
      Wait(30);
      return true;
    case 61:
      Face(a, 7);
      Sound(SE_WALK_VUSH);
      Wait(30);
      return true;
    case 62:
      Say(a, 2, 3, 16, BEBE, TEXT_SIZE_HUKIDASI_BIG);
      ShakeBubble(8, 1, 2, 0.3f);
      Emote(a, 4);
      Sound(SE_TUKKOMI);
      return true;
    case 63:
      Emote(a, 5);
      Wait(40);
      return true;
    case 64:
      Face(a, 1);
      Sound(SE_WALK_VUSH);
      Wait(20);
      return true;
    case 65: Walk(a, 2800, ActorDepth(a), 5); return true;
    // Runs no command, but its gate still waits for `a` to finish walking. Step 67 looks at `b`
    // instead, so without this step the second passer-by would appear while the first is on the
    // move.
    case 66: return true;
    case 67: SpawnActor(THUTARI, 1, 1640, 8880, 6); return true;
    case 68: Walk(b, 2280, ActorDepth(b), 4); return true;
    case 69:
      Face(b, 1);
      Emote(b, 3);
      Wait(30);
      return true;
    case 70:
      Say(b, 0, 7, 17, POPO, TEXT_SIZE_HUKIDASI_SMALL);
      ShakeBubble(4, 1, 2, 0.3f);
      return true;
    case 71:
      Emote(b, 5);
      Wait(40);
      return true;
    case 72: Walk(b, 2800, ActorDepth(b), 5); return true;
    case 73: Wait(20); return true;
    case 74: return true;
    case 75: Wait(60); return true;
    case 76:
      // The wait gives the fade 120 frames before step 77 replaces the stage.
      gs.fadeDirection = FADE_OUT;
      Wait(120);
      return true;
    default: return false;
  }
}

}  // namespace

// Runs at most one step per call. The actor indices are read once at the top, so an actor spawned
// during a step is seen from the next call on.
void RunPrologue() {
  const int p = PlayerActor(), c = CompanionActor(), step = gs.eventStep;
  bool advance = false;
  if (step <= 12)
    advance = MeetingStep(p, c);
  else if (step <= 34)
    advance = ActorExists(c) && GreetingStep(p, c);
  else if (step <= 58)
    advance = NarrationStep(p);
  else
    advance = PassersStep(c);
  // The one place that adds to the step. A false result means either that the step is still
  // waiting or that it has set the step itself, as 45 and 77 do.
  if (advance) Next();
}
