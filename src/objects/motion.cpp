#include "objects/motion.h"

// Stubs until motion and map collision land.
void FaceTowardPoint(int, float, float) {}
void FaceAlongMotion(int, float, float) {}
void BounceShuttle(int) {}
void OrbitWithTornado(int) {}
void CollideWithMap(int) {}
void BreakWallCell(int, int, int, int) {}
void StrikeWallTile(int, int, float, float, int, int) {}
void AttackWallSpark(int, float, float) {}
bool PathBlocked(float, float, float, float, float*, float*) { return false; }
