// Small helpers shared by the enemy, attack, mushroom and boss behaviours:
// their sounds, slot checks, facing and running, shakes and effects.
#pragma once

#include "frame/shake.h"
#include "frame/sounds.h"
#include "objects/entity_access.h"
#include "objects/geometry.h"
#include "objects/object_record.h"

// The record at `index` when it is a live (not free) slot, else nullptr.
using fx::LiveObject;
// The companion's record, or nullptr when there is none.
ObjectRecord* Companion();
// The companion exists and panics (her action 2).
bool CompanionPanicking();
// Centre distance between two live objects; a huge value when either is missing.
float DistanceBetween(int a, int b);

// Faces the target object and sets the velocity toward it (k > 0) or away
// from it (k < 0) at speed x |k|. Nothing when the target is missing.
void RunToward(int object, int target, float k);
void FaceObject(int object, int target);

// The shadow that follows an enemy on the ground.
void SpawnShadow(int object);

// The hit shake of a struck enemy: drawX wobbles by workD while workH counts down.
void ApplyHitShake(ObjectRecord& o);

// Side-facing sprites face left in the sheets: mirrored for dir 1..3.
void FaceSideways(ObjectRecord& o);

// Plain look after a wind-up: no overlay, near-white tint, opaque.
void ClearWindUpFlash(ObjectRecord& o);
