// Indices into gs.seHandles of the sound effects the characters play, and
// the one-shot play they all use.
#pragma once

namespace se {
constexpr int WALK_VUSH = 0;
constexpr int AT_CHAIN = 6;
constexpr int DAMAGE_RUKA_HITO = 10;
constexpr int MAP_MOVE = 17;
constexpr int TEXT_PUSH = 29;
constexpr int MANTO1 = 55;
constexpr int RUKA_YES = 58;
constexpr int RUKA_NO = 59;
constexpr int RUKA_DON = 60;
constexpr int CRASH_METAL = 90;
}  // namespace se

// Plays sound effect `index` once in the background, from the top.
void PlaySe(int index);
