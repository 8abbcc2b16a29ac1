// What the lower layers ask of an object type whose behaviour lives in a
// higher layer: each type's descriptor, given by the type's own file, and
// functions chosen by the type code, all filled once at start-up by the
// layer that owns the type. An empty entry does nothing.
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

// The initial values of an enemy body, applied on its first update after
// the ones every enemy shares.
struct EnemyStart {
  int radius = 0;
  int hp = 0;
  float speed = 0.0f;
  int reach = -1;        // gaugeA = gaugeB; -1 = not set
  int strikeReach = -1;  // gaugeC = gaugeD; -1 = not set
  int slot1 = 0;         // the attack kind it spawns
  int frame = -1;        // frameBase and frame; -1 = not set
  int cullMargin = 0;
};

// The cell of a captured ball rolled from an enemy of the type.
using BallCellChoice = int (*)(const ObjectRecord& ball);

// A type's picture: one file cut into equal cells, row by row.
struct TypeSheet {
  const char* path = nullptr;  // none: the type draws nothing
  int cells = 0, columns = 0, rows = 0;
  int cellW = 0, cellH = 0;
};

// One object type as a whole: defined in the type's own file and given to
// RegisterType once at start-up.
struct TypeDescriptor {
  ObjectType type = OBJECT_TYPE_COUNT;
  const char* name = nullptr;  // for dumps
  TypeSheet sheet = {};        // loaded into slot OBJECT_SHEET_BASE + type
  float shadowScale = 0.6f;    // of the shadow under it
  // Pushed, countered, flung and captured as an enemy; driven by the enemy frame.
  bool enemyBody = false;
  ContactRule contactRule = nullptr;

  // Enemy bodies: their part of the enemy frame.
  const EnemyStart* start = nullptr;  // none: `init` sets every value
  ObjectUpdate init = nullptr;        // after `start` (values by variant)
  ObjectUpdate decide = nullptr;      // the decision step while not held
  ObjectUpdate animate = nullptr;     // the cell choice, every frame after the update
  float depthOffset = 0.0f;           // sortY = y + depthOffset
  bool shadow = false;                // spawns its shadow on its first update
  BallCellChoice ballCell = nullptr;  // none: cell 0
};

struct TypeHooks {
  TypeDescriptor descriptor;
  ObjectUpdate update = nullptr;
  ContactRule contactRule = nullptr;
  ContactPassStart contactPassStart = nullptr;
  HitReaction hitReaction = nullptr;
  ThrowBackAim throwBackAim = nullptr;
  DefeatReaction defeatReaction = nullptr;
};

// The hooks of a type; a type code outside the enum gets an empty entry.
const TypeHooks& HooksOf(int type);
inline const TypeDescriptor& DescriptorOf(int type) { return HooksOf(type).descriptor; }

// Enters a type's descriptor in the table: its contact rule, and its sheet
// for the asset load (sheets load in the order their types are registered).
void RegisterType(const TypeDescriptor& descriptor);

void SetTypeUpdate(ObjectType type, ObjectUpdate update);
void SetContactRule(ObjectType type, ContactRule rule, ContactPassStart passStart = nullptr);
void SetHitReaction(ObjectType type, HitReaction reaction);
void SetThrowBackAim(ObjectType type, ThrowBackAim aim);
void SetDefeatReaction(ObjectType type, DefeatReaction reaction);
