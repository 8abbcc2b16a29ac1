// The per-type behaviour entry points. Each returns at once when the
// object's type is not its own.
#pragma once

// player.cpp, stage objects (exits, items, props, triggers, NPCs, blasts, shards)
void UpdatePlayer(int object);      // 0
void UpdateAreaExit(int object);    // 2
void UpdateJunkOrItem(int object);  // 21, 11
void UpdateProp(int object);        // 12, 13, 19
void UpdateThutari(int object);     // 16
void UpdateKyu(int object);         // 17
void UpdateKaburi(int object);      // 20
void UpdateBlast(int object);       // 22, 25, 27
void UpdateRockShard(int object);   // 26

// companion.cpp, abilities.cpp
void UpdateCompanion(int object);     // 1
void UpdateOffsetField(int object);   // 18
void UpdateTornado(int object);       // 28
void UpdateCapturedBall(int object);  // 29

// enemies.cpp, attacks.cpp, boss.cpp, mushroom.cpp
void UpdateEnemy(int object);     // 3..9
void UpdateAttack(int object);    // 10, 24
void UpdateMushroom(int object);  // 23
