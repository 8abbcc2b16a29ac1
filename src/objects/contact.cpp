#include "objects/contact.h"

// Stubs until contact and damage land.
void ResolveContacts(int) {}
int ContactTest(int, int) { return -1; }
void ApplyDamage(int, int, int, int) {}
void SpawnDeflectSpark(int, int, float) {}
void StrikeWithSpark(int, int, float) {}
void KillWithSpark(int, float) {}
void ThrowBackShot(int, int) {}
void ThrowBackBall(int, int) {}
void FlingObject(int, int) {}
void HealObject(int, int) {}
void PullObjectToward(int, int, float) {}
void SpawnEnemyAttack(int, int, int, float) {}
void InvulnerabilityBlink(int) {}
