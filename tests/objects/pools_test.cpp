#include "characters/object_types.h"
#include "object_fixture.h"
#include "objects/effect_pool.h"

class Pools : public ObjectFixture {
 protected:
  static void Spawn(int type, int variant = 0, float param2 = 0, float param4 = 0) {
    SpawnObject(type, variant, 1, 2, 0, -1, 0, param2, 0, param4, -1, 0, 0);
  }
};

TEST_F(Pools, ObjectSlotsAreReusedLowestFirstAndAFullPoolDrops) {
  for (int i = 0; i < 5; ++i) Spawn(ANT);
  EXPECT_EQ(gs.objectHighIndex, 4);
  ResetObject(2);
  ResetObject(1);
  EXPECT_EQ(gs.objectHighIndex, 4);
  Spawn(SHOOTER);
  EXPECT_EQ(gs.objects[1].type, SHOOTER);
  EXPECT_EQ(gs.objects[1].age, -1);
  EXPECT_EQ(gs.objects[1].prevX, 1);
  EXPECT_EQ(gs.objects[1].selfIndex, 1);
  while (gs.objectHighIndex < OBJECT_CAPACITY - 1) Spawn(ANT);
  Spawn(ANT);  // fills slot 2, the last free one
  EXPECT_EQ(gs.objects[2].type, ANT);
  gs.objects[999].x = 42;
  Spawn(BOSS);  // full: dropped silently
  EXPECT_EQ(gs.bossIndex, -1);
  EXPECT_EQ(gs.objectHighIndex, OBJECT_CAPACITY - 1);
  EXPECT_EQ(gs.objects[999].x, 42);
}

TEST_F(Pools, RemovalClearsTheRegistries) {
  Spawn(BOSS);
  SpawnEffect(25, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1);
  SpawnEffect(25, 1, 0, 0, 0, -1, 0, 0, 0, 0, -1);
  SpawnEffect(28, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1);
  ResetObject(0);
  EXPECT_EQ(gs.bossIndex, -1);
  EXPECT_EQ(CountEffects(25), 0);
  EXPECT_EQ(CountEffects(28), 1);

  Spawn(ENEMY_ATTACK, 0, 1.0f, 2.0f);  // a second attack in slot choice 2
  int kept = gs.attackSlots[2];
  ASSERT_NE(kept, -1);
  ResetObject(kept);
  EXPECT_EQ(gs.attackSlots[2], kept);  // param2 1.0: entry left alone
  Spawn(ENEMY_ATTACK, 0, 0.0f, 1.0f);
  int cleared = gs.attackSlots[1];
  ResetObject(cleared);
  EXPECT_EQ(gs.attackSlots[1], -1);
  Spawn(ENEMY_ATTACK, 0, 0.0f, 7.0f);  // out-of-range slot choice: nothing registered
  Spawn(ENEMY_ATTACK, 0, 0.0f, -1.0f);

  Spawn(COMPANION);
  int companion = gs.companionIndex;
  Spawn(ANT);
  int carrier = gs.objectHighIndex;
  gs.objects[companion].carried = 1;
  gs.objects[companion].ownerIndex = carrier;
  gs.objects[carrier].action = 6;
  ResetObject(carrier);
  EXPECT_EQ(gs.objects[companion].carried, 0);
  EXPECT_EQ(gs.objects[companion].ownerIndex, -1);
  ResetObject(-1);
  ResetObject(OBJECT_CAPACITY);
}

TEST_F(Pools, EffectSlotsAndMarkerRegistry) {
  int owner = Place(PLAYER, 0, 0, 10);
  for (int i = 0; i < 3; ++i) SpawnEffect(18, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1);
  SpawnEffect(15, 3, 0, 0, 0, 0, 0, 0, 0, 0, owner);
  gs.playerMarkerEffect = 3;
  gs.objects[owner].marker = 3;
  FreeEffect(3);
  EXPECT_EQ(gs.playerMarkerEffect, -1);
  EXPECT_EQ(gs.objects[owner].marker, -1);
  FreeEffect(1);
  EXPECT_EQ(gs.effectHighIndex, 3);
  SpawnEffect(19, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1);
  EXPECT_EQ(gs.effects[1].type, 19);
  // A marker whose owner index is garbage frees without touching any object.
  SpawnEffect(15, 2, 0, 0, 0, 0, 0, 0, 0, 0, 5000);
  FreeEffect(3);
  while (gs.effectHighIndex < EFFECT_CAPACITY - 1) SpawnEffect(18, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1);
  SpawnEffect(28, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1);  // full: dropped
  EXPECT_EQ(CountEffects(28), 0);
  ClearEffectPool();
  EXPECT_EQ(gs.effectHighIndex, -1);
  EXPECT_EQ(gs.effects[10].type, -1);
  FreeEffect(-1);
}

// A slot taken for the first time since start-up starts from the free-slot
// values, exactly like a slot freed by ResetObject, not from zeros.
TEST_F(Pools, FirstUseOfASlotStartsFromTheFreeValues) {
  Spawn(ANT);
  Spawn(ANT);
  ResetObject(1);
  gs.objects[1].speed = 3.5f;  // a kept field survives reuse
  Spawn(COMPANION);            // reused slot 1
  Spawn(SHOOTER);              // fresh slot 2
  for (int slot : {0, 1, 2}) {
    SCOPED_TRACE(slot);
    const ObjectRecord& o = gs.objects[slot];
    EXPECT_EQ(o.emote, -1);
    EXPECT_EQ(o.marker, -1);
    EXPECT_EQ(o.walkAnimate, 1);
    EXPECT_EQ(o.explodeOnDeath, 1);
    EXPECT_EQ(o.scale, 1.0f);
    EXPECT_EQ(o.workA, -1);
    EXPECT_EQ(o.auxA, -1.0f);
    EXPECT_EQ(o.hp, -1);
    EXPECT_EQ(o.linkedEffect, -1);
    EXPECT_EQ(o.selfIndex, slot);  // the spawn's own fields still win
    EXPECT_EQ(o.age, -1);
  }
  EXPECT_EQ(gs.objects[1].speed, 3.5f);
  EXPECT_EQ(gs.objects[1].type, COMPANION);

  // After a pool clear the slots are not fresh any more: kept fields stay.
  gs.objects[2].speed = 2.0f;
  ClearObjectPool();
  Spawn(ANT);
  Spawn(ANT);
  Spawn(ANT);
  EXPECT_EQ(gs.objects[2].speed, 2.0f);

  SpawnEffect(18, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1);
  const EffectEntry& e = gs.effects[0];
  EXPECT_EQ(e.scale, 1.0f);
  EXPECT_EQ(e.linkedEffect, -1);
  EXPECT_EQ(e.workA, -1);
  EXPECT_EQ(e.param1, 0.0f);  // spawn fields are written after the free values
  EXPECT_EQ(e.selfIndex, 0);
}
