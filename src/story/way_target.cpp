// Choosing the way on. Reads the pool only: the lantern that shows it is
// drawing, never simulation.
#include "story/way_target.h"

#include "frame/game_state.h"
#include "objects/object_type.h"
#include "story/route.h"

namespace {

constexpr int SCENE_TRIGGER = 0;  // trigger variant that starts an event
constexpr int STAGE_EXIT = 0, WIDE_STAGE_EXIT = 2;

float SquaredDistance(const ObjectRecord& a, const ObjectRecord& b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

bool IsStageExit(const ObjectRecord& o) {
  return o.type == AREA_EXIT && o.age >= 0 &&
         (o.variant == STAGE_EXIT || o.variant == WIDE_STAGE_EXIT);
}

// How far along the journey an exit leads: lower is better, -1 not forward.
int ExitRank(const ObjectRecord& exit, int here) {
  const int there = RoutePlace(int(exit.param1));
  if (here < 0) return 0;
  if (there <= here) return -1;
  return there - here;
}

}  // namespace

int RoutePlace(int stage) {
  const int row = RouteIndex(stage), first = RouteIndex(NEW_GAME_STAGE);
  return row >= first ? row - first : -1;
}

bool WayOnTarget(float* x, float* y) {
  if (!IsObjectSlot(gs.playerIndex)) return false;
  const ObjectRecord& ruka = gs.objects[gs.playerIndex];
  if (ruka.type != PLAYER) return false;
  const int here = RoutePlace(gs.stageNumber);
  const ObjectRecord* best = nullptr;
  int bestRank = 0;
  float bestDistance = 0.0f;
  for (int i = 0; i <= gs.objectHighIndex && i < OBJECT_CAPACITY; ++i) {
    const ObjectRecord& o = gs.objects[i];
    int rank;
    if (o.type == TRIGGER && o.age >= 0 && o.variant == SCENE_TRIGGER)
      rank = 0;  // a scene still to come
    else if (IsStageExit(o))
      rank = ExitRank(o, here);
    else
      continue;
    if (rank < 0) continue;
    const float distance = SquaredDistance(o, ruka);
    if (!best || rank < bestRank || (rank == bestRank && distance < bestDistance)) {
      best = &o;
      bestRank = rank;
      bestDistance = distance;
    }
  }
  if (!best) return false;
  *x = best->x;
  *y = best->y;
  return true;
}
