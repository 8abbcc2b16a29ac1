// Facing, motion and map collision of one object.
#pragma once

// Sets `angle` (radians) and the 8-way `dir` toward a point.
void FaceTowardPoint(int object, float px, float py);
// 4-way facing toward a point while the object moves (measured from `sortY`).
void FaceAlongMotion(int object, float px, float py);
// The shuttle enemy's bounce: a half turn, or a random 90..270 degrees for variant 1.
void BounceShuttle(int object);
// Turns the object around the tornado by the tornado's last turn.
void OrbitWithTornado(int object);
// Keeps a circular object out of the wall cells it reaches; lets attacks and
// flung objects break or shake walls.
void CollideWithMap(int object);
// An attack object touching the circular wall of cell (column, row).
void AttackMeetsWall(int attack, int column, int row);
void BreakWallCell(int terrainClass, int column, int object, int row);
void StrikeWallTile(int object, int terrainClass, float cx, float cy, int column, int row);
void AttackWallSpark(int object, float px, float py);
// Whether the straight path runs into a wall circle; the hit point when it
// does (either pointer may be null).
bool PathBlocked(float x1, float y1, float x2, float y2, float* hitX, float* hitY);
