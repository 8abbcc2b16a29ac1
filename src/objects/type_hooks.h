// What the object core asks of an object type whose behaviour lives in a
// higher layer: functions chosen by the type code, filled once at start-up
// by the layer that owns the type. An empty entry does nothing.
#pragma once

#include "objects/object_record.h"
#include "objects/object_type.h"

// The per-frame update of an object of the type (initialises it when its
// age is -1).
using ObjectUpdate = void (*)(int object);
// self touches object `other`; `seen` is other as it was when the contact was found.
using ContactRule = void (*)(int self, int other, const ObjectRecord& seen);
// Runs before the contact pass of one object of the type.
using ContactPassStart = void (*)(int self);
// The victim's reaction to a blow from (fromX, fromY).
using HitReaction = void (*)(int victim, float fromX, float fromY);
// What follows the defeat of object `object` (the boss's ending scene).
using DefeatReaction = void (*)(int object);
// The angle at which `thrower` sends back object `thrown`.
using ThrowBackAim = float (*)(int thrown, int thrower);

struct TypeHooks {
  ObjectUpdate update = nullptr;
  ContactRule contactRule = nullptr;
  ContactPassStart contactPassStart = nullptr;
  HitReaction hitReaction = nullptr;
  ThrowBackAim throwBackAim = nullptr;
  DefeatReaction defeatReaction = nullptr;
};

// The hooks of a type; a type code outside the enum gets an empty entry.
const TypeHooks& HooksOf(int type);

void SetTypeUpdate(ObjectType type, ObjectUpdate update);
void SetContactRule(ObjectType type, ContactRule rule, ContactPassStart passStart = nullptr);
void SetHitReaction(ObjectType type, HitReaction reaction);
void SetThrowBackAim(ObjectType type, ThrowBackAim aim);
void SetDefeatReaction(ObjectType type, DefeatReaction reaction);
