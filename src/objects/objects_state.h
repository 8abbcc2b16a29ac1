// State owned by the object core: the two pools and their registries.
#pragma once

#include <cstdint>

#include "objects/effect_entry.h"
#include "objects/object_record.h"

struct ObjectsState {
  ObjectRecord objects[OBJECT_CAPACITY] = {};
  int32_t objectHighIndex = -1;

  // Registry of unique objects (slot index, -1 = none).
  int32_t playerIndex = -1;
  int32_t companionIndex = -1;
  int32_t bossIndex = -1;
  int32_t tornadoIndex = -1;
  int32_t alarmIndex = -1;
  int32_t thutariIndex[2] = {-1, -1};
  int32_t kyuIndex = -1;
  int32_t kaburiIndex[2] = {-1, -1};
  int32_t attackSlots[3] = {-1, -1, -1};

  // Carried over a map change.
  int32_t carriedPlayerDamage = 0;
  int32_t carriedCompanionHp = 10;
  int32_t carriedSlots[3] = {2, 1, 0};
  int32_t carriedTrance = 0;

  EffectEntry effects[EFFECT_CAPACITY] = {};
  int32_t effectHighIndex = -1;

  // Registry of unique effect entries (slot index, -1 = none).
  int32_t systemWindowEffect = -1;
  int32_t fadeFilterEffect = -1;
  int32_t dangerFilterEffect = -1;
  int32_t idleMarkerEffect = -1;
  int32_t playerMarkerEffect = -1;
  int32_t companionMarkerIndex = -1;
  int32_t lightEffect = -1;
  int32_t damageHudIndex = -1;
  int32_t prologueEffect = -1;
};
