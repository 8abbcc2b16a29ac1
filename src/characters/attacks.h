// The enemy attack objects (type 10) and gas clouds (type 24).
#pragma once

// The per-frame steering of a shot: straight, or homing after 30 frames.
void SteerShot(int shot);
// Type 24: the mushroom's gas, a leading cloud and its followers.
void UpdateGasCloud(int object);
// The variants of type 10.
void UpdateSlash(int object);
void UpdateShot(int object);
