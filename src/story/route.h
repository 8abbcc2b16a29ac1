// The route of the journey, in one table: the stages in the order the
// journey passes them, where each one's way on leads (its exits, or the end
// of the scene played there), and the title's continue rows. The stage
// tables take their exits' destinations from here, the scenes their next
// stage, the event pause its skips, the title its new game and continue
// rows, and the journey bot and the tests their route; changing a link is
// one row here plus the way on in the map.
#pragma once

constexpr int NO_SCENE = -1;         // the stage's exits lead on
constexpr int NO_CONTINUE_ROW = -1;  // the stage is not offered on the continue row
constexpr int ROUTE_END = -1;        // nothing leads on: the boss's defeat ends the game

struct RouteRow {
  int stage;
  int next;   // the stage its way on leads to, or ROUTE_END
  int scene;  // the event whose end builds `next` (and whose skip lands there), or NO_SCENE
  // The continue row of this stage opens once the save's highest stage
  // number reaches this. The save keeps only that number and the journey
  // visits the stages out of number order, so every stage after the ruin
  // (12) opens at 12.
  int continueOpensAt;
};

// A new game starts in the meadow of the prologue; the journey is the rows
// from its row on. The rows before it are off the journey.
constexpr int NEW_GAME_STAGE = 8;

inline constexpr RouteRow ROUTE[] = {
    // stage, next, scene, continue row opens at
    {0, 1, NO_SCENE, 0},           // the hall of signs, the practice of row 1-1
    {8, 1, 0, NO_CONTINUE_ROW},    // the meadow: the prologue
    {1, 2, NO_SCENE, 1},           // the forest path
    {2, 9, NO_SCENE, 2},           // the earthen valley
    {9, 3, 1, NO_CONTINUE_ROW},    // the glade: the first story scene
    {3, 4, NO_SCENE, 3},           // the timber gallery
    {4, 12, NO_SCENE, 4},          // the caves
    {12, 5, 3, NO_CONTINUE_ROW},   // the mossy ruin: the waking scene
    {5, 10, NO_SCENE, 5},          // the desert
    {10, 11, NO_SCENE, 12},        // the snowfield
    {11, 6, NO_SCENE, 12},         // the marsh
    {6, 7, NO_SCENE, 12},          // the dark ruin
    {7, ROUTE_END, NO_SCENE, 12},  // the crystal hall: the boss
};
inline constexpr int ROUTE_LENGTH = int(sizeof ROUTE / sizeof ROUTE[0]);

// The row of `stage` in ROUTE, -1 for a stage off the table.
constexpr int RouteIndex(int stage) {
  for (int i = 0; i < ROUTE_LENGTH; ++i)
    if (ROUTE[i].stage == stage) return i;
  return -1;
}

// The stage the exits of `stage` lead to; -1 where the stage has no row or
// leads on by a scene.
constexpr int ExitDestination(int stage) {
  const int i = RouteIndex(stage);
  return i >= 0 && ROUTE[i].scene == NO_SCENE ? ROUTE[i].next : -1;
}

// The stage the end (or the skip) of scene `event` builds; -1 for an event
// that does not lead on.
constexpr int StageAfterScene(int event) {
  for (const RouteRow& row : ROUTE)
    if (row.scene != NO_SCENE && row.scene == event) return row.next;
  return -1;
}

// The continue rows: the stages with one, in the table's order.
constexpr int ContinueRowCount() {
  int n = 0;
  for (const RouteRow& row : ROUTE) n += row.continueOpensAt != NO_CONTINUE_ROW;
  return n;
}
// The route row of continue row `row` (nullptr outside 0..ContinueRowCount() - 1).
constexpr const RouteRow* ContinueRouteRow(int row) {
  for (const RouteRow& r : ROUTE)
    if (r.continueOpensAt != NO_CONTINUE_ROW && row-- == 0) return &r;
  return nullptr;
}
