// What the object core asks of an object type whose behaviour lives in a
// higher layer: functions chosen by the type code, filled once at start-up
// by the layer that owns the type. An empty entry does nothing.
#pragma once

#include "objects/object_record.h"
#include "objects/object_type.h"

// self touches object `other`; `seen` is other as it was when the contact was found.
using ContactRule = void (*)(int self, int other, const ObjectRecord& seen);
// Runs before the contact pass of one object of the type.
using ContactPassStart = void (*)(int self);
// The victim's reaction to a blow from (fromX, fromY).
using HitReaction = void (*)(int victim, float fromX, float fromY);
// The angle at which `thrower` sends back object `thrown`.
using ThrowBackAim = float (*)(int thrown, int thrower);

struct TypeHooks {
  ContactRule contactRule = nullptr;
  ContactPassStart contactPassStart = nullptr;
  HitReaction hitReaction = nullptr;
  ThrowBackAim throwBackAim = nullptr;
};

// The hooks of a type; a type code outside the enum gets an empty entry.
const TypeHooks& HooksOf(int type);

void SetContactRule(ObjectType type, ContactRule rule, ContactPassStart passStart = nullptr);
void SetHitReaction(ObjectType type, HitReaction reaction);
void SetThrowBackAim(ObjectType type, ThrowBackAim aim);
