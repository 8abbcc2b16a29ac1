// Sound-effect slots the object core plays, named by their file stems.
#pragma once

namespace cue {
enum : int {
  SE_BREAK__ = 8,
  SE_DAMAGE_RUKA_HITO = 10,
  SE_DAMAGE_ENEMY = 12,
  SE_MAP_MOVE = 17,
  SE_HP_GET = 23,
  SE_HEART_GET = 24,
  SE_TEXT_VES_K = 30,
  SE_REFLECT = 50,
  SE_OFFSET_JUST = 67,
  SE_SLIP = 71,
  SE_ROCK_BREAK = 76,
  SE_SHOOT_REFRECT = 84,
  SE_CRASH_METAL = 90,
  SE_AT_SHOT = 3,
};
}  // namespace cue

// Plays sound-effect slot `index` once, from the top; nothing outside the table.
void PlayCue(int index);
