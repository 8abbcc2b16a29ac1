// The short events: the companion's remark, the waking scene, the boss's
// introduction and defeat, the two narrations and the last wait.
#include <cmath>

#include "characters/object_types.h"
#include "frame/fade.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/sound_ids.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/object_pool.h"
#include "story/event_scripts.h"
#include "story/event_steps.h"

namespace {

constexpr int VOICE_HIYO = SE_TEXT_HIYO;

// The waking scene's morning: its narration, and the rest that follows it
// before the two set out.
constexpr int WAKING_NARRATION = 78;
constexpr int WAKING_REST_FRAMES = 60;
// The boss introduction's lesson: Hiyo sees the barrage, the narrator tells
// the counter, Hiyo cheers.
constexpr int BOSS_LESSON_FIRST = 79;
constexpr int BOSS_LESSON_COUNTER = 80;
constexpr int BOSS_LESSON_LAST = 81;
// The dimmed narration's three lines: the way east, the ambush, the lantern.
constexpr int VALLEY_WAY = 83, VALLEY_AMBUSH = 84, VALLEY_LANTERN = 85;

// StepReady() without an actor looks at the player's walk alone, so scripts that also move the
// companion need this second test.
bool CompanionArrived() { return !Walking(CompanionActor()); }

// Hiyo comes to Ruka's side before she speaks up, so the two leave the scene
// together: while a scene holds them still the trail behind Ruka fades, and
// a Hiyo left where she stood would find herself stranded when it ends.
constexpr float SIDE_DISTANCE = 36.0f;
constexpr float SIDE_WALK_SPEED = 4.0f;

// Shortens the line from player to companion to 36 units and sends her to that point, so she stops
// on the side she came from. With her 120 right of and 160 below him, d is 200 and the target is
// 21.6 right and 28.8 below. The y values are depths because that is what Walk takes.
void ComeToRukasSide() {
  const int c = CompanionActor(), p = PlayerActor();
  if (!ActorExists(c) || !ActorExists(p)) return;
  const float dx = ActorX(c) - ActorX(p), dy = ActorDepth(c) - ActorDepth(p);
  const float d = std::hypot(dx, dy);
  // Being near enough ends it here, which also keeps a distance of zero out of the divisions
  // below.
  if (d <= SIDE_DISTANCE) return;
  Walk(c, ActorX(p) + dx * SIDE_DISTANCE / d, ActorDepth(p) + dy * SIDE_DISTANCE / d,
       SIDE_WALK_SPEED);
}

// Finds shadows through the type of the object that owns them, so it must run while the boss's
// record is intact: the defeat scene calls it one step before ResetObject.
void RemoveBossShadows() {
  for (int i = 0; i <= gs.effectHighIndex && i < EFFECT_CAPACITY; ++i) {
    const int owner = gs.effects[i].ownerIndex;
    // The slot test comes before the array access because an owner may be no object at all.
    if (gs.effects[i].type == EFFECT_SHADOW && IsObjectSlot(owner) &&
        gs.objects[owner].type == BOSS)
      FreeEffect(i);
  }
}

}  // namespace

// One gate serves the whole script: a step runs when the message is closed, the wait is over and
// neither she nor the player walks. Step 1 therefore speaks after both the approach and the 60
// frames started in step 0.
void RunCompanionRemark() {
  if (!StepReady(CompanionActor())) return;
  switch (gs.eventStep) {
    case 0:
      ComeToRukasSide();
      Wait(60);
      break;
    case 1:
      Say(CompanionActor(), 0, 3, 6, VOICE_HIYO, TEXT_SIZE_HUKIDASI_SMALL);
      ShakeBubble(5, 1, 3, 0.2f);
      break;
    case 2: Say(CompanionActor(), 0, 3, 8, VOICE_HIYO, TEXT_SIZE_HUKIDASI_SMALL); break;
    case 3: Narrate(12); break;
    // Returns instead of breaking, because EndEvent puts the step back to 0 and Next would move it
    // on again.
    case 4: EndEvent(); return;
    default: return;
  }
  Next();
}

// Ends as its skip does, leading to the desert of stage 5: once the morning
// light is up, a line of narration, a moment's rest, then the fade to black.
void RunWakingScene() {
  switch (gs.eventStep) {
    case 0:
      if (!StepReady()) return;
      // Start and target are both 255, so the scene opens fully dark with no fade into it.
      CreateDim(255, 255);
      Emote(PlayerActor(), 23);
      Wait(80);
      break;
    case 1:
      if (!StepReady()) return;
      Lighten();
      break;
    case 2:
      // DimNot(1) holds the narration until the lightening begun in step 1 has finished.
      if (!StepReady() || !DimNot(1)) return;
      Narrate(WAKING_NARRATION);
      Wait(WAKING_REST_FRAMES);
      break;
    case 3:
      if (!StepReady()) return;
      StartFadeOut();
      break;
    case 4:
      // Polled without advancing the step. The next stage is built here, so the screen must
      // already be black or the change would show.
      if (FadeOutFinished()) EndEventAsSkipped();
      return;
    default: return;
  }
  Next();
}

// The camera visits the boss, rests there and returns to the player before the lesson's three
// messages. Positions are read when a pan starts, not when the event does.
void RunBossIntroduction() {
  switch (gs.eventStep) {
    case 0: Wait(20); break;
    case 1:
      if (!StepReady()) return;
      Mark(PlayerActor(), 1);
      Wait(60);
      break;
    case 2:
      // Holds the script until gs.bossIndex names a living object, since its position is the
      // target of the pan.
      if (!StepReady() || !ActorExists(gs.bossIndex)) return;
      PanTo(ActorX(gs.bossIndex), ActorY(gs.bossIndex), 4.5f);
      break;
    case 3:
      if (!StepReady()) return;
      Wait(60);
      break;
    case 4:
      if (!StepReady()) return;
      PanTo(ActorX(PlayerActor()), ActorY(PlayerActor()), 5.5f);
      break;
    case 5:
      // Tests what StepReady does except walking, so a player still on the move does not delay the
      // lesson.
      if (!NoMessage() || !WaitElapsed() || !CameraArrived()) return;
      Say(CompanionActor(), 0, 3, BOSS_LESSON_FIRST, VOICE_HIYO, TEXT_SIZE_HUKIDASI_SMALL);
      ShakeBubble(5, 1, 3, 0.2f);
      break;
    case 6:
      if (!StepReady()) return;
      Narrate(BOSS_LESSON_COUNTER, true);
      break;
    case 7:
      if (!StepReady()) return;
      Say(CompanionActor(), 0, 3, BOSS_LESSON_LAST, VOICE_HIYO, TEXT_SIZE_HUKIDASI_SMALL);
      break;
    case 8:
      if (StepReady()) EndEvent();
      return;
    default: return;
  }
  Next();
}

// Step 0 is handled ahead of the shared gate, so it stops the companion at once even if a message
// or a wait is still pending. The remaining steps start an action and leave the waiting to the
// gate on later calls.
void RunBossEnding() {
  const int boss = gs.bossIndex, c = CompanionActor(), p = PlayerActor();
  if (gs.eventStep == 0) {
    if (ActorExists(c)) gs.objects[c].speed = 0.0f;
    Wait(40);
    Next();
    return;
  }
  // Step 5 starts both walks, and StepReady() covers the player's. The extra test keeps the turns
  // and lines of steps 6 to 10 from starting before the companion arrives too.
  if (!StepReady() || (gs.eventStep >= 6 && gs.eventStep <= 10 && !CompanionArrived())) return;
  switch (gs.eventStep) {
    case 1: PanTo(ActorX(boss), ActorY(boss) + 100.0f, 3.0f); break;
    case 2: Wait(100); break;
    case 3:
      // Keeps x, so the boss moves straight along y. The next step waits for the 60 frames but
      // does not test whether this walk has ended.
      Walk(boss, ActorX(boss), 150.0f, 12.0f);
      RemoveBossShadows();
      Wait(60);
      break;
    case 4:
      Sound(SE_SKY_FALL);
      ShakeScreen(40);
      // Later steps no longer use the boss index, so nothing after this depends on the record.
      if (ActorExists(boss)) ResetObject(boss);
      Mark(c, 2);
      Mark(p, 2);
      Face(c, 4);
      Face(p, 4);
      gs.bgmEnabled = 0;
      Wait(80);
      break;
    case 5:
      Walk(c, 9880, 850, 3);
      Walk(p, 9800, 840, 4);
      // The camera goes to the player's own destination; the companion ends 80 units to his right.
      PanTo(9800, 840, 4.5f);
      Wait(80);
      break;
    case 6:
      Face(c, 4);
      Face(p, 4);
      CreateDim(0, 255);
      Wait(60);
      break;
    case 7:
      Face(c, 7);
      Emote(c, 9);
      gs.frozenFlag = 1;
      Face(p, 1);
      if (!IsSoundPlaying(gs.bgmHandles[1])) PlaySound(gs.bgmHandles[1], PLAY_BACK, 1);
      break;
    case 8:
      Say(c, 0, 1, 0, VOICE_HIYO, TEXT_SIZE_HUKIDASI_HUGE);
      ShakeBubble(5, 1, 1, 0.2f);
      Wait(40);
      break;
    case 9:
      Say(c, 0, 1, 1, VOICE_HIYO, TEXT_SIZE_HUKIDASI_SMALL);
      Emote(c, 11);
      Emote(p, 19);
      Wait(40);
      break;
    case 10:
      Darken(255);
      Wait(120);
      break;
    case 11:
      Follow(p);
      ShowEnding();
      return;
    default: return;
  }
  Next();
}

void RunDimmedNarration() {
  const int step = gs.eventStep;
  const bool noMessage = NoMessage(), waited = WaitElapsed();
  switch (step) {
    case 0:
      if (!StepReady()) return;
      CreateDim(200, 200);
      Wait(60);
      break;
    case 1:
    case 5:
      if (!noMessage || !DimExists()) return;
      Darken(200);
      Wait(20);
      break;
    case 2:
    case 6:
      if (!noMessage || !waited || !DimNot(0)) return;
      Narrate(step == 2 ? VALLEY_WAY : VALLEY_LANTERN, true);
      Wait(60);
      break;
    case 3:
    case 7:
      if (!noMessage || !DimExists() || !waited) return;
      Lighten();
      break;
    case 4:
      if (!noMessage || !DimNot(1)) return;
      Narrate(VALLEY_AMBUSH);
      Wait(20);
      break;
    case 8:
      if (StepReady() && DimNot(1)) EndEvent();
      return;
    default: return;
  }
  Next();
}

void RunChoiceNarration() {
  const bool noMessage = NoMessage(), waited = WaitElapsed();
  switch (gs.eventStep) {
    case 0:
      if (!StepReady()) return;
      CreateDim(0, 200);
      ComeToRukasSide();
      Wait(60);
      break;
    case 1:
      // Names the companion because step 0 may have sent her walking; the choice opens once she
      // stands still.
      if (!StepReady(CompanionActor())) return;
      Narrate(14);  // the choice: its options move the step on by 1, 2 or 3
      break;
    case 2:
      // The step is already 2 while the choice is open, and the message test holds it there until
      // the window closes.
      if (!noMessage || !DimExists()) return;
      Darken(200);
      Wait(20);
      break;
    case 3:
      if (!noMessage || !waited || !DimNot(0)) return;
      Narrate(16, true);
      Wait(60);
      break;
    case 4:
      if (!noMessage || !DimExists() || !waited) return;
      Lighten();
      break;
    case 5:
      if (!StepReady() || !DimNot(1)) return;
      Say(CompanionActor(), 0, 3, 17, VOICE_HIYO, TEXT_SIZE_HUKIDASI_SMALL);
      break;
    case 6:
      if (StepReady()) EndEvent();
      return;
    default: return;
  }
  Next();
}

// Stays at step 1 until the ending is shown; ShowEnding clears the event state, so no Next follows
// it. Walking is not tested, so it cannot delay the ending.
void RunFinalWait() {
  if (gs.eventStep == 0) {
    Wait(80);
    gs.bgmEnabled = 0;
    Next();
  } else if (gs.eventStep == 1 && NoMessage() && WaitElapsed() && CameraArrived()) {
    ShowEnding();
  }
}
