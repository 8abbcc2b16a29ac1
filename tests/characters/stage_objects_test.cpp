/*
 * Spawns stage objects singly and steps them by hand to check their timing, drawing and effects on
 * the player. For items, exits and blasts the first update only sets the object up, so their life
 * is counted from the second one. An object that has ended is recognised by type -1 in its slot.
 * The event test goes through UpdateAllObjects instead, since there the choice of which objects
 * move is what counts. The last test covers the arrival of scripted walks and the age that an
 * emote starts from.
 */
#include "characters/behaviours.h"
#include "characters/object_types.h"
#include "characters/world_fixture.h"
#include "objects/object_pool.h"
#include "story/signs.h"

namespace {

// Spawn passes on just the parameters these tests vary and fills the others with -1. It reads the
// new index back from objectHighIndex, which is right only while the new object takes the highest
// slot in use.
class StageObjectsTest : public WorldTest {
 protected:
  int Spawn(int type, int variant, float x, float y, int dir, float p1 = -1, float p2 = -1,
            float p4 = -1) {
    SpawnObject(type, variant, x, y, dir, -1, p1, p2, -1, p4, -1, -1, 0);
    return gs.objectHighIndex;
  }
};

TEST_F(StageObjectsTest, ItemLifeCycle) {
  const int item = Spawn(ITEM, 3, 500, 500, -1, 0.0f);
  UpdateObject(item);  // initialisation
  int highest = 0;
  // These are 39 updates in which the item hops and lands without being ready. The 40th, after the
  // loop, switches it to action 1.
  for (int age = 1; age < 40; ++age) {
    UpdateObject(item);
    EXPECT_EQ(gs.objects[item].action, 0) << "cannot be picked up yet at " << age;
    // y grows downwards, so 500 - drawY is the height above the ground, cut to whole pixels.
    highest = std::max(highest, int(500 - gs.objects[item].drawY));
  }
  EXPECT_EQ(highest, 50) << "the hop rises 50 px";
  EXPECT_FLOAT_EQ(gs.objects[item].drawY, 500);
  UpdateObject(item);
  EXPECT_EQ(gs.objects[item].action, 1);
  EXPECT_EQ(gs.objects[item].frame, 3);
  // Ages 41 to 1999 pass here with the item still lying there, and the one update after them
  // removes it.
  for (int age = 41; age < 2000; ++age) UpdateObject(item);
  EXPECT_EQ(gs.objects[item].type, ITEM);
  UpdateObject(item);
  EXPECT_EQ(gs.objects[item].type, -1) << "gone 2000 frames after the drop";
}

TEST_F(StageObjectsTest, ExitSwaysAndHidesWhenInvisible) {
  const int exit = Spawn(AREA_EXIT, 2, 100, 100, 2, 1, 840, -1);
  // The last argument is what hides this exit: with -2 its frame stays -1, while the other one,
  // given -1, gets frame 0 after the same eight updates.
  const int hidden = Spawn(AREA_EXIT, 0, 200, 100, 4, 1, 840, -2.0f);
  UpdateObject(exit);
  UpdateObject(hidden);
  EXPECT_EQ(gs.objects[exit].radius, 20);
  EXPECT_EQ(gs.objects[hidden].radius, 30);
  EXPECT_EQ(gs.objects[exit].frame, -1) << "nothing drawn on the set-up frame";
  for (int i = 0; i < 8; ++i) {
    UpdateObject(exit);
    UpdateObject(hidden);
  }
  EXPECT_EQ(gs.objects[exit].frame, 0);
  EXPECT_EQ(gs.objects[hidden].frame, -1);
  EXPECT_GT(gs.objects[exit].drawX, 100.0f) << "sways along its axis";
  EXPECT_FLOAT_EQ(gs.objects[exit].drawY, 100.0f);
  // Direction 2 is a quarter turn from direction 0, hence half of pi.
  EXPECT_FLOAT_EQ(gs.objects[exit].rotation, 3.14159265f / 2);
}

TEST_F(StageObjectsTest, SignBitesOnlyOnceButOpensEveryTime) {
  const int player = Spawn(PLAYER, 0, 100, 100, 2);
  // The player's fields are filled in directly instead of running its own first update. hp counts
  // damage, so the bite takes it from 0 to 8.
  gs.objects[player].age = 0;
  gs.objects[player].hp = 0;
  gs.objects[player].radius = 23;
  const int sign = Spawn(TRIGGER, 3, 100, 100, -1, 240, 4);
  UpdateObject(sign);
  ReadSign(sign, 4);
  EXPECT_EQ(gs.objects[player].hp, 8);
  EXPECT_EQ(gs.objects[player].guard, 1);
  EXPECT_EQ(gs.objects[sign].action, 1);
  ReadSign(sign, 4);  // while open: nothing
  EXPECT_EQ(gs.objects[player].hp, 8);
  // The sign is closed by hand, because a sign still in action 1 ignores the reading. Only then
  // can the last call show that it opens again without another bite.
  gs.objects[sign].action = 0;
  ReadSign(sign, 4);
  EXPECT_EQ(gs.objects[player].hp, 8) << "bites only the first time";
  EXPECT_EQ(gs.objects[sign].action, 1);
}

TEST_F(StageObjectsTest, ExplosionRunsFiftySixFrames) {
  const int blast = Spawn(EXPLOSION, 0, 300, 300, -1, 5.0f);
  UpdateObject(blast);
  EXPECT_FLOAT_EQ(gs.objects[blast].scale, 0.5f);
  EXPECT_FLOAT_EQ(gs.objects[blast].y, 275.0f) << "rises from the ground";
  int frames = 0;
  while (gs.objects[blast].type == EXPLOSION && frames < 100) {
    UpdateObject(blast);
    // `frames` is raised at the end of the loop, so 10 here means the eleventh update after the
    // set-up.
    if (frames == 10) {
      EXPECT_EQ(gs.objects[blast].frame, 2);
    }
    ++frames;
  }
  // The update that frees the blast is counted too.
  EXPECT_EQ(frames, 56);
}

TEST_F(StageObjectsTest, DebrisFliesAwayFromItsSideAndEnds) {
  const int left = Spawn(ROCK_DEBRIS, 0, 300, 300, 1);
  const int right = Spawn(ROCK_DEBRIS, 1, 300, 300, 0);
  UpdateObject(left);
  UpdateObject(right);
  EXPECT_LT(gs.objects[left].vx, 0.0f);
  EXPECT_GT(gs.objects[right].vx, 0.0f);
  EXPECT_GE(gs.objects[right].frame, 2);
  // 200 updates are only an upper bound: both pieces must have ended by then, at whatever frame.
  for (int i = 0; i < 200; ++i) {
    UpdateObject(left);
    UpdateObject(right);
  }
  EXPECT_EQ(gs.objects[left].type, -1);
  EXPECT_EQ(gs.objects[right].type, -1);
}

TEST_F(StageObjectsTest, EventModeFreezesStageObjectsButPlaysBlasts) {
  const int exit = Spawn(AREA_EXIT, 2, 100, 100, 2, 1, 840);
  const int trigger = Spawn(TRIGGER, 0, 100, 100, -1, 100, 6);
  // Both objects get their set-up before the event begins and so stand at age 0. Any step during
  // the event would show as a higher age.
  UpdateObject(exit);
  UpdateObject(trigger);
  const int blast = Spawn(EXPLOSION, 0, 300, 300, -1, 5.0f);
  gs.eventActive = 1;
  UpdateAllObjects();  // the blast is set up by UpdateObject, then plays on
  UpdateAllObjects();
  EXPECT_EQ(gs.objects[exit].age, 0) << "the exit stands still";
  EXPECT_EQ(gs.objects[trigger].age, 0);
  EXPECT_EQ(gs.objects[blast].age, 2)
      << "set up and stepped in the first frame, stepped in the second";
}

TEST_F(StageObjectsTest, ScriptedWalkArrival) {
  const int walker = Spawn(COMPANION, 0, 100, 100, 0);
  const int boss = Spawn(BOSS, 0, 100, 100, 0);
  struct Case {
    int object;
    float speed, targetX;
    bool arrived;
  };
  // Distance 10 (squared 100) against speed squared, plus 80 for the boss.
  for (Case c : {Case{walker, 10, 110, true}, Case{walker, 9, 110, false}, Case{boss, 5, 110, true},
                 Case{boss, 4, 110, false}}) {
    ObjectRecord& o = gs.objects[c.object];
    // An arrival clears scriptedWalk and the velocity, so each case has to start the walk again.
    o.scriptedWalk = 1;
    o.speed = c.speed;
    o.vx = 1;
    // sortY equals targetY, which leaves the 10 px in x as the whole distance.
    o.sortY = 100;
    o.targetX = c.targetX;
    o.targetY = 100;
    o.walkAnimate = 0;
    // The walker arrives at speed 10, as 100 reaches 100, but not at 9 with 81. The boss arrives
    // at speed 5 with 25 + 80 = 105, but not at 4 with 16 + 80 = 96.
    EXPECT_EQ(WalkArrived(c.object), c.arrived);
    EXPECT_EQ(o.scriptedWalk, c.arrived ? 0 : 1);
    if (c.arrived) {
      EXPECT_EQ(o.vx, 0.0f);
      EXPECT_EQ(o.walkAnimate, 1);
    }
  }
  gs.objects[boss].age = 33;
  SetEmote(boss, 2);
  EXPECT_EQ(gs.objects[boss].age, 33) << "the boss keeps its age";
  gs.objects[walker].age = 33;
  // For the companion an emote restarts the age at 0, so that its animation begins from the first
  // cell.
  SetEmote(walker, 2);
  EXPECT_EQ(gs.objects[walker].age, 0);
}

}  // namespace
