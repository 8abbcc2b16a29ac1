#include "frontend/stage_tables.h"

#include "characters/object_types.h"
#include "story/route.h"

namespace {

// Used only for the second parameter of shuttlers, in fractions of PI: 3 * PI / 4 comes to about
// 2.356.
constexpr float PI = 3.14159f;

// The plain start under every row of stageStarts: the camera goes to the player's position, the
// carried stats are reset, track 0 plays, and there is no companion, event or freeze. The helpers
// below change only what differs. A direction of -1 means that no player is spawned.
constexpr StageStart Start(float x, float y, int dir) {
  return {true, x, y, dir, false, false, 0.0f, 0.0f, 0, true, 0, -1, false};
}
// Changes its own copy of the row and returns it, so the helpers can be nested in one expression.
// With relative set, (cx, cy) is an offset from the player: stage 11 adds (-30, 0) to (840, 10560)
// and gets (810, 10560). Otherwise it is a position on the map, as in stages 9 and 12.
constexpr StageStart WithCompanion(StageStart s, bool relative, float cx, float cy, int cdir) {
  s.hasCompanion = true;
  s.companionRelative = relative;
  s.companionX = cx;
  s.companionY = cy;
  s.companionDir = cdir;
  return s;
}
// The event begins as soon as the stage is set up, without a trigger zone. Start leaves -1 here,
// which means none, so 0 can be used as an event number.
constexpr StageStart WithEvent(StageStart s, int event) {
  s.startsEvent = event;
  return s;
}

constexpr StageStart Stage7() {
  StageStart s = WithEvent(WithCompanion(Start(9840, 1100, 4), true, 0, 30, 4), 15);
  s.bgmTrack = 2;
  return s;
}
constexpr StageStart Stage8() {
  StageStart s = WithEvent(Start(1640, 8440, 1), 0);
  s.resetsCarriedStats = false;
  s.frozen = true;
  return s;
}
constexpr StageStart Stage13() {
  StageStart s = WithEvent(Start(0, 0, -1), 28);
  s.setsCamera = false;
  s.resetsCarriedStats = false;
  return s;
}

// An enemy, prop or ball: owner type -1, param3 and param4 -1.0.
constexpr ObjectPlacement Obj(int stage, int type, int variant, int dir, float x, float y,
                              float p1 = -1.0f, float p2 = -1.0f, float delay = 0.0f) {
  return {stage, type, variant, dir, -1, x, y, p1, p2, -1.0f, -1.0f, delay};
}
// An area exit into the stage the route leads to from `stage`; a warp lands at (p2, p3).
constexpr ObjectPlacement Exit(int stage, float x, float y, int variant, int dir, int ownerType,
                               float p2, float p3) {
  const float to = float(ExitDestination(stage));
  return {stage, AREA_EXIT, variant, dir, ownerType, x, y, to, p2, p3, -1.0f, 0.0f};
}
// A trigger zone: variant 0 starts event `number`, variant 1 releases wave `number`.
constexpr ObjectPlacement Trig(int stage, float x, float y, int variant, float size, float number) {
  return {stage, TRIGGER, variant, -1, -1, x, y, size, number, -1.0f, -1.0f, 0.0f};
}
constexpr SignPlacement Sign(int stage, float x, float y, int size, int message) {
  return {stage, x, y, x, y, size, message};
}

}  // namespace

// The index is the stage number, so the order must not change: a row put in the middle would shift
// the later stages away from their exits, signs and objects. Stages 7, 8, 12 and 13 start an event
// at once.
const StageStart stageStarts[STAGE_COUNT] = {
    Start(8520, 15040, 2),
    Start(1000, 15040, 2),
    Start(680, 13360, 2),
    WithCompanion(Start(8520, 14320, 2), true, -30, 0, 1),
    WithCompanion(Start(600, 4640, 2), true, -30, 0, 1),
    WithCompanion(Start(680, 6560, 2), true, -30, 0, 1),
    WithCompanion(Start(9320, 2960, 2), true, 10, 0, 2),
    Stage7(),
    Stage8(),
    WithCompanion(Start(3160, 8880, 2), false, 4280, 8520, 7),
    WithCompanion(Start(1640, 9920, 2), true, 0, 0, 2),
    WithCompanion(Start(840, 10560, 2), true, -30, 0, 2),
    WithEvent(WithCompanion(Start(6680, 8160, 1), false, 6840, 8120, 7), 3),
    Stage13(),
};

const SignPlacement signPlacements[] = {
    Sign(0, 8910, 14940, 240, 0),           Sign(0, 9470, 14940, 240, 1),
    Sign(0, 10270, 14940, 240, 2),          Sign(0, 10830, 14940, 240, 3),
    Sign(0, 11390, 14940, 240, 4),          Sign(0, 11950, 14940, 240, 5),
    Sign(0, 12510, 14940, 240, 6),          Sign(1, 1630, 14860, 300, 7),
    Sign(1, 2270, 15180, 300, 8),           Sign(1, 2670, 14620, 300, 9),
    Sign(1, 3470, 15020, 250, 10),          Sign(1, 4030, 15180, 250, 11),
    Sign(1, 5150, 14860, 300, 12),          Sign(2, 1150, 13260, 300, 13),
    Sign(1, 3070, 14700, 200, 4),  // the biting sign the narration warns of, met on the way
    {2, 1870, 13420, 1830, 13420, 300, 14},  // its trigger stands 40 px left of the board
    Sign(2, 2510, 13580, 300, 15),          Sign(2, 3230, 13580, 300, 16),
    Sign(2, 4190, 13660, 300, 17),          Sign(3, 8830, 14220, 240, 18),
    Sign(3, 9390, 14220, 240, 19),          Sign(3, 9950, 14220, 240, 20),
    Sign(3, 10510, 14220, 240, 21),         Sign(3, 11070, 14220, 240, 22),
    Sign(3, 11630, 14220, 240, 23),         Sign(3, 12750, 14220, 240, 24),
    Sign(3, 13310, 14220, 240, 25),         Sign(3, 13870, 14220, 240, 26),
    Sign(5, 7070, 7020, 160, 27),           Sign(5, 7550, 7020, 160, 28),
    Sign(5, 8030, 7020, 160, 29),           Sign(5, 8510, 7020, 160, 30),
    Sign(5, 8990, 7020, 160, 31),           Sign(5, 9470, 7020, 160, 32),
    Sign(6, 10000, 2330, 200, 82),  // beside the door of the boss's hall
};
// Counted from the array itself, so a sign added or removed above needs no change here.
const int signPlacementCount = int(sizeof(signPlacements) / sizeof(signPlacements[0]));

const ObjectPlacement objectPlacements[] = {
    // Exits.
    Exit(0, 9160, 15360, 2, 2, -1, 840, 13360),
    Exit(0, 12920, 15040, 2, 2, -1, 840, 13360),
    // The ways out of stages 1 and 2 are two rows wide and an arrow Ruka
    // takes alone reaches only 43 px: one arrow on the line between the rows
    // was missed by a step to either side, so each row has its own.
    Exit(1, 6280, 15240, 2, 2, -1, 840, 13360),
    Exit(1, 6280, 15320, 2, 2, -1, 840, 13360),
    // Out of the valley into the glade where Hiyo waits (the scene there ends in stage 3).
    Exit(2, 5800, 13560, 2, 2, -1, 840, 12320),
    Exit(2, 5800, 13640, 2, 2, -1, 840, 12320),
    Exit(3, 9160, 13960, 0, 2, -1, 840, 13360),
    // The journey on: out of the caves to the ruin where the two wake (its
    // scene ends in stage 5), off the road of signs onto the snowfield, across
    // the frozen lake to the marsh, and from the marsh's island to the dark ruin.
    Exit(4, 5320, 4240, 0, 2, -1, 6680, 8160),
    Exit(5, 9880, 7040, 0, 2, -1, 1640, 9920),
    Exit(10, 4040, 11200, 0, 2, -1, 840, 10560),
    Exit(11, 6080, 12200, 0, 0, -1, 9320, 2960),
    Exit(6, 9840, 1880, 0, 4, 4, 9840, 1100),  // at the door, the way up's end
    // Triggers.
    Trig(2, 2880, 13680, 1, 100, 8),
    // The dimmed narration (running, the biting signs, no need to fight) as
    // Ruka enters the valley, well after the prologue's same lines and
    // before the ambush.
    Trig(2, 600, 13360, 0, 100, 17),
    Trig(3, 12200, 14320, 0, 120, 6),
    // The scenes on the way: Ruka finding Hiyo as she enters the glade,
    // Hiyo's warnings before the shooters' nest and the mushrooms, the
    // choice at the caves' end, and the ants' nest behind the cracked
    // boulders beside the boss's hall.
    Trig(9, 3160, 8880, 0, 120, 1),
    Trig(4, 4160, 4200, 0, 120, 2),
    Trig(4, 5160, 4240, 0, 80, 19),
    Trig(11, 3800, 10200, 0, 120, 18),
    Trig(7, 11640, 800, 0, 120, 14),
    Trig(5, 4200, 7600, 1, 120, 7),
    Trig(5, 5680, 6920, 1, 120, 0),
    Trig(10, 2120, 10120, 1, 100, 1),
    Trig(10, 3160, 11160, 1, 180, 2),
    // Stage 1.
    Obj(1, CAPTURED_BALL, 6, 0, 2790, 14880, 0),
    Obj(1, CAPTURED_BALL, 6, 0, 3000, 14950, 0),
    Obj(1, CAPTURED_BALL, 6, 0, 4600, 15320, 0),
    Obj(1, CAPTURED_BALL, 3, 0, 4280, 15400, 0),
    Obj(1, CAPTURED_BALL, 4, 0, 4420, 15440, 0),
    Obj(1, CAPTURED_BALL, 8, 0, 4520, 15160, 0),
    Obj(1, SHUTTLER, 0, 1, 3800, 15240, 1),
    Obj(1, SHOOTER, 1, 6, 4360, 15080),
    Obj(1, SHOOTER, 0, 6, 5560, 14920),  // in the last clearing, well away from the exit
    // Stage 2.
    Obj(2, CAPTURED_BALL, 3, 0, 1720, 13400, 0),
    Obj(2, CAPTURED_BALL, 4, 0, 1880, 13560, 0),
    Obj(2, SHUTTLER, 0, -1, 2360, 13960, 1, 0),
    Obj(2, SHUTTLER, 0, -1, 2840, 13960, 1, 0),
    // Stage 3: two ball enemies on the loft, on the long walk back west.
    Obj(3, BALL_ENEMY, 1, -1, 11240, 13520, 0, 0),
    Obj(3, BALL_ENEMY, 1, -1, 12040, 13600, 0, 0),
    // Stage 4. A rolled enemy to throw just past the start, and another one
    // at hand where the narration asks what to do with it (event 19).
    Obj(4, CAPTURED_BALL, 8, 0, 1000, 4560, 0),
    Obj(4, CAPTURED_BALL, 8, 0, 5080, 4160, 0),
    Obj(4, BALL_ENEMY, 1, -1, 1320, 4680, 0, 0),
    Obj(4, BALL_ENEMY, 1, -1, 1400, 4680, 0, 0),
    Obj(4, BALL_ENEMY, 1, -1, 1480, 4680, 0, 0),
    Obj(4, BALL_ENEMY, 1, -1, 1320, 4600, 0, 0),
    Obj(4, BALL_ENEMY, 1, -1, 1400, 4600, 0, 0),
    Obj(4, BALL_ENEMY, 1, -1, 1480, 4600, 0, 0),
    Obj(4, BALL_ENEMY, 1, -1, 1480, 4920, 0, 0),
    Obj(4, BALL_ENEMY, 1, -1, 2360, 4600, 0, 0),
    Obj(4, BALL_ENEMY, 1, -1, 2360, 4280, 0, 0),
    Obj(4, SHUTTLER, 1, 1, 1240, 4280, 2, PI / 2),
    Obj(4, SHOOTER, 1, 6, 2040, 4280),
    Obj(4, SHOOTER, 0, 6, 3240, 4120),
    Obj(4, SHOOTER, 0, 6, 4360, 4040),
    Obj(4, SHOOTER, 0, 6, 4360, 4200),
    Obj(4, SHOOTER, 0, 6, 4360, 4360),
    Obj(4, SHOOTER, 0, 6, 4520, 4360),
    Obj(4, SHOOTER, 0, 6, 4520, 4040),
    Obj(4, SHOOTER, 0, 6, 4600, 4040),
    Obj(4, ANT, 0, 6, 3400, 2860),
    Obj(4, ANT, 0, 6, 2840, 4760),
    Obj(4, ANT, 0, 6, 3640, 4280),
    Obj(4, SHUTTLER, 0, -1, 4360, 4520, 2, PI / 2),
    Obj(4, SHUTTLER, 0, -1, 4840, 4440, 2, 0),
    Obj(4, SHUTTLER, 0, -1, 4840, 4280, 2, 0),
    // Stage 5.
    Obj(5, SUIT, 1, 6, 1560, 6760),
    Obj(5, SUIT, 1, 6, 2120, 7560),
    Obj(5, SUIT, 1, 0, 2840, 8040, 3),
    Obj(5, SUIT, 1, 0, 3640, 7640, 3),
    Obj(5, BALL_ENEMY, 1, -1, 1240, 6960),
    Obj(5, BALL_ENEMY, 1, -1, 2920, 7760),
    Obj(5, BALL_ENEMY, 1, -1, 3640, 7600),
    Obj(5, BALL_ENEMY, 1, -1, 3640, 7760),
    Obj(5, BALL_ENEMY, 1, -1, 4760, 7520),
    Obj(5, BALL_ENEMY, 1, -1, 4920, 7360),
    Obj(5, SHOOTER, 2, 0, 1320, 6600, -1, -1, 80),
    Obj(5, SHOOTER, 2, 0, 1400, 6600, -1, -1, 40),
    Obj(5, SHOOTER, 2, 0, 1480, 6600, -1, -1, 0),
    Obj(5, SHOOTER, 1, 0, 1960, 6440, -1, -1, 80),
    Obj(5, SHOOTER, 0, 0, 2840, 6880, -1, -1, 80),
    Obj(5, SHOOTER, 0, 0, 1960, 6880, -1, -1, 80),
    Obj(5, SHUTTLER, 1, 0, 2040, 6680, 2, PI),
    Obj(5, SHUTTLER, 1, 0, 1880, 6600, 2, PI),
    Obj(5, SHUTTLER, 1, 0, 2600, 6840, 3, PI / 2),
    Obj(5, SHUTTLER, 1, 0, 2680, 6920, 3, PI / 4),
    Obj(5, SHUTTLER, 1, 1, 2760, 6840, 3, 3 * PI / 4),
    Obj(5, SHOOTER, 3, 6, 2920, 7320),
    Obj(5, SHOOTER, 3, 6, 2920, 7400),
    Obj(5, SHOOTER, 3, 6, 2200, 7480),
    Obj(5, SHOOTER, 0, 6, 2360, 7720),
    Obj(5, SHOOTER, 1, 6, 1640, 7400),
    Obj(5, SHOOTER, 1, 6, 2680, 7880),
    Obj(5, SHOOTER, 1, 6, 3240, 8040),
    Obj(5, SHOOTER, 1, 6, 3160, 7560),
    Obj(5, SHOOTER, 1, 6, 3640, 7880),
    Obj(5, ANT, 0, 6, 1720, 7560),
    Obj(5, ANT, 0, 6, 2920, 8190),
    Obj(5, ANT, 0, 6, 3400, 7550),
    // Stage 7.
    Obj(7, BOSS, 0, 0, 9840, 840),
    // Stage 10.
    Obj(10, SHUTTLER, 0, 0, 2320, 10040, 2),
    Obj(10, SHUTTLER, 0, 0, 2640, 10200, 2),
    Obj(10, SHUTTLER, 0, 0, 3080, 11240, 2),
    Obj(10, SHUTTLER, 0, 0, 3000, 11000, 2),
    Obj(10, SHUTTLER, 0, 0, 2680, 11000, 2),
    Obj(10, SHUTTLER, 0, 0, 3040, 10200, 3),
    Obj(10, SHUTTLER, 1, 0, 3360, 10280, 2),
    Obj(10, SHUTTLER, 1, 0, 2760, 11320, 4),
    Obj(10, SHUTTLER, 1, 0, 2040, 11160, 4),
    Obj(10, ANT, 0, 6, 1960, 11260),
    // Snow hares along the way across the snowfield, well short of its exit.
    Obj(10, SNOW_HARE, 0, 6, 2440, 9960),
    Obj(10, SNOW_HARE, 0, 6, 2760, 10600),
    Obj(10, SNOW_HARE, 0, 6, 3000, 10680),
    Obj(10, SNOW_HARE, 0, 6, 3200, 10440),
    // Stage 11.
    Obj(11, CHARGER, 0, 1, 1400, 10200, 2),
    Obj(11, SHUTTLER, 0, 1, 1640, 10360, 2),
    Obj(11, SHUTTLER, 0, 1, 1880, 10280, 2),
    Obj(11, SHUTTLER, 0, 1, 2600, 9880, 2),
    Obj(11, SHUTTLER, 0, 1, 2360, 10120, 2),
    Obj(11, SHUTTLER, 0, 0, 1720, 9880, 2),
    Obj(11, SHUTTLER, 0, 0, 2600, 9960, 2),
    Obj(11, SHUTTLER, 0, 0, 6040, 10360, 2),
    Obj(11, SHOOTER, 0, 6, 3640, 9960),
    Obj(11, SHOOTER, 0, 0, 6600, 9960),
    Obj(11, ANT, 0, 6, 4120, 10300),
    Obj(11, ANT, 0, 6, 6600, 10300),
    Obj(11, BLOCK_PROP, 8, -1, 4420, 10000, 0, 17),
    Obj(11, MUSHROOM, 0, 6, 5080, 10120, 600),
    Obj(11, MUSHROOM, 0, 6, 6120, 10000, 600),
    Obj(11, MUSHROOM, 0, 6, 6280, 10000, 600),
    // At the foot of the long path south: a shooter on the island whose
    // shots come up the path to be sent back, and a ball enemy.
    Obj(11, SHOOTER, 0, 6, 6440, 11480),
    Obj(11, BALL_ENEMY, 1, -1, 5720, 11440, 0, 0),
};
// The bound of the loop in SpawnStagePlacements, which goes through the whole list for each stage
// it sets up.
const int objectPlacementCount = int(sizeof(objectPlacements) / sizeof(objectPlacements[0]));
