#include "story/event_helpers.h"

// Stubs until the event helpers land.
void ScriptedWalk(int, float, float, float, uint8_t) {}
void ScatterSpawn(int, float, float, int, int, int, int) {}
void SpawnWave(int) {}
void ShakeMessageWindow(float, float, int, float) {}
void CalmCompanion() {}
