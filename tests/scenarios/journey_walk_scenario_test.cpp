// The journey's new ways walked as a player would, Hiyo in tow: from each
// stage's start along its rooms and passages to the exit that leads on,
// with the arrow keys, reading every scene on the way (the confirm key once
// a text is fully shown, the first option of a choice), and going back to
// Hiyo whenever she is left behind (a scene holds her still while the
// trail behind Ruka fades). The enemies and the waves are cleared first:
// this is a walk of the ways, not a fight. Walking, Hiyo must keep up and
// never panic (only the scene of stage 3 frightens her on purpose), never
// get pinned to a square wall (her body brushing one in the row above or
// below undoes her steps up and down, so she can only slide along it), and
// the exit must take the party on to the next stage of the journey.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "characters/companion.h"
#include "field/map_file.h"
#include "field/terrain.h"
#include "objects/object_type.h"
#include "scenarios/scenario_fixture.h"
#include "story/event_text.h"
#include "story/message_window.h"
#include "story/messages.h"

namespace {

struct Point {
  float x, y;
};

struct Way {
  const char* what;
  int stage;
  std::vector<Point> waypoints;  // the last one is the exit
  int next;
  std::vector<int> scenes;  // the events met on the way, in order
  int panics;               // the times Hiyo panics on the way
};

class JourneyWalkScenario : public ScenarioTest {
 protected:
  int panics = 0, strandings = 0, pinnings = 0;
  bool panicking = false, stranded = false, pinned = false;
  Point pinnedAt{};              // where Hiyo was first pinned
  float farthest = 0.0f;         // Hiyo's greatest distance from Ruka outside scenes
  Point farthestAt{}, hiyoAt{};  // where Ruka and Hiyo were then
  std::vector<int> scenes;
  int tapped = -1;

  void ClearTheWay() {
    for (int i = 0; i <= gs.objectHighIndex; ++i) {
      const ObjectRecord& o = Obj(i);
      if (IsEnemyOrMushroom(o.type) || (o.type == TRIGGER && o.variant == 1)) ResetObject(i);
    }
  }

  // Hiyo's body over a square wall (classes 2 and 3) in the row above or
  // below hers.
  static bool AgainstSquareWall(const ObjectRecord& c) {
    const int row = int(c.y) / CELL_SIZE;
    const int columns[] = {int(c.x - COMPANION_RADIUS) / CELL_SIZE,
                           int(c.x + COMPANION_RADIUS) / CELL_SIZE};
    for (int r :
         {int(c.y - COMPANION_RADIUS) / CELL_SIZE, int(c.y + COMPANION_RADIUS) / CELL_SIZE}) {
      if (r == row) continue;
      for (int col : columns) {
        if (IsHardWall(CellAt(col, r).terrainClass)) return true;
      }
    }
    return false;
  }

  // The key a reader taps now in a scene: confirm under a fully shown text,
  // a direction and then confirm in a choice.
  static int ReaderKey() {
    const CMessage& w = gs.messageWindows[0];
    const MessageEntry* e = EventEntry(w.currentEntry);
    if (!e || w.revealed < e->text.length) return -1;
    if (e->isChoice == 1 && w.cursor == -1) return KEY_DOWN;
    return KEY_RETURN;
  }

  // One frame toward (x, y), or of reading while a scene runs. False when
  // the loop ended.
  bool Step(float x, float y) {
    ClearTheWay();  // also of enemies that arrive late
    kit.ReleaseAll();
    if (gs.eventActive == 1) {
      if (scenes.empty() || scenes.back() != gs.eventId) scenes.push_back(gs.eventId);
      if (tapped == -1 && (tapped = ReaderKey()) != -1)
        kit.SetKey(tapped, true);
      else
        tapped = -1;
    } else if (IsObjectSlot(gs.playerIndex)) {
      tapped = -1;
      const ObjectRecord& p = Player();
      if (Companion().spawnTag != 0 || Companion().action != 0) {  // back to her first
        x = Companion().x;
        y = Companion().y;
      }
      if (x - p.x > 2.0f) kit.SetKey(KEY_RIGHT, true);
      if (x - p.x < -2.0f) kit.SetKey(KEY_LEFT, true);
      if (y - p.y > 2.0f) kit.SetKey(KEY_DOWN, true);
      if (y - p.y < -2.0f) kit.SetKey(KEY_UP, true);
    }
    const int stage = gs.stageNumber;
    if (!GameFrame()) return false;
    if (gs.stageNumber == stage && gs.eventActive == 0 && IsObjectSlot(gs.companionIndex) &&
        IsObjectSlot(gs.playerIndex)) {
      const bool left = Companion().spawnTag == 1;
      if (left && !stranded) ++strandings;
      stranded = left;
      const bool now = Companion().action == 2;
      if (now && !panicking) ++panics;
      panicking = now;
      const bool against = Companion().action == 0 && AgainstSquareWall(Companion());
      if (against && !pinned && ++pinnings == 1) pinnedAt = {Companion().x, Companion().y};
      pinned = against;
      if (Companion().spawnTag == 0 && Distance(Companion(), Player()) > farthest) {
        farthest = Distance(Companion(), Player());
        farthestAt = {Player().x, Player().y};
        hiyoAt = {Companion().x, Companion().y};
      }
    }
    return true;
  }
};

TEST_F(JourneyWalkScenario, EveryNewWayIsWalkedWithHiyoToTheNextStage) {
  const Way ways[] = {
      // Along the loft's lower edge, as one comes up the stair at its east
      // end, and round the corner into the exit's corridor.
      {"the timber gallery, back west along the loft",
       3,
       {{14040, 14320}, {14040, 13560}, {8480, 13560}, {8480, 13960}, {9160, 13960}},
       4,
       {},  // the scene of the hug (6) begins and ends within one frame
       1},
      {"the caves, out east past the shooters' nest",
       4,
       {{1760, 4600}, {2960, 4600}, {3040, 4240}, {4160, 4200}, {5320, 4240}},
       12,
       {2, 19},
       0},
      {"the desert, along the road of signs",
       5,
       {{1600, 7000},
        {1600, 7400},
        {3800, 7480},
        {4880, 7480},
        {5120, 7240},
        {5160, 6840},
        {6760, 6880},
        {9640, 6880},
        {9880, 7040}},
       10,
       {},
       0},
      {"the snowfield, across the frozen lake",
       10,
       {{2960, 10200}, {2960, 11200}, {4040, 11200}},
       11,
       {},
       0},
      {"the marsh, south to the island's ford",
       11,
       {{2760, 10200}, {5960, 10200}, {5960, 11440}, {6080, 12000}, {6080, 12200}},
       6,
       {18},
       0},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.what);
    gs.eventActive = 0;  // the scene the last way led into is left unplayed
    gs.eventId = -1;
    Launch(w.stage);
    panics = strandings = pinnings = 0;
    panicking = stranded = pinned = false;
    farthest = 0.0f;
    scenes.clear();
    for (const Point& to : w.waypoints) {
      bool there = false;
      for (int f = 0; f < 3000 && !there && gs.stageNumber == w.stage; ++f) {
        ASSERT_TRUE(Step(to.x, to.y));
        there = gs.eventActive == 0 && IsObjectSlot(gs.playerIndex) &&
                std::hypot(to.x - Player().x, to.y - Player().y) <= 12.0f;
      }
      if (gs.stageNumber != w.stage) break;
      ASSERT_TRUE(there) << "stuck at " << Player().x << ", " << Player().y << " on the way to "
                         << to.x << ", " << to.y << "; event " << gs.eventId << " step "
                         << gs.eventStep << ", Hiyo at " << Companion().x << ", " << Companion().y
                         << " action " << Companion().action;
    }
    // On the exit, a step on past it lets Hiyo, who stops at Ruka's side,
    // onto the arrow too.
    const Point exit = w.waypoints.back();
    for (int f = 0; f < 300 && gs.stageNumber == w.stage; ++f) {
      const float dx = exit.x - Companion().x, dy = exit.y - Companion().y;
      const float d = std::max(1.0f, std::hypot(dx, dy));
      ASSERT_TRUE(Step(exit.x + 24.0f * dx / d, exit.y + 24.0f * dy / d));
    }
    kit.ReleaseAll();
    EXPECT_EQ(gs.stageNumber, w.next);
    EXPECT_EQ(panics, w.panics) << "Hiyo panicked";
    EXPECT_EQ(strandings, 0) << "Hiyo was left behind";
    EXPECT_EQ(pinnings, 0) << "Hiyo was pinned to a wall, first at " << pinnedAt.x << ", "
                           << pinnedAt.y;
    EXPECT_LT(farthest, 240.0f) << "Hiyo fell behind, Ruka at " << farthestAt.x << ", "
                                << farthestAt.y << ", Hiyo at " << hiyoAt.x << ", " << hiyoAt.y;
    EXPECT_EQ(scenes, w.scenes);
  }
}

}  // namespace
