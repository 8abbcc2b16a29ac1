// Sound effects by name (file stem), played through the loaded handle table.
#pragma once

namespace fx {

// Indices into seHandles.
enum Sound : int {
  WALK_VUSH = 0,
  RECOVER_ = 9,
  DAMAGE_RUKA_HITO = 10,
  DAMAGE_HIYO = 11,
  GAUGE_CHARGE = 13,
  EXCLAMATION = 41,
  D_EKUSUKURAME = 42,
  QUESTION = 43,
  SWET = 46,
  TRANCE_GAUGE_UP = 47,
  OFFSET_ZERO_MAKE = 48,
  KEIKOKU = 66,
  HIMEI = 68,
  HEART_CAUTION = 72,
  KOUMORI_CHIRU = 73,
  HEART_ONE = 79,
  PIYO = 80,
  SET_BALL = 92,
};

// One-shot play from the start; nothing for an index outside the table.
void Play(int id);
void Stop(int id);
bool Playing(int id);
// Plays unless the sound is already playing.
void PlayOnce(int id);

// Starts a camera shake: mode, amplitudes, period, decay delay, decay factor.
void Shake(int mode, float ampX, float ampY, int period, int decayDelay, float decay);

}  // namespace fx
