// Counting and finding live objects and effects, shared by the fixtures.
// A variant of -1 matches every variant.
#pragma once

int CountObjects(int type, int variant = -1);
// The lowest slot holding such an object; -1 for none.
int FindObject(int type, int variant = -1);
int CountEffects(int kind, int variant = -1);
// The slot the next SpawnObject takes: the lowest free one, else the one
// past the high index.
int NextObjectSlot();
