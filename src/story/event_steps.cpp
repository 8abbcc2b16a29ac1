/*
 * Implements the conditions and commands of the event scripts on top of the shared game state.
 * Walks, pans, waits and messages are only started here; a script then moves its step on and uses
 * StepReady or a narrower test to hold the next step until they are over. Commands aimed at an
 * actor that is not live leave the objects alone, so scripts can name actors the stage lacks.
 * Loading a stage and skipping an event go through function pointers that must be set beforehand.
 */
#include "story/event_steps.h"

#include "characters/object_types.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/sounds.h"
#include "objects/effect_behaviours.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/object_pool.h"
#include "story/event_helpers.h"
#include "story/field_text.h"
#include "story/messages.h"

namespace {

bool Live(int actor) {
  // The slot test has to come first, as the last test reads the array.
  return IsObjectSlot(actor) && actor <= gs.objectHighIndex && gs.objects[actor].type >= 0;
}

// The slot the next spawn into a pool of `capacity` will take, or -1.
template <typename Record>
int NextFreeSlot(const Record* pool, int high, int capacity) {
  // Predicts the slot instead of being told it: the lowest free one, else the one after `high`.
  // With high 4 and slot 2 free it gives 2; with none free it gives 5, or -1 if the capacity is 5.
  for (int i = 0; i <= high && i < capacity; ++i)
    if (pool[i].type == -1) return i;
  return high + 1 < capacity ? high + 1 : -1;
}

EffectEntry* Dim() {
  const int d = gs.dimOverlay;
  if (d < 0 || d >= EFFECT_CAPACITY) return nullptr;
  EffectEntry& e = gs.effects[d];
  // The stored index can outlive its overlay, so the entry must still be a filter of variant 0.
  return e.type == EFFECT_FILTER && e.variant == 0 ? &e : nullptr;
}

}  // namespace

int PlayerActor() { return gs.playerIndex; }
int CompanionActor() { return gs.companionIndex; }
int ThutariA() { return gs.thutariIndex[0]; }
int ThutariB() { return gs.thutariIndex[1]; }

bool NoMessage() { return CurrentMessageEntry() == -1; }
bool WaitElapsed() { return gs.eventTimer >= gs.eventWait; }
bool CameraArrived() { return gs.cameraPanSpeed == 0.0f; }
bool Walking(int actor) { return Live(actor) && gs.objects[actor].scriptedWalk != 0; }
bool ActorExists(int actor) { return Live(actor); }
float ActorX(int actor) { return Live(actor) ? gs.objects[actor].x : 0.0f; }
float ActorY(int actor) { return Live(actor) ? gs.objects[actor].y : 0.0f; }
float ActorDepth(int actor) { return Live(actor) ? float(int(gs.objects[actor].sortY)) : 0.0f; }

bool StepReady(int actor) {
  // With the default actor of -1, Walking is false and only the player's walk counts.
  return NoMessage() && !Walking(PlayerActor()) && !Walking(actor) && WaitElapsed() &&
         CameraArrived();
}

void Next() { ++gs.eventStep; }
void GoTo(int step) { gs.eventStep = step; }
void Wait(int frames) {
  // Restarts the count, so a second Wait replaces the first and does not add to it.
  gs.eventTimer = 0;
  gs.eventWait = frames;
}

void SayAt(float x, float y, int style, int placement, int entry, int voice, int size,
           int speaker) {
  OpenMessage(style, placement, entry, voice, size, int(FieldTextColour(FIELD_TEXT_BUBBLE)),
              speaker, x, y);
}

void Say(int speaker, int style, int placement, int entry, int voice, int size) {
  SayAt(ActorX(speaker), ActorY(speaker), style, placement, entry, voice, size,
        Live(speaker) ? speaker : -1);
}

void Narrate(int entry, bool blue) {
  const int colour = blue ? int(FieldTextColour(FIELD_TEXT_NARRATION)) : -1;
  OpenMessage(-1, 4, entry, 0, -1, colour, -1, 0.0f, 0.0f);
}

void ShakeBubble(float velocity, float period, int dampingStart, float factor) {
  ShakeMessageWindow(velocity, period, dampingStart, factor);
}

void Walk(int actor, float x, float y, float speed) {
  if (Live(actor)) ScriptedWalk(actor, x, y, speed, 1);
}
void Emote(int actor, int code) {
  if (Live(actor)) SetEmote(actor, code);
}
void Face(int actor, int dir) {
  if (Live(actor)) gs.objects[actor].dir = dir;
}

void Mark(int actor, int variant) {
  if (!Live(actor)) return;
  const ObjectRecord& o = gs.objects[actor];
  // Placed 60 above the actor's centre, with the actor as owner.
  SpawnEffect(EFFECT_EMOTION_MARKER, variant, o.x, o.y - 60.0f, 0, o.type, -1.0f, -1.0f, -1.0f,
              -1.0f, actor);
}
void RemoveMark(int actor) {
  if (Live(actor)) FreeMarkerOf(actor);
}

void CreateDim(int start, int target) {
  // Must be worked out before the spawn, which fills the slot. The type check afterwards confirms
  // the guess; if it fails, dimOverlay is -1 and Darken and Lighten do nothing.
  const int slot = NextFreeSlot(gs.effects, gs.effectHighIndex, EFFECT_CAPACITY);
  SpawnEffect(EFFECT_FILTER, 0, gs.cameraX, gs.cameraY, 0, -1, -1.0f, float(start), float(target),
              -1.0f, -1);
  gs.dimOverlay = slot >= 0 && gs.effects[slot].type == EFFECT_FILTER ? slot : -1;
}
void Darken(int target) {
  if (EffectEntry* d = Dim()) {
    d->param3 = float(target);
    // param1 holds the running command, 0 here and 1 in Lighten; DimNot compares against it.
    d->param1 = 0.0f;
  }
}
void Lighten() {
  if (EffectEntry* d = Dim()) d->param1 = 1.0f;
}
bool DimExists() { return Dim() != nullptr; }
bool DimNot(int command) {
  const EffectEntry* d = Dim();
  // A missing overlay counts as not running the command, so a script waiting for Lighten to finish
  // goes on once the overlay is gone.
  return !d || int(d->param1) != command;
}

void Follow(int actor) { gs.cameraFollowIndex = actor; }
void PanTo(float x, float y, float speed) {
  // Stops following first. A speed other than 0 then keeps CameraArrived false until the speed is
  // cleared.
  gs.cameraFollowIndex = -1;
  gs.cameraTargetX = x;
  gs.cameraTargetY = y;
  gs.cameraPanSpeed = speed;
}

void ShakeScreen(int decayDelay) {
  gs.shakeMode = 3;
  gs.shakeAmpX = gs.shakeAmpY = 10.0f;
  gs.shakePeriod = 2;
  gs.shakeDecayDelay = decayDelay;
  gs.shakeDecay = 0.4f;
  // Starts the shake from its beginning even if one is already running.
  gs.shakeFrames = 0;
}

void Sound(int se) { PlaySoundEffect(se); }

int SpawnActor(int type, int variant, float x, float y, int dir) {
  const int slot = NextFreeSlot(gs.objects, gs.objectHighIndex, OBJECT_CAPACITY);
  SpawnObject(type, variant, x, y, dir, -1, -1.0f, -1.0f, -1.0f, -1.0f, -1, -1, 0.0f);
  // Returns -1 as well when the predicted slot does not hold the requested type.
  return slot >= 0 && gs.objects[slot].type == type ? slot : -1;
}

void SpawnEffectAt(int kind, int variant, float x, float y, int owner) {
  SpawnEffect(kind, variant, x, y, 0, -1, -1.0f, -1.0f, -1.0f, -1.0f, owner);
}

void ClearEventState() {
  gs.eventStep = 0;
  gs.eventId = -1;
  gs.eventActive = 0;
}

void EndEvent() {
  gs.cameraFollowIndex = gs.playerIndex;
  ClearEventState();
}

namespace {
StageLoader stageLoader = nullptr;
}  // namespace

void SetStageLoader(StageLoader loader) { stageLoader = loader; }

void ChangeStage(int stage) {
  // Comes first because the loader brings in a fresh game state, which would wipe out the settings
  // below.
  if (stageLoader) stageLoader(stage);
  gs.fadeDirection = FADE_IN;
  gs.inputEnabled = 0;
  gs.cameraFollowIndex = gs.playerIndex;
  ClearEventState();
}

namespace {
EventSkipper eventSkipper = nullptr;
}  // namespace

void SetEventSkipper(EventSkipper skipper) { eventSkipper = skipper; }

void EndEventAsSkipped() {
  if (eventSkipper) eventSkipper();
}

void ShowEnding() {
  // Leaves the camera alone; RunBossEnding points it at the player before calling this.
  gs.sceneState = SCENE_ENDING;
  ClearEventState();
}
