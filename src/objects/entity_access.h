// Checked access to pool records by an index that came from data or from
// another record: nullptr when the index is out of range or the slot is free.
#pragma once

#include "frame/game_state.h"
#include "frame/kit.h"

namespace fx {

inline ObjectRecord* LiveObject(int index) {
  if (index < 0 || index >= OBJECT_CAPACITY || index > gs.objectHighIndex) return nullptr;
  ObjectRecord& o = gs.objects[index];
  return o.type == -1 ? nullptr : &o;
}

inline EffectEntry* LiveEffect(int index) {
  if (index < 0 || index >= EFFECT_CAPACITY || index > gs.effectHighIndex) return nullptr;
  EffectEntry& e = gs.effects[index];
  return e.type < 0 ? nullptr : &e;
}

inline ObjectRecord* PlayerObject() { return LiveObject(gs.playerIndex); }
inline ObjectRecord* CompanionObject() { return LiveObject(gs.companionIndex); }

// The object at `index` when it is live and of the given type.
inline ObjectRecord* ObjectOfType(int index, int type) {
  ObjectRecord* o = LiveObject(index);
  return o && o->type == type ? o : nullptr;
}

// The same once it has started: its age counts up from 0 (a record set up
// this frame, before its first update, is not in play yet).
inline ObjectRecord* StartedObjectOfType(int index, int type) {
  ObjectRecord* o = ObjectOfType(index, type);
  return o && o->age >= 0 ? o : nullptr;
}

// Camera movement of this frame, for entries that move with the screen.
inline float CameraStepX() { return gs.cameraX - gs.cameraPrevX; }
inline float CameraStepY() { return gs.cameraY - gs.cameraPrevY; }

// A fresh uniform number 0..1 from the kit.
inline float RandomUnit() { return float(RandomInt(10000)) / 10000.0f; }

}  // namespace fx
