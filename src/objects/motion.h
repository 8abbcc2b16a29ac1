// Facing, motion and map collision of one object.
#pragma once

void FaceTowardPoint(int object, float px, float py);
void FaceAlongMotion(int object, float px, float py);
void BounceShuttle(int object);
void OrbitWithTornado(int object);
void CollideWithMap(int object);
void BreakWallCell(int terrainClass, int column, int object, int row);
void StrikeWallTile(int object, int terrainClass, float cx, float cy, int column, int row);
void AttackWallSpark(int object, float px, float py);
// Whether the straight path runs into a wall circle; the hit point when it does.
bool PathBlocked(float x1, float y1, float x2, float y2, float* hitX, float* hitY);
