/*
 * Plays, stops and queries sounds by id through the handles in gs, and stores shake settings
 * there. An id out of range yields handle 0, on which the sound functions do nothing.
 */
#include "objects/fx_sound.h"

#include "frame/game_state.h"
#include "frame/kit.h"
#include "objects/entity_access.h"

namespace fx {
namespace {
int Handle(int id) { return id >= 0 && id < SE_COUNT ? gs.seHandles[id] : 0; }
}  // namespace

void Play(int id) {
  if (int h = Handle(id)) PlaySound(h, PLAY_BACK, 1);
}
void Stop(int id) {
  if (int h = Handle(id)) StopSound(h);
}
bool Playing(int id) {
  int h = Handle(id);
  return h && IsSoundPlaying(h);
}
// A sound still running is left to finish, not restarted.
void PlayOnce(int id) {
  if (!Playing(id)) Play(id);
}

void Shake(int mode, float ampX, float ampY, int period, int decayDelay, float decay) {
  gs.shakeMode = mode;
  gs.shakeAmpX = ampX;
  gs.shakeAmpY = ampY;
  gs.shakePeriod = period;
  gs.shakeDecayDelay = decayDelay;
  gs.shakeDecay = decay;
}

float RandomUnit() { return float(RandomInt(10000)) / 10000.0f; }

}  // namespace fx
