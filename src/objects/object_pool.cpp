/*
 * Keeps the game's objects in a fixed array of slots, where type -1 marks a free one, and keeps
 * the slot numbers of special objects in gs so other code can find them directly. SpawnObject
 * fills the lowest free slot and registers it by type; ResetObject undoes the registration, lets
 * go of a carried companion and linked effects, and wipes the slot last. Stats meant to outlive
 * the pool must be saved before it is cleared, because clearing also resets the player and
 * companion indices.
 */
#include "objects/object_pool.h"

#include <cstring>

#include "frame/game_state.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/pool_spawn.h"

namespace {

// These codes must agree with the type values callers pass to SpawnObject, since registering and
// releasing both switch on them.
constexpr int TYPE_PLAYER = 0;
constexpr int TYPE_COMPANION = 1;
constexpr int TYPE_BOSS = 9;
constexpr int TYPE_ENEMY_ATTACK = 10;
constexpr int TYPE_GIMMICK = 12;
constexpr int TYPE_THUTARI = 16;
constexpr int TYPE_KYU = 17;
constexpr int TYPE_KABURI = 20;
constexpr int TYPE_TORNADO = 28;
constexpr int TYPE_EFFECT_OWNER = 29;

bool ValidSlot(int index) { return index >= 0 && index < OBJECT_CAPACITY; }

// The free-slot values; fields not named here keep what they held.
void WriteFreeSlotValues(ObjectRecord& o) {
  o.age = -1;
  o.auxFlag = 0;
  // LiveObject takes this value as a free slot, whatever the other fields still hold.
  o.type = -1;
  o.action = 0;
  o.variant = 0;
  o.param1 = o.param2 = o.param3 = o.param4 = 0.0f;
  o.auxA = o.auxB = o.auxC = o.auxD = -1.0f;
  o.dir = 0;
  o.x = o.y = o.prevX = o.prevY = 0.0f;
  o.vx = o.vy = 0.0f;
  o.drawX = o.drawY = 0.0f;
  o.radius = 0;
  o.workA = o.workB = o.workC = -1;
  o.workE = o.workF = o.workG = o.workH = -1;
  o.drawMode = 0;
  o.tintR = o.tintG = o.tintB = 0;
  o.blendParam = 0;
  o.layer = 0;
  o.frame = 0;
  o.frameBase = 0;
  o.scale = 1.0f;
  o.rotation = 0.0f;
  o.flip = 0;
  o.ownerType = -1;
  o.linkedEffect = -1;
  o.scriptedWalk = 0;
  o.selfIndex = -1;
  o.damage = 0;

  o.hp = -1;
  o.hpMax = -1;
  o.gaugeA = o.gaugeB = o.gaugeC = o.gaugeD = 0;
  o.slot1 = o.slot2 = o.slot3 = -1;
  o.slotIndex = 0;
  o.charge = 0;
  o.blinkTimer = 0;
  o.blinkStep = -1;
  o.emote = -1;
  o.walkAnimate = 1;
  o.onTop = -1;
  // The list is indexed by object slot, so marks left by the previous occupant would apply to
  // unrelated objects.
  std::memset(o.hitList, 0, sizeof o.hitList);
  o.targetX = o.targetY = -1.0f;
  o.cullMargin = -1;
  o.knockPower = 0.0f;
  o.reflected = 0;
  o.marker = -1;
  o.auxFlag3 = 0;
  o.spawnDelay = 0.0f;
  o.launched = 0;
  o.launchFrames = 0;
  o.explodeOnDeath = 1;
  o.captureTimer = 0.0f;
  o.auxInt10 = 0;
  o.auxFlag6 = 0;
}

}  // namespace

// Stores one slot per role, so a later spawn of the same type and variant replaces the earlier
// number. Types not listed are left unregistered here.
void RegisterTypeIndex(int type, int variant, int slot, int slotChoice) {
  switch (type) {
    case TYPE_PLAYER: gs.playerIndex = slot; break;
    case TYPE_COMPANION: gs.companionIndex = slot; break;
    case TYPE_BOSS: gs.bossIndex = slot; break;
    case TYPE_ENEMY_ATTACK:
      // Only variant 0 attacks take one of the three attack slots; a choice outside 0..2 registers
      // nothing.
      if (variant == 0 && slotChoice >= 0 && slotChoice < 3) gs.attackSlots[slotChoice] = slot;
      break;
    case TYPE_GIMMICK:
      if (variant == 9) gs.alarmIndex = slot;
      break;
    case TYPE_THUTARI:
      if (variant == 0 || variant == 1) gs.thutariIndex[variant] = slot;
      break;
    case TYPE_KYU: gs.kyuIndex = slot; break;
    case TYPE_KABURI:
      if (variant == 0 || variant == 1) gs.kaburiIndex[variant] = slot;
      break;
    default: break;
  }
}

void SpawnObject(int type, int variant, float x, float y, int dir, int ownerType, float param1,
                 float param2, float param3, float param4, int ownerIndex, int spawnTag,
                 float spawnDelay) {
  const int slot = TakeLowestFreeSlot(gs.objects, OBJECT_CAPACITY, gs.objectHighIndex);
  if (slot == -1) return;  // pool full: dropped
  ObjectRecord& o = gs.objects[slot];
  WriteSpawnValues(o, type, variant, x, y, dir, ownerType, param1, param2, param3, param4,
                   ownerIndex, slot);
  o.spawnTag = spawnTag;
  o.spawnDelay = spawnDelay;
  // param4 doubles as the attack slot choice, cut to an integer: 2.0 registers in attackSlots[2],
  // and -1.0 in none.
  RegisterTypeIndex(type, variant, slot, int(param4));
}

// Acts when the carrier is in action 6 and the companion is marked as carried. Clearing ownerIndex
// as well keeps the companion from pointing at a slot that is about to be emptied.
void ReleaseCarriedCompanion(int carrier) {
  if (!ValidSlot(carrier) || gs.objects[carrier].action != 6) return;
  if (!ValidSlot(gs.companionIndex) || gs.objects[gs.companionIndex].carried != 1) return;
  gs.objects[gs.companionIndex].carried = 0;
  gs.objects[gs.companionIndex].ownerIndex = -1;
}

void ResetObject(int index) {
  if (!ValidSlot(index)) return;
  ObjectRecord& o = gs.objects[index];

  // Must come before the switch and the wipe: it reads the carrier's action and gs.companionIndex,
  // which they reset.
  ReleaseCarriedCompanion(index);

  switch (o.type) {
    case TYPE_PLAYER: gs.playerIndex = -1; break;
    case TYPE_COMPANION: gs.companionIndex = -1; break;
    case TYPE_BOSS:
      gs.bossIndex = -1;
      // Removes every boss aura in the effect pool without comparing owners.
      for (int e = 0; e <= gs.effectHighIndex; ++e)
        if (gs.effects[e].type == EFFECT_BOSS_AURA) FreeEffect(e);
      break;
    case TYPE_ENEMY_ATTACK:
      // Finds the attack slot from param4 again, as at spawn, so changing param4 during the
      // object's life would clear a different slot. An attack with param2 at 1 leaves the slot as
      // it is.
      if (o.variant == 0 && o.param2 != 1.0f) {
        int choice = int(o.param4);
        if (choice >= 0 && choice < 3) gs.attackSlots[choice] = -1;
      }
      break;
    case TYPE_GIMMICK:
      if (o.variant == 9) gs.alarmIndex = -1;
      break;
    case TYPE_THUTARI:
      if (o.variant == 0 || o.variant == 1) gs.thutariIndex[o.variant] = -1;
      break;
    case TYPE_KYU: gs.kyuIndex = -1; break;
    case TYPE_KABURI:
      if (o.variant == 0 || o.variant == 1) gs.kaburiIndex[o.variant] = -1;
      break;
    case TYPE_TORNADO: gs.tornadoIndex = -1; break;
    case TYPE_EFFECT_OWNER:
      // The linked effect is released while its number is still known; the wipe below sets it to
      // -1.
      if (o.linkedEffect >= 0) FreeEffect(o.linkedEffect);
      break;
    default: break;
  }

  // Last, because the switch needs the type, variant and parameters.
  WriteFreeSlotValues(o);
}

// Marks the slots that the player and companion hold at this moment, so both must be registered
// before the call. Objects other than enemy attacks are left untouched.
void ExemptAllies(int index) {
  if (!ValidSlot(index)) return;
  ObjectRecord& o = gs.objects[index];
  if (o.type != TYPE_ENEMY_ATTACK) return;
  if (gs.playerIndex != -1) o.hitList[gs.playerIndex] = 1;
  if (gs.companionIndex != -1) o.hitList[gs.companionIndex] = 1;
}

// Copies the player's damage and trance and the companion's hp into gs. When one of them is
// absent, the value saved earlier stays.
void SaveCarryOverStats() {
  if (gs.playerIndex != -1) {
    gs.carriedPlayerDamage = gs.objects[gs.playerIndex].hp;
    gs.carriedTrance = gs.objects[gs.playerIndex].trance;
  }
  // A companion that has not had its first update is skipped. So is one sharing the player's slot,
  // whose hp would be a damage count and not remaining health.
  if (gs.companionIndex != -1 && gs.objects[gs.companionIndex].age >= 0 &&
      gs.companionIndex != gs.playerIndex)
    gs.carriedCompanionHp = gs.objects[gs.companionIndex].hp;
}

void ClearObjectPool() {
  // Free slots pass through as well and simply get their free values again. The high index bounds
  // the loop, so it is reset afterwards.
  for (int i = 0; i <= gs.objectHighIndex; ++i) ResetObject(i);
  gs.objectHighIndex = -1;
}
