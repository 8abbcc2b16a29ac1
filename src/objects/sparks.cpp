#include "objects/sparks.h"

#include "frame/game_state.h"
#include "frame/kit.h"
#include "objects/effect_pool.h"
#include "objects/sound_cues.h"

namespace {
constexpr int KIND_SPARK = 28;
}

void PlayCue(int index) {
  if (index < 0 || index >= SE_COUNT) return;
  PlaySound(gs.seHandles[index], PLAY_BACK, 1);
}

bool ValidObject(int index) { return index >= 0 && index < OBJECT_CAPACITY; }

void SpawnSpark(int variant, float x, float y, float size, int owner) {
  int ownerType = ValidObject(owner) ? gs.objects[owner].type : -1;
  SpawnEffect(KIND_SPARK, variant, x, y, 0, ownerType, size, -1.0f, -1.0f, -1.0f,
              ValidObject(owner) ? owner : -1);
}

void StartShake(int mode, float ampX, float ampY, int period, int decayDelay, float decay) {
  gs.shakeMode = mode;
  gs.shakeAmpX = ampX;
  gs.shakeAmpY = ampY;
  gs.shakePeriod = period;
  gs.shakeDecayDelay = decayDelay;
  gs.shakeDecay = decay;
}
