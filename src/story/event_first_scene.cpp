// Event 1, the first story scene: the companion among her birds, the long
// talk with the player, the two passers-by, then on to stage 3.
#include "characters/object_types.h"
#include "frame/game_state.h"
#include "frame/sound_ids.h"
#include "objects/effect_behaviours.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "story/event_scripts.h"
#include "story/event_steps.h"
#include "story/messages.h"
#include "story/route.h"

namespace {

constexpr int HIYO = SE_TEXT_HIYO, BEBE = SE_TEXT_BEBE, POPO = SE_TEXT_POPO;
constexpr int BIRDS = 6;
// Worked out at compile time from the route, so the stage this scene leads to is not written here
// a second time.
constexpr int NEXT_STAGE = StageAfterScene(1);

// The companion's birds (effect kind 27).
void SpawnBirds(float param1, bool spaced) {
  // All six birds start at the companion's position. With `spaced` they get 5, 10 and so on up to
  // 30 in the argument after param1; without it each gets -1.
  const int c = CompanionActor();
  for (int k = 0; k < BIRDS; ++k)
    SpawnEffect(EFFECT_BIRD, 0, ActorX(c), ActorY(c), 0, COMPANION, param1,
                spaced ? float(5 * (k + 1)) : -1.0f, -1.0f, -1.0f, c);
}
// The scene steers birds already in flight by rewriting param1: 2 at step 6, then 3 at steps 13
// and 27. Both loop bounds matter, since the high index is inclusive and must stay inside the
// array.
void SetBirds(float param1) {
  for (int i = 0; i <= gs.effectHighIndex && i < EFFECT_CAPACITY; ++i)
    if (gs.effects[i].type == EFFECT_BIRD) gs.effects[i].param1 = param1;
}
// Unlike SetBirds, this touches only birds of variant 0 and leaves other variants alone.
void RemoveBirds() {
  for (int i = 0; i <= gs.effectHighIndex && i < EFFECT_CAPACITY; ++i)
    if (gs.effects[i].type == EFFECT_BIRD && gs.effects[i].variant == 0) FreeEffect(i);
}

// The parameter order differs from Say's, where style comes before placement: CompanionSays(1, 21,
// TEXT_SIZE_HUKIDASI_BIG, 2) becomes style 2, placement 1, entry 21.
void CompanionSays(int placement, int entry, int size = TEXT_SIZE_HUKIDASI_SMALL, int style = 0) {
  Say(CompanionActor(), style, placement, entry, HIYO, size);
}
// Aims 80 px to the right of the given point, so whoever stands there ends up left of the view's
// centre.
void PanRightOf(float x, float y, float speed) { PanTo(x + 80, y, speed); }

// Steps 0 to 45: waking among the birds, the companion's first lines.
bool OpeningStep(int p, int c) {
  // Returning true means that the step's actions have been given and the scene may go on; false
  // leaves the step as it is, to be tried again on the next call. The two other step functions
  // follow the same rule.
  const int step = gs.eventStep;
  if (step == 0) {
    // The scene holds here until the fade-in is over, so the dimming and the player's first walk
    // do not start during it.
    if (gs.fadeDirection == FADE_IN || !StepReady()) return false;
    CreateDim(0, 0);
    Walk(p, 3520, ActorDepth(p), 4);
    return true;
  }
  // The bubble opened at step 20 is closed by the scene itself once the timer reaches 160, if it
  // is still up. This stands before the StepReady test so that it also happens on calls where that
  // test says no.
  if (step == 21 && !NoMessage() && gs.eventTimer >= 160) CloseMessage(0);
  // From 25 to 31, the stretch in which the player walks up to the companion, StepReady is given
  // the player; for the other steps it gets -1, which names no actor.
  if (!StepReady(step >= 25 && step <= 31 ? p : -1)) return false;
  // Step numbers are also written out in the conditions before the switches and in
  // RunFirstStoryScene, so inserting or removing a step means shifting those too. That is also why
  // steps that do nothing but wait cannot simply be dropped.
  switch (step) {
    case 1:
      SpawnBirds(-1.0f, true);
      Lighten();
      Wait(80);
      return true;
    case 2:
      Face(p, 7);
      Sound(SE_WALK_VUSH);
      Wait(40);
      return true;
    case 3:
      Face(p, 1);
      Sound(SE_WALK_VUSH);
      Wait(40);
      return true;
    case 4: Narrate(18); return true;
    case 5: Narrate(19); return true;
    case 6:
      SetBirds(2.0f);
      Wait(40);
      return true;
    case 7:
      Mark(p, 1);
      Wait(40);
      return true;
    case 8:
      Walk(p, ActorX(p), ActorDepth(p) - 8, 12);
      Emote(p, 10);
      return true;
    case 9:
      Mark(p, 2);
      Wait(40);
      return true;
    case 10:
      Face(p, 3);
      Wait(30);
      return true;
    case 11:
      Mark(p, 5);
      Wait(40);
      return true;
    case 12:
      Emote(p, 26);
      Wait(160);
      return true;
    case 13:
      // Placed by coordinates, 200 px right of the player and 250 px above, rather than hung on
      // the companion as CompanionSays would do.
      SayAt(ActorX(p) + 200, ActorY(p) - 250, 2, 1, 20, HIYO, TEXT_SIZE_HUKIDASI_BIG);
      ShakeBubble(8, 1, 3, 0.3f);
      Sound(SE_TUKKOMI);
      Sound(SE_KOUMORI_CHIRU);
      // The flock is given this value for one step before step 14 frees it.
      SetBirds(3.0f);
      return true;
    case 14:
      Emote(p, -1);
      Face(p, 3);
      Mark(p, 2);
      RemoveBirds();
      return true;
    case 15:
      Emote(c, 14);
      // The camera is given to the companion here and handed back to the player at step 21.
      Follow(c);
      Wait(40);
      return true;
    case 16: Wait(20); return true;
    case 17:
      // A second flock, needed because step 14 freed the first; this one is not spaced.
      SpawnBirds(1.0f, false);
      Wait(40);
      return true;
    case 18: Wait(20); return true;
    case 19: Wait(20); return true;
    case 20:
      CompanionSays(1, 21, TEXT_SIZE_HUKIDASI_BIG, 2);
      ShakeBubble(6, 1, 3, 0.3f);
      Wait(160);
      return true;
    case 21:
      Follow(p);
      Face(p, 2);
      return true;
    case 22: Wait(30); return true;
    case 23: Wait(20); return true;
    case 24: Wait(20); return true;
    case 25:
      Walk(p, 3800, 8680, 6);
      PanTo(ActorX(c), ActorY(c), 10);
      return true;
    // The target is worked out when the step runs: 140 px left of the companion and 20 less in
    // depth, wherever she stands by then.
    case 26: Walk(p, ActorX(c) - 140, ActorDepth(c) - 20, 6); return true;
    case 27: SetBirds(3.0f); return true;
    case 28:
      Face(p, 7);
      Sound(SE_WALK_VUSH);
      Wait(30);
      return true;
    case 29:
      Face(p, 1);
      Sound(SE_WALK_VUSH);
      Wait(30);
      return true;
    // Stays set through the whole talk and is cleared at step 103, just before the player's next
    // walk at 104. A new way out of the scene between the two would have to clear it as well.
    case 30: gs.frozenFlag = 1; return true;
    case 31:
      Emote(p, 16);
      Wait(40);
      return true;
    case 32:
      CompanionSays(5, 23);
      Wait(140);
      return true;
    case 33:
      Emote(c, 15);
      Face(c, 7);
      Wait(40);
      return true;
    case 34: Wait(20); return true;
    case 35: Wait(20); return true;
    case 36: Wait(20); return true;
    case 37: Wait(20); return true;
    case 38:
      Face(p, 1);
      Sound(SE_WALK_VUSH);
      Wait(80);
      return true;
    case 39:
      Face(p, 7);
      Sound(SE_WALK_VUSH);
      Wait(80);
      return true;
    // Passing the camera's own y makes this pan purely sideways.
    case 40: PanTo(ActorX(c), gs.cameraY, 4); return true;
    case 41:
      Emote(p, 19);
      Wait(80);
      return true;
    case 42: Wait(20); return true;
    case 43: PanRightOf(ActorX(c), ActorY(c), 1); return true;
    case 44: Emote(p, 16); return true;
    case 45: Wait(20); return true;
    // A step number with no case here never advances, so the scene would stand still on it.
    default: return false;
  }
}

// Steps 46 to 99: the long talk.
bool TalkStep(int p, int c) {
  // Step 62 also asks outright for the wait set at step 61 to have run out and the camera to have
  // arrived before the next bubble opens.
  if (!StepReady() || (gs.eventStep == 62 && !(WaitElapsed() && CameraArrived()))) return false;
  switch (gs.eventStep) {
    case 46:
      Emote(c, 20);
      Mark(c, 2);
      Wait(40);
      return true;
    case 47:
      Emote(c, 22);
      Wait(40);
      return true;
    case 48:
      Emote(c, 8);
      Wait(48);
      return true;
    case 49:
      Emote(c, -1);
      PanRightOf(ActorX(c), ActorY(c), 1);
      return true;
    case 50:
      Emote(p, 1);
      Wait(80);
      return true;
    case 51: Wait(20); return true;
    case 52: Wait(20); return true;
    case 53: Wait(20); return true;
    case 54: Wait(20); return true;
    case 55:
      CompanionSays(3, 31);
      ShakeBubble(3, 1, 2, 0.3f);
      Emote(c, 11);
      return true;
    case 56: PanRightOf(ActorX(c), ActorY(c), 1); return true;
    case 57: Emote(c, -1); return true;
    case 58: Wait(20); return true;
    case 59: CompanionSays(3, 35); return true;
    case 60:
      // Mark 3 is the one kind that the scene takes down itself: put up here and at step 88,
      // removed at steps 61 and 90.
      Mark(p, 3);
      Wait(60);
      return true;
    case 61:
      RemoveMark(p);
      Mark(c, 5);
      CompanionSays(3, 37);
      ShakeBubble(5, 1, 2, 0.3f);
      Wait(40);
      return true;
    case 62:
      CompanionSays(3, 38);
      ShakeBubble(3, 1, 2, 0.3f);
      Emote(c, 8);
      Wait(48);
      return true;
    case 63: Emote(c, -1); return true;
    case 64:
      CompanionSays(3, 40);
      Emote(c, 11);
      Wait(40);
      return true;
    case 65: OpenMessage(-1, -1, 41, 0, -1, -1, -1, 0, 0); return true;
    case 66: Wait(20); return true;
    case 67:
      Emote(p, 23);
      Wait(120);
      return true;
    case 68:
      Emote(c, -1);
      Emote(p, 24);
      Wait(80);
      return true;
    case 69: Narrate(43); return true;
    case 70:
      Face(c, 6);
      Emote(p, 25);
      Wait(120);
      return true;
    case 71:
      Emote(p, 24);
      CompanionSays(3, 44);
      return true;
    case 72:
      Emote(p, 16);
      Sound(SE_RUKA_YES);
      Wait(40);
      return true;
    case 73:
      PanRightOf(ActorX(p), ActorY(p), 2);
      Wait(80);
      return true;
    case 74:
      Mark(p, 5);
      Wait(20);
      return true;
    case 75: Emote(p, 2); return true;
    case 76:
      PanRightOf(ActorX(c), ActorY(c), 1);
      Emote(c, 25);
      CompanionSays(3, 45);
      return true;
    case 77:
      Emote(p, 1);
      Wait(60);
      return true;
    case 78: Wait(20); return true;
    case 79: Wait(20); return true;
    case 80: Wait(20); return true;
    case 81:
      CompanionSays(3, 47, TEXT_SIZE_HUKIDASI_HUGE, 2);
      Emote(c, 23);
      Sound(SE_TUKKOMI);
      Emote(p, 21);
      Wait(80);
      return true;
    case 82: CompanionSays(3, 48, TEXT_SIZE_HUKIDASI_BIG, 2); return true;
    case 83:
      Emote(c, 20);
      Mark(c, 2);
      Wait(40);
      return true;
    case 84:
      Mark(c, 5);
      Emote(c, 22);
      Wait(40);
      return true;
    case 85: CompanionSays(3, 51); return true;
    case 86:
      Face(p, 1);
      Wait(40);
      return true;
    case 87: CompanionSays(3, 52); return true;
    case 88:
      CompanionSays(5, 53);
      Emote(c, -1);
      Mark(p, 3);
      return true;
    case 89:
      Emote(c, 16);
      Wait(140);
      return true;
    case 90:
      RemoveMark(p);
      CompanionSays(3, 54);
      return true;
    case 91:
      Emote(c, 15);
      Wait(80);
      return true;
    case 92:
      CompanionSays(5, 55, TEXT_SIZE_HUKIDASI_BIG);
      Wait(20);
      return true;
    case 93:
      Mark(p, 2);
      Wait(40);
      return true;
    case 94: CompanionSays(3, 56); return true;
    case 95:
      Emote(c, 25);
      // The speaker is not on the stage yet, as actor A is spawned only at step 110, so the bubble
      // is placed from the camera: 200 px to its left and 250 px below.
      SayAt(gs.cameraX - 200, gs.cameraY + 250, 2, 5, 58, BEBE, TEXT_SIZE_HUKIDASI_HUGE);
      ShakeBubble(8, 1, 2, 0.3f);
      Wait(30);
      return true;
    case 96:
      Mark(c, 2);
      Wait(40);
      return true;
    case 97: CompanionSays(3, 59); return true;
    // A nudge of 5 px at speed 1, with the depth unchanged.
    case 98: Walk(c, ActorX(c) + 5, ActorDepth(c), 1); return true;
    case 99: Emote(c, 25); return true;
    default: return false;
  }
}

// Steps 100 to 136: moving on, the two passers-by, the fade and stage 3.
bool PassersStep(int p, int c) {
  const int a = ThutariA(), b = ThutariB(), step = gs.eventStep;
  // The last step goes by the wait from step 135 alone, which gives the fade-out its time. It
  // returns false even when the stage changes, so Next() is not called after ChangeStage.
  if (step == 136) {
    if (WaitElapsed()) ChangeStage(NEXT_STAGE);
    return false;
  }
  // While A or B walks in, the player's keys are held off; they come back
  // on the arrival alone, so the line said on the way can then be closed.
  if (step == 113 || step == 120) {
    const int walker = step == 113 ? a : b;
    if (!ActorExists(walker) || Walking(walker)) return false;
    Face(walker, 1);
    Sound(SE_WALK_VUSH);
    gs.inputEnabled = 1;
    Wait(40);
    return true;
  }
  // StepReady is given the companion up to step 109, A from 110 to 117 and B from 118 on. At step
  // 107, for example, the player sets off while the actor asked about is the companion, who began
  // walking at 106.
  const int actor = step >= 110 && step <= 117 ? a : (step >= 118 ? b : c);
  if (!StepReady(actor)) return false;
  switch (step) {
    case 100:
      Face(p, 1);
      Sound(SE_WALK_VUSH);
      Wait(20);
      return true;
    case 101:
      Mark(p, 2);
      Wait(40);
      return true;
    case 102:
      Emote(p, 1);
      Wait(80);
      return true;
    case 103:
      Sound(SE_WALK_VUSH);
      gs.frozenFlag = 0;
      Wait(40);
      return true;
    case 104:
      Walk(p, 4440, 8520, 6);
      Emote(c, -1);
      return true;
    case 105:
      Face(c, 7);
      Wait(50);
      return true;
    case 106:
      Walk(c, 4800, 8520, 4);
      Wait(10);
      return true;
    case 107: Walk(p, 4800, 8520, 6); return true;
    case 108: Follow(p); return true;
    // No action of its own: the scene just has to pass the StepReady test once more, here for the
    // companion and at steps 133 and 134 for B, after the walk given at 132.
    case 109: return true;
    case 110:
      SpawnActor(THUTARI, 0, 3560, 8840, 6);
      Wait(120);
      return true;
    case 111:
      PanTo(3880, 8600, 4);
      Walk(a, 4010, 8560, 5);
      Wait(40);
      return true;
    case 112:
      Say(a, 2, 3, 60, BEBE, TEXT_SIZE_HUKIDASI_BIG);
      ShakeBubble(6, 1, 2, 0.3f);
      gs.inputEnabled = 0;
      return true;
    case 114:
      Mark(a, 4);
      Wait(80);
      return true;
    case 115:
      Say(a, 0, 3, 61, BEBE, TEXT_SIZE_HUKIDASI_SMALL);
      ShakeBubble(6, 1, 2, 0.3f);
      Emote(a, 3);
      // B is spawned three steps before its first walk at 118, so the actor is already there when
      // StepReady starts to be asked about it.
      SpawnActor(THUTARI, 1, 3560, 9080, 6);
      return true;
    case 116:
      // B's lines are placed from the camera, at the same offset as the call at step 95; those
      // from step 119 on also pass the actor.
      SayAt(gs.cameraX - 200, gs.cameraY + 250, 0, 5, 63, POPO, TEXT_SIZE_HUKIDASI_SMALL);
      Wait(30);
      return true;
    case 117:
      Emote(a, -1);
      Face(a, 7);
      Mark(a, 2);
      return true;
    case 118:
      Walk(b, 3770, 8640, 4);
      Wait(20);
      return true;
    case 119:
      SayAt(gs.cameraX - 200, gs.cameraY + 250, 0, 5, 64, POPO, TEXT_SIZE_HUKIDASI_SMALL, b);
      gs.inputEnabled = 0;
      return true;
    case 121:
      SayAt(gs.cameraX - 200, gs.cameraY + 250, 0, 5, 66, POPO, TEXT_SIZE_HUKIDASI_SMALL, b);
      Wait(10);
      return true;
    case 122: Say(a, 0, 3, 68, BEBE, TEXT_SIZE_HUKIDASI_SMALL); return true;
    case 123:
      SayAt(gs.cameraX - 200, gs.cameraY + 250, 0, 5, 69, POPO, TEXT_SIZE_HUKIDASI_SMALL, b);
      ShakeBubble(8, 2, 5, 0.2f);
      return true;
    case 124:
      Say(a, 0, 3, 71, BEBE, TEXT_SIZE_HUKIDASI_SMALL);
      ShakeBubble(4, 1, 2, 0.3f);
      return true;
    case 125:
      Emote(b, 2);
      SayAt(gs.cameraX - 200, gs.cameraY + 250, 0, 5, 73, POPO, TEXT_SIZE_HUKIDASI_SMALL, b);
      ShakeBubble(8, 2, 5, 0.2f);
      return true;
    case 126:
      Emote(b, -1);
      Say(a, 2, 3, 75, BEBE, TEXT_SIZE_HUKIDASI_SMALL);
      ShakeBubble(7, 1, 2, 0.3f);
      Sound(SE_TUKKOMI);
      Emote(a, 4);
      return true;
    case 127:
      Emote(a, 5);
      Wait(30);
      return true;
    case 128: Walk(a, 4520, 8560, 6); return true;
    case 129: PanTo(3720, 8600, 2); return true;
    case 130:
      Emote(b, 2);
      Wait(60);
      return true;
    case 131:
      SayAt(gs.cameraX - 200, gs.cameraY + 250, 0, 5, 77, POPO, TEXT_SIZE_HUKIDASI_SMALL, b);
      return true;
    case 132:
      Emote(b, -1);
      // B sets off 560 px to the right, the way A went at step 128, and the fade-out follows once
      // the two empty steps have passed.
      Walk(b, 4330, 8640, 4);
      Wait(60);
      return true;
    case 133: return true;
    case 134: return true;
    case 135:
      gs.fadeDirection = FADE_OUT;
      Wait(120);
      return true;
    default: return false;
  }
}

}  // namespace

// Runs at most one step a call, since the step is read once and Next() comes last, even if the
// following step could start at once. The limits 45 and 99 must match the cases in the three
// functions; a step sent to the wrong one would fall to its default and hold the scene there.
void RunFirstStoryScene() {
  const int p = PlayerActor(), c = CompanionActor(), step = gs.eventStep;
  bool advance = false;
  if (step <= 45)
    advance = OpeningStep(p, c);
  else if (step <= 99)
    advance = TalkStep(p, c);
  else
    advance = PassersStep(p, c);
  if (advance) Next();
}
