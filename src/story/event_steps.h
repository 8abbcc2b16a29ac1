// The vocabulary of the event scripts: the conditions steps wait for and
// the commands they run. Every script is a switch on gs.eventStep whose
// cases return at once until their condition holds.
#pragma once

#include <cstdint>

// The actors: -1 when the stage holds none.
int PlayerActor();
int CompanionActor();
int ThutariA();
int ThutariB();

// No message open, `actor` (and the player) not walking, the wait elapsed
// and the camera arrived.
bool StepReady(int actor = -1);
bool NoMessage();
bool WaitElapsed();
bool CameraArrived();
bool Walking(int actor);
// The actor's y (0 when there is no such actor).
float ActorY(int actor);
float ActorX(int actor);
// Truncated sortY: the y of a walk that keeps the actor's depth.
float ActorDepth(int actor);
bool ActorExists(int actor);

void Next();
void GoTo(int step);
void Wait(int frames);

// Bubble over `speaker` (bubble style, placement, entry, voice, text size), black text.
void Say(int speaker, int style, int placement, int entry, int voice, int size);
// Speakerless bubble at a world point.
void SayAt(float x, float y, int style, int placement, int entry, int voice, int size,
           int speaker = -1);
// Bottom-window narration, white or blue.
void Narrate(int entry, bool blue = false);
void ShakeBubble(float velocity, float period, int dampingStart, float factor);

void Walk(int actor, float x, float y, float speed);
void Emote(int actor, int code);
void Face(int actor, int dir);
// Emotion mark `variant` over the actor (effect kind 15).
void Mark(int actor, int variant);
void RemoveMark(int actor);

// The dimming overlay.
void CreateDim(int start, int target);
void Darken(int target);
void Lighten();
bool DimExists();
// The overlay is not running command `command` (0 darken, 1 lighten).
bool DimNot(int command);

void Follow(int actor);
void PanTo(float x, float y, float speed);
void ShakeScreen(int decayDelay);
void Sound(int se);

// Spawns object `type` and returns its slot (-1 when the pool is full).
int SpawnActor(int type, int variant, float x, float y, int dir);
// A one-off effect entry at a point.
void SpawnEffectAt(int kind, int variant, float x, float y, int owner);

// cameraFollowIndex = player; step 0, no event.
void EndEvent();
// Step 0, no event, leaving the camera alone.
void ClearEventState();
// Puts stage `stage` in place of the current one: a fresh game state, the
// stage's map and objects. The frontend, which owns the stages, fills it at
// start-up.
using StageLoader = void (*)(int stage);
void SetStageLoader(StageLoader loader);
// The stage loader, a fade-in with input held off, the camera on the
// player; then the event state is cleared.
void ChangeStage(int stage);
// The ending screen; the event state is cleared.
void ShowEnding();
// Ends the running event as the event pause menu's skip does: the stage that
// follows it, built behind the black screen, and the fade-in. The frontend,
// which owns the skip, fills it at start-up.
using EventSkipper = void (*)();
void SetEventSkipper(EventSkipper skipper);
void EndEventAsSkipped();
