// Facing and motion of one object.
#pragma once

// Sets `angle` (radians) and the 8-way `dir` toward a point.
void FaceTowardPoint(int object, float px, float py);
// 4-way facing toward a point while the object moves (measured from `sortY`).
void FaceAlongMotion(int object, float px, float py);
// The shuttle enemy's bounce: a half turn, or a random 90..270 degrees for variant 1.
void BounceShuttle(int object);
// Turns the object around the tornado by the tornado's last turn.
void OrbitWithTornado(int object);
