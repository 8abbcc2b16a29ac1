// Collision of objects with the walls of the field map: pushing out, breaking
// and shaking walls, and whether a straight path is blocked.
#pragma once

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
