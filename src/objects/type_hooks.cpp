/*
 * Keeps one table of behaviour per object type, filled through RegisterType and the setters and
 * read through HooksOf. Codes outside the table read one shared empty entry, so callers get a
 * valid reference for whatever code they pass, -1 of a free slot included.
 */
#include "objects/type_hooks.h"

#include "frame/assets.h"
#include "frame/game_state.h"

namespace {
TypeHooks hooks[OBJECT_TYPE_COUNT];
const TypeHooks noHooks;
}  // namespace

const TypeHooks& HooksOf(int type) {
  return type >= 0 && type < OBJECT_TYPE_COUNT ? hooks[type] : noHooks;
}

void RegisterType(const TypeDescriptor& d) {
  if (d.type < 0 || d.type >= OBJECT_TYPE_COUNT) return;
  hooks[d.type].descriptor = d;
  // A descriptor without a rule keeps one set earlier through SetContactRule.
  if (d.contactRule) hooks[d.type].contactRule = d.contactRule;
  const TypeSheet& s = d.sheet;
  if (s.path)
    AddSheet({s.path, OBJECT_SHEET_BASE + d.type, s.cells, s.columns, s.rows, s.cellW, s.cellH});
}

void SetContactRule(ObjectType type, ContactRule rule, ContactPassStart passStart) {
  hooks[type].contactRule = rule;
  // Overwritten even when passStart is left out, which clears an earlier one.
  hooks[type].contactPassStart = passStart;
}

void SetHitReaction(ObjectType type, HitReaction reaction) { hooks[type].hitReaction = reaction; }

void SetThrowBackAim(ObjectType type, ThrowBackAim aim) { hooks[type].throwBackAim = aim; }

void SetDefeatReaction(ObjectType type, DefeatReaction reaction) {
  hooks[type].defeatReaction = reaction;
}

void SetTypeUpdate(ObjectType type, ObjectUpdate update) { hooks[type].update = update; }
