/*
 * Fills the object core's tables at start: first the characters' types and contact rules, then the
 * companion's hit reaction and the aim for a ball sent back.
 */
#include "characters/character_hooks.h"

#include "characters/abilities.h"
#include "characters/companion.h"
#include "characters/contact_rules.h"
#include "characters/type_descriptors.h"
#include "objects/type_hooks.h"

namespace {
// Fits AimBall to the two-argument hook by fixing its last argument at false.
float AimBallSentBack(int ball, int thrower) { return AimBall(ball, thrower, false); }
}  // namespace

void RegisterCharacterHooks() {
  RegisterCharacterTypes();
  RegisterCharacterContactRules();
  SetHitReaction(COMPANION, HitCompanion);
  SetThrowBackAim(CAPTURED_BALL, AimBallSentBack);
}
