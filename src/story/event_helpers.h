// Stock operations of the event scripts, triggers and the boss.
#pragma once

#include <cstdint>

// Starts an event-mode walk of `object` toward (x, y).
void ScriptedWalk(int object, float x, float y, float speed, uint8_t animate);
void ScatterSpawn(int count, float x, float y, int radius, int type, int variant, int quiet);
// Releases enemy wave 0..8.
void SpawnWave(int wave);
void ShakeMessageWindow(float amplitude, float period, int dampingStart, float damping);
