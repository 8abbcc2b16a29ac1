// Contact between objects: pushes, damage, counters, pickups and pulls.
#pragma once

// The contact pass of one object against every other.
void ResolveContacts(int self);
// i when object i touches self, else -1.
int ContactTest(int self, int i);
// victimClass: 0 the player, 1 the companion, else the victim's type.
void ApplyDamage(int attackerIndex, int victimClass, int victim, int amount);
void SpawnDeflectSpark(int otherIndex, int object, float size);
void StrikeWithSpark(int amount, int object, float size);
void KillWithSpark(int object, float size);
void ThrowBackShot(int shotIndex, int self);
void ThrowBackBall(int ballIndex, int self);
void FlingObject(int self, int otherIndex);
void HealObject(int amount, int object);
void PullObjectToward(int puller, int index, float step);
// Sets self moving toward the tornado it touches (gas, shots, balls).
void PullTowardTornado(int self, int tornado);
void SpawnEnemyAttack(int kind, int enemy, int aimMode, float value);
void InvulnerabilityBlink(int object);
