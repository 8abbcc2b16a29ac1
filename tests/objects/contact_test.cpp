/*
 * Places a few records by hand in the global gs, calls the contact functions on them directly and
 * reads the outcome from the same records; no frame runs in between. ResolveContacts is called
 * with one slot, which may be the attack, its target, the reflect field, an exit or a trigger.
 * Spent attacks, raised guards and hit marks stay on the records after a pass, so tests that loop
 * over cases put them back by hand before the next row. A few tests also touch the settings, the
 * boss index or the counter miss note, and set those back at their end.
 */
#include "objects/contact.h"
#include "characters/object_types.h"
#include "frame/settings.h"
#include "object_fixture.h"
#include "objects/counter_miss.h"
#include "objects/effect_pool.h"

class Contact : public ObjectFixture {
 protected:
  // The player's hp counts damage upwards: 0 is unhurt, and a hit of 3 leaves 3. Enemies count the
  // usual way, down to 0.
  void SetUp() override {
    ObjectFixture::SetUp();
    player = Place(PLAYER, 500, 500, 20);
    gs.objects[player].hp = 0;
    gs.objects[player].guard = 0;
    gs.objects[player].knockPower = 10;
    gs.objects[player].auxFlag6 = 1;
  }
  // Places an attack owned by an ant and returns the attack's slot. The owner stands at (900,
  // 900), far from the action. Each call adds another ant, and callers that reset the returned
  // slot leave that ant standing.
  int EnemyShot(float x, float y, int variant = 1, int damage = 3) {
    int enemy = Place(ANT, 900, 900, 10);
    int a = Place(ENEMY_ATTACK, x, y, 10, variant);
    gs.objects[a].ownerType = ANT;
    gs.objects[a].ownerIndex = enemy;
    gs.objects[a].damage = damage;
    gs.objects[a].knockPower = 1.0f;
    return a;
  }
  int player = -1;
};

TEST_F(Contact, ContactTestExclusions) {
  int a = Place(ANT, 510, 500, 10);
  EXPECT_EQ(ContactTest(player, a), a);
  EXPECT_EQ(ContactTest(player, player), -1);
  // Slots just outside the pool at either end give -1 as well, so callers may pass an index that
  // means nobody.
  EXPECT_EQ(ContactTest(player, -1), -1);
  EXPECT_EQ(ContactTest(player, OBJECT_CAPACITY), -1);
  // These props lie right on top of the player, so it is their type and not the distance that
  // rules them out.
  for (int type : {SMALL_PROP, BLOCK_PROP, BIG_BLOCK}) {
    int prop = Place(type, 500, 500, 50);
    EXPECT_EQ(ContactTest(player, prop), -1) << type;
  }
  gs.objects[a].age = -1;
  EXPECT_EQ(ContactTest(player, a), -1);
  gs.objects[a].age = 0;
  gs.objects[a].x = 530;  // radii 20 + 10 = 30: touching is not overlapping
  EXPECT_EQ(ContactTest(player, a), -1);
  // The tornado never registers the player, either way round.
  int t = Place(TORNADO, 500, 500, 100);
  gs.objects[t].angle = 0.0f;
  EXPECT_EQ(ContactTest(t, player), -1);
  EXPECT_EQ(ContactTest(player, t), -1);
  // Its fan reaches an enemy in front (backward angle 0 faces left) but not behind.
  int front = Place(ANT, 420, 500, 10), behind = Place(ANT, 580, 500, 10);
  // Both ants are 80 from the tornado, within 100 + 10, so only the direction separates them.
  // Asked from the ant's side, the answer is the tornado's slot under the same fan rule.
  EXPECT_EQ(ContactTest(t, front), front);
  EXPECT_EQ(ContactTest(t, behind), -1);
  EXPECT_EQ(ContactTest(front, t), t);
  EXPECT_EQ(ContactTest(behind, t), -1);
}

// The contact hurts only at guard 0; ApplyDamage itself also at guard 2.
TEST_F(Contact, EnemyAttackHurtsThePlayerOnlyAtGuardZero) {
  struct Case {
    int guard, hpAfter, action;
  } cases[] = {{0, 3, 5}, {2, 0, 0}, {1, 0, 0}, {4, 0, 0}, {5, 0, 0}, {3, 0, 0}};
  // The player's record is shared by the rows, and a hit changes hp, guard and action, so each row
  // sets the three anew.
  for (const Case& c : cases) {
    ObjectRecord& p = gs.objects[player];
    p.hp = 0;
    p.guard = c.guard;
    p.action = 0;
    int a = EnemyShot(510, 500);
    ResolveContacts(player);
    EXPECT_EQ(p.hp, c.hpAfter) << "guard " << c.guard;
    EXPECT_EQ(p.action, c.action) << "guard " << c.guard;
    EXPECT_EQ(gs.objects[a].action, 1) << "spent either way";
    if (c.guard == 0) {
      EXPECT_EQ(p.guard, 1);
      EXPECT_LT(p.vx, 0.0f);  // knocked away from the attack
      // The lingering attack does not hurt again during the knock-back.
      gs.objects[a].action = 0;
      ResolveContacts(player);
      EXPECT_EQ(p.hp, 3);
    }
    // Removes the attack so that the next row meets only its own.
    ResetObject(a);
  }
}

TEST_F(Contact, ApplyDamageByGuard) {
  struct Case {
    int guard, hpAfter, deflectSparks;
  } cases[] = {{0, 3, 0}, {2, 3, 0}, {1, 0, 0}, {3, 0, 1}, {4, 0, 0}, {5, 0, 0}};
  // One attack serves the whole table and hurts at guard 0 and again at guard 2, so ApplyDamage
  // itself does not refuse a repeated hit by the same attack.
  int a = EnemyShot(510, 500);
  for (const Case& c : cases) {
    ObjectRecord& p = gs.objects[player];
    p.hp = 0;
    p.guard = c.guard;
    // The spark of the guard 3 row may still be in the effect pool in later rows, so the count is
    // taken as a difference.
    int sparks = CountEffects(28, 1);
    ApplyDamage(a, 0, player, 3);
    EXPECT_EQ(p.hp, c.hpAfter) << "guard " << c.guard;
    EXPECT_EQ(CountEffects(28, 1) - sparks, c.deflectSparks) << "guard " << c.guard;
  }
}

// The first shot brings hp to 14 + 2 = 16, which is still an ordinary knock-back. One more point
// makes 17 and breaks the player down: hp returns to 0, and action 7 with guard 4 replaces action
// 5 with guard 1.
TEST_F(Contact, SeventeenthPointBreaksThePlayerDown) {
  ObjectRecord& p = gs.objects[player];
  p.hp = 14;
  EnemyShot(510, 500, 1, 2);
  ResolveContacts(player);
  EXPECT_EQ(p.hp, 16);
  EXPECT_EQ(p.action, 5);
  EXPECT_EQ(p.knockPower, 20.0f);  // 10 + 16 * 10 / 16
  // The first hit raised the guard, and a contact hurts only at guard 0, so the second shot would
  // do nothing without this.
  p.guard = 0;
  EnemyShot(510, 500, 1, 1);
  ResolveContacts(player);
  EXPECT_EQ(p.hp, 0);
  EXPECT_EQ(p.action, 7);
  EXPECT_EQ(p.guard, 4);
  EXPECT_EQ(p.vx, 0.0f);
  EXPECT_EQ(gs.shakeMode, 2);
  EXPECT_EQ(gs.shakeAmpX, 16.0f);
}

TEST_F(Contact, ApplyDamageNeverHurtsTheBoss) {
  int boss = Place(BOSS, 700, 700, 40);
  gs.objects[boss].hp = 50;
  gs.objects[boss].guard = 0;
  int shot = EnemyShot(700, 700);
  ApplyDamage(shot, BOSS, boss, 10);
  EXPECT_EQ(gs.objects[boss].hp, 50);
  EXPECT_EQ(CountEffects(28, 1), 1);  // a deflect spark instead
  // The ant is the counterpart: the same shot at the same guard 0 does take its points, 5 - 2 = 3.
  int ant = Place(ANT, 300, 300, 10);
  gs.objects[ant].hp = 5;
  gs.objects[ant].guard = 0;
  ApplyDamage(shot, ANT, ant, 2);
  EXPECT_EQ(gs.objects[ant].hp, 3);
  EXPECT_EQ(gs.objects[ant].workH, 20);
  EXPECT_EQ(CountEffects(26), 1);  // damage number
}

TEST_F(Contact, CounterThrowsBackShotsAndCancelsOtherAttacks) {
  int field = Place(OFFSET_FIELD, 500, 500, 60, 1);
  gs.objects[field].ownerIndex = player;
  struct Case {
    int variant;
    float param4;
    bool thrown, cancelled;
  } cases[] = {{5, 0.0f, true, false},
               {5, 2.0f, true, false},
               {5, 1.0f, false, true},
               {1, 0.0f, false, true},
               {6, 0.0f, false, false}};
  for (const Case& c : cases) {
    int shot = EnemyShot(540, 500, c.variant);
    gs.objects[shot].param4 = c.param4;
    gs.objects[shot].hp = 2;
    // Set back for each row so that the 2 expected below comes from this row's counter.
    gs.hitStopFrames = -1;
    ResolveContacts(field);
    const ObjectRecord& s = gs.objects[shot];
    EXPECT_EQ(s.reflected == 1, c.thrown) << c.variant << "/" << c.param4;
    EXPECT_EQ(s.hp == 0, c.cancelled) << c.variant << "/" << c.param4;
    if (c.thrown) {
      EXPECT_EQ(s.damage, 4);
      EXPECT_EQ(s.ownerType, 0);
      EXPECT_EQ(s.ownerIndex, player);
      EXPECT_EQ(s.scale, 2.0f);
      // The shot lies at 540 and the field at 500 on the same y, so away from the field is
      // straight along positive x.
      EXPECT_FLOAT_EQ(s.vx, 20.0f);  // straight away from the field
      EXPECT_EQ(gs.hitStopFrames, 2);
    }
    if (c.cancelled) {
      EXPECT_EQ(s.hitList[field], 1);
      EXPECT_EQ(s.hitList[player], 1);  // changed sides: can no longer hurt the player
      EXPECT_EQ(gs.hitStopFrames, 2);
    }
    EXPECT_EQ(gs.objects[player].attackCountered, c.thrown || c.cancelled ? 1 : 0);
    // Cleared by hand so that a 1 from one row cannot carry over into the variant 6 row, which
    // expects 0.
    gs.objects[player].attackCountered = 0;
    ResetObject(shot);
  }
}

TEST_F(Contact, CounterStunsTheBossOnlyWhenOpen) {
  int boss = Place(BOSS, 500, 500, 40);
  gs.objects[boss].hp = 100;
  struct Case {
    int guard;
    int hpAfter;
    int action;
  } cases[] = {{0, 90, 6}, {3, 100, 0}, {1, 100, 0}};
  for (const Case& c : cases) {
    gs.objects[boss].guard = c.guard;
    gs.objects[boss].action = 0;
    gs.objects[boss].hp = 100;
    int shot = Place(ENEMY_ATTACK, 510, 500, 10, 5);
    // Reflected with owner type 0 is the state a throw leaves behind, so the shot counts as the
    // player's without a field having to throw it.
    gs.objects[shot].reflected = 1;
    gs.objects[shot].ownerType = 0;
    ResolveContacts(shot);
    EXPECT_EQ(gs.objects[boss].hp, c.hpAfter) << c.guard;
    EXPECT_EQ(gs.objects[boss].action, c.action) << c.guard;
    EXPECT_EQ(gs.objects[shot].hp, c.guard == 1 ? 1 : 0) << c.guard;
    ResetObject(shot);
  }
}

TEST_F(Contact, ReflectFieldFlingsEnemiesInTheirOpenState) {
  int field = Place(OFFSET_FIELD, 500, 500, 60, 1);
  gs.objects[field].ownerIndex = player;
  int ant = Place(ANT, 540, 500, 10);
  gs.objects[ant].hp = 5;
  gs.objects[ant].knockPower = 20;
  gs.objects[ant].auxFlag3 = 1;
  gs.objects[ant].auxInt10 = 1;  // not open: recorded, not flung
  ResolveContacts(field);
  EXPECT_EQ(gs.objects[ant].launched, 0);
  EXPECT_EQ(gs.objects[field].hitList[ant], 1);
  // The first pass marked the ant although it was not flung. With the mark left in place the
  // second pass would skip it, so it is cleared, and auxInt10 going from 1 to 2 is what makes the
  // difference.
  gs.objects[field].hitList[ant] = 0;
  gs.objects[ant].auxInt10 = 2;
  ResolveContacts(field);
  const ObjectRecord& a = gs.objects[ant];
  EXPECT_EQ(a.launched, 1);
  EXPECT_EQ(a.launchFrames, 10);
  EXPECT_FLOAT_EQ(a.vx, 10.0f);  // knockPower 20 * 0.5, away from the field
  EXPECT_EQ(a.launchVX, a.vx);
  EXPECT_EQ(a.action, 1);
  EXPECT_EQ(gs.objects[player].attackCountered, 1);
}

TEST_F(Contact, PlayerAttackHurtsEnemiesOnce) {
  int ant = Place(ANT, 500, 700, 10);
  gs.objects[ant].hp = 5;
  gs.objects[ant].guard = 0;
  gs.objects[ant].knockPower = 2;
  int a = Place(ENEMY_ATTACK, 505, 700, 10, 1);
  // Owner type 0 makes this the player's attack, although the record's type is still ENEMY_ATTACK.
  gs.objects[a].ownerType = 0;
  gs.objects[a].damage = 2;
  gs.objects[a].knockPower = 3;
  ResolveContacts(ant);
  EXPECT_EQ(gs.objects[ant].hp, 3);
  EXPECT_EQ(gs.objects[ant].gaugeA, 900);
  // The attack's knockPower 3 times the ant's 2 gives 6, and the attack stands at 505, to the
  // right of the ant, so the push goes left.
  EXPECT_FLOAT_EQ(gs.objects[ant].vx, -6.0f);
  EXPECT_EQ(gs.objects[a].action, 1);
  gs.objects[a].action = 0;
  ResolveContacts(ant);
  EXPECT_EQ(gs.objects[ant].hp, 3);  // hitList: never the same object twice
}

TEST_F(Contact, ExitVariantZeroNeedsBothMembers) {
  int companion = Place(COMPANION, 2000, 2000, 12);
  struct Case {
    int variant;
    bool companionOn;
    int companionAction;
    bool leaves;
  } cases[] = {{0, false, 0, false}, {0, true, 0, true}, {0, true, 2, false}, {2, false, 0, true}};
  for (const Case& c : cases) {
    // A row that leaves sets the player's guard to 4 and turns input off, so both are restored
    // before the next row.
    gs.objects[player].guard = 0;
    gs.objects[companion].guard = 0;
    gs.inputEnabled = 1;
    gs.objects[companion].action = c.companionAction;
    gs.objects[companion].x = gs.objects[companion].y = c.companionOn ? 505 : 2000;
    int exit = Place(AREA_EXIT, 505, 500, 30, c.variant);
    gs.objects[exit].param1 = 6;
    ResolveContacts(exit);
    EXPECT_EQ(gs.inputEnabled == 0, c.leaves) << c.variant << " " << c.companionOn;
    EXPECT_EQ(gs.objects[player].guard == 4, c.leaves);
    EXPECT_EQ(gs.objects[exit].blendParam, 200);
    // The count lives for one pass only.
    gs.inputEnabled = 1;
    gs.objects[companion].x = 2000;
    ResolveContacts(exit);
    // Variant 2 is not checked here, since the player alone is enough for it.
    if (c.variant == 0) {
      EXPECT_EQ(gs.inputEnabled, 1);
    }
    ResetObject(exit);
  }
}

TEST_F(Contact, WarpExitMovesTheMember) {
  int exit = Place(AREA_EXIT, 505, 500, 30, 1);
  gs.objects[exit].param2 = 1234;
  gs.objects[exit].param3 = 567;
  // A speed other than 0 beforehand, so that the 0 below shows that the warp stops the player.
  gs.objects[player].vx = 3;
  ResolveContacts(exit);
  EXPECT_EQ(gs.objects[player].x, 1234);
  EXPECT_EQ(gs.objects[player].y, 567);
  EXPECT_EQ(gs.objects[player].vx, 0);
}

// Healing runs in opposite directions: the player's 5 - 8 stops at 0, while the companion's 8 + 5
// stops at 10.
TEST_F(Contact, HealingStopsAtTheLimits) {
  int companion = Place(COMPANION, 2000, 2000, 12);
  gs.objects[companion].hp = 8;
  gs.objects[player].hp = 5;
  HealObject(8, player);
  EXPECT_EQ(gs.objects[player].hp, 0);
  HealObject(5, companion);
  EXPECT_EQ(gs.objects[companion].hp, 10);
  // Picking up an item heals by its variant and uses the item up.
  gs.objects[player].hp = 10;
  int item = Place(ITEM, 505, 500, 10, 3);
  gs.objects[item].action = 1;
  ResolveContacts(player);
  // Variant 3 heals 4 points, from 10 down to 6.
  EXPECT_EQ(gs.objects[player].hp, 6);
  EXPECT_EQ(gs.objects[item].hp, 0);
  HealObject(3, -1);  // no companion: nothing
}

TEST_F(Contact, PlayerPushesEnemyBodies) {
  int ant = Place(ANT, 530, 500, 20);  // overlap 10
  ResolveContacts(player);
  // An ant shares the push: of the overlap of 10, each side gives way by 5.
  EXPECT_FLOAT_EQ(gs.objects[player].x, 495);
  EXPECT_FLOAT_EQ(gs.objects[ant].x, 535);
  int boss = Place(BOSS, 470, 500, 20);  // overlap 15 with the player at 495
  // The ant at 535 still overlaps the player and would push as well, so it goes before the boss is
  // tested.
  ResetObject(ant);
  ResolveContacts(player);
  // The boss does not yield, so the player takes the whole overlap of 15, from 495 to 510.
  EXPECT_FLOAT_EQ(gs.objects[player].x, 510);
  EXPECT_FLOAT_EQ(gs.objects[boss].x, 470);
}

TEST_F(Contact, TriggersStartTheirEffectAndGoAway) {
  int t = Place(TRIGGER, 505, 500, 30, 1);
  gs.objects[t].param2 = 3;
  ResolveContacts(t);
  EXPECT_EQ(gs.objects[t].type, -1);
  int sign = Place(TRIGGER, 505, 500, 30, 3);
  ResolveContacts(sign);
  EXPECT_EQ(gs.objects[sign].type, TRIGGER);  // a sign stays
}

TEST_F(Contact, InvulnerabilityBlink) {
  ObjectRecord& p = gs.objects[player];
  p.guard = 1;
  // The blink lasts for three calls here.
  p.workB = 3;
  p.blinkTimer = 0;
  int alphas[3];
  for (int f = 0; f < 3; ++f) {
    p.age = f;
    InvulnerabilityBlink(player);
    alphas[f] = p.blendParam;
    EXPECT_EQ(p.drawMode, 6);
  }
  EXPECT_EQ(alphas[0], 150);
  EXPECT_EQ(alphas[1], 250);
  EXPECT_EQ(alphas[2], 150);
  // The age is still 2, as in the third call, yet this one ends the blink, so the end depends on
  // the calls made and not on the age.
  InvulnerabilityBlink(player);
  EXPECT_EQ(p.guard, 0);
  EXPECT_EQ(p.drawMode, 0);
  // At a guard other than 1 the function must leave the draw mode alone, as other states set their
  // own.
  p.guard = 4;
  p.drawMode = 3;
  InvulnerabilityBlink(player);
  EXPECT_EQ(p.drawMode, 3);
}

TEST_F(Contact, EnemyAttackSpawns) {
  int shooter = Place(SHOOTER, 300, 300, 20);
  gs.objects[shooter].angle = 0.5f;
  int before = CountObjects(ENEMY_ATTACK);
  SpawnEnemyAttack(5, shooter, 0, 0);
  EXPECT_EQ(CountObjects(ENEMY_ATTACK) - before, 3);
  SpawnEnemyAttack(5, shooter, 1, 0);
  SpawnEnemyAttack(6, shooter, 0, 9);
  SpawnEnemyAttack(4, shooter, 0, 0);  // no such kind
  // Kind 5 gives three shots with a third argument of 0 and one with 1, and kind 6 gives one: 3 +
  // 1 + 1 = 5.
  EXPECT_EQ(CountObjects(ENEMY_ATTACK) - before, 5);
  const ObjectRecord& last = gs.objects[gs.objectHighIndex];
  EXPECT_EQ(last.variant, 6);
  EXPECT_EQ(last.param1, 9);
  EXPECT_EQ(last.param2, 20);
  EXPECT_EQ(last.ownerIndex, shooter);
  EXPECT_EQ(last.ownerType, SHOOTER);
  // Nothing is expected afterwards; a missing owner must simply not bring the call down.
  SpawnEnemyAttack(5, -1, 0, 0);
}

TEST_F(Contact, TheGentleAssistMakesEachCounterWorthFourTimesAsMuch) {
  const int boss = Place(BOSS, 500, 500, 40);
  // The same counter costs the boss 10 points without the assist and 40 with it.
  for (const auto& [gentle, hpAfter] : {std::pair{0, 490}, {1, 460}}) {
    playerSettings.assists.gentleBoss = uint8_t(gentle);
    gs.objects[boss].hp = 500;
    gs.objects[boss].guard = 0;
    const int shot = Place(ENEMY_ATTACK, 510, 500, 10, 5);
    gs.objects[shot].reflected = 1;
    gs.objects[shot].ownerType = 0;
    ResolveContacts(shot);
    EXPECT_EQ(gs.objects[boss].hp, hpAfter) << gentle;
    ResetObject(shot);
  }
  // The settings live outside gs, so the assist is switched off here for the tests that follow.
  playerSettings.assists = {};
}

// Shots let go together: one flies true, a stray one beside it does not
// call the throw a miss, whichever the field meets first; nor does a throw
// while the boss is stunned.
TEST_F(Contact, AStrayShotBesideATrueOneSaysNothing) {
  const int field = Place(OFFSET_FIELD, 500, 500, 60, 1);
  gs.objects[field].ownerIndex = player;
  struct Case {
    const char* what;
    bool strayFirst;
    int bossAction;
  } cases[] = {
      {"the stray met first", true, 0},
      {"the true one met first", false, 0},
      {"the boss stunned", true, BOSS_STUNNED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int boss = Place(BOSS, 750, 500, 55);
    gs.objects[boss].hp = 500;
    // Guard 3 alone would make a throw on line report MISS_GUARDED, as the next test shows; here
    // the stunned action must keep the note empty.
    gs.objects[boss].guard = c.bossAction == BOSS_STUNNED ? 3 : 0;
    gs.objects[boss].action = c.bossAction;
    gs.bossIndex = boss;
    counterMissNote = {};
    int shots[2];
    for (int k = 0; k < 2; ++k) {
      const bool stray = (k == 0) == c.strayFirst;
      // The true shot is right of the field, on the line to the boss at (750, 500). The stray one
      // is at (500, 540), so it is thrown along y and passes the boss by.
      shots[k] = Place(ENEMY_ATTACK, stray ? 500 : 540, stray ? 540 : 500, 12, 5);
      ObjectRecord& shot = gs.objects[shots[k]];
      shot.ownerType = BOSS;
      shot.ownerIndex = boss;
      shot.param4 = 2.0f;
      shot.hp = 2;
    }
    ResolveContacts(field);
    // An empty note proves something only if both shots were really thrown.
    for (int s : shots) ASSERT_EQ(gs.objects[s].reflected, 1);
    EXPECT_EQ(counterMissNote.framesLeft, 0);
    for (int s : shots) ResetObject(s);
    ResetObject(boss);
    // The field outlives the rows and its marks belong to slots, so a new shot in a used slot
    // would be ignored.
    for (int32_t& hit : gs.objects[field].hitList) hit = 0;
  }
  gs.bossIndex = -1;
}

// The reflect field at (500, 500) throws a heavy boss shot straight away
// from itself; the throw is judged against the boss at once.
TEST_F(Contact, AThrowThatCannotStunTheBossSaysWhy) {
  struct Case {
    float bossX, bossY;
    int guard;
    int reason;
  } cases[] = {
      {750, 500, 0, MISS_NONE},     // on line, open
      {750, 500, 3, MISS_GUARDED},  // on line, guard still up
      {750, 700, 0, MISS_OFF_AIM},  // 200 beside the line
      {300, 500, 0, MISS_OFF_AIM},  // behind the thrower
      {1200, 900, 0, MISS_TOO_FAR},
      {1200, 510, 3, MISS_GUARDED},  // far but on line: the guard is the reason
  };
  const int field = Place(OFFSET_FIELD, 500, 500, 60, 1);
  gs.objects[field].ownerIndex = player;
  // The throw runs along y = 500 towards positive x. With radii 55 and 12, a boss 10 beside that
  // line is still on it and one 200 beside it is not. The boss at (1200, 900) is off the line too,
  // but the distance is the reason given.
  for (const Case& c : cases) {
    const int boss = Place(BOSS, c.bossX, c.bossY, 55);
    gs.objects[boss].hp = 500;
    gs.objects[boss].guard = c.guard;
    gs.bossIndex = boss;
    counterMissNote = {};
    const int shot = Place(ENEMY_ATTACK, 540, 500, 12, 5);
    gs.objects[shot].ownerType = BOSS;
    gs.objects[shot].ownerIndex = boss;
    gs.objects[shot].param4 = 2.0f;
    gs.objects[shot].hp = 2;
    ResolveContacts(field);
    ASSERT_EQ(gs.objects[shot].reflected, 1) << c.bossX << "," << c.bossY;
    EXPECT_EQ(counterMissNote.reason, c.reason) << c.bossX << "," << c.bossY;
    // The note is on show exactly when there is a reason to give.
    EXPECT_EQ(counterMissNote.framesLeft > 0, c.reason != MISS_NONE);
    ResetObject(shot);
    ResetObject(boss);
    for (int32_t& hit : gs.objects[field].hitList) hit = 0;
  }
  gs.bossIndex = -1;
}
