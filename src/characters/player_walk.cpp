// Walking, the diagonal grace and the double tap of the player.
#include <cmath>

#include "characters/abilities.h"
#include "characters/player.h"
#include "frame/game_state.h"

namespace {

// Entries of diagonalTimer and the facing each keeps.
constexpr int DIAG_UP_LEFT = 0;     // facing 5
constexpr int DIAG_DOWN_LEFT = 1;   // facing 7
constexpr int DIAG_UP_RIGHT = 2;    // facing 3
constexpr int DIAG_DOWN_RIGHT = 3;  // facing 1
// Indexed by the DIAG constants above, so both must keep the same order.
constexpr int DIAGONAL_DIRS[4] = {5, 7, 3, 1};
constexpr int TIMER_IDLE = -1;
constexpr int SINGLE_DIAGONAL_LIMIT = 5;

bool Held(int action) { return gs.actionHeld[action] > 0; }

// Repeated on each frame the diagonal is held, so its timer stays at 0 until one key is let go.
// Any tap waiting for its second press is dropped.
void StartDiagonal(ObjectRecord& o, int which) {
  for (int i = 0; i < 4; ++i) {
    o.diagonalTimer[i] = i == which ? 0 : TIMER_IDLE;
    o.pressTimer[i] = TIMER_IDLE;
  }
}

// A single direction keeps counting the two diagonals that contain it.
void AdvanceDiagonals(ObjectRecord& o, int a, int b) {
  for (int i = 0; i < 4; ++i) {
    int& t = o.diagonalTimer[i];
    // After up-left, holding only up keeps the up-left timer counting 1, 2, 3, 4 and drops it at
    // 5. Idle timers stay idle, because the increment runs only from 0 upward.
    if (i != a && i != b) {
      t = TIMER_IDLE;
    } else if (t >= 0 && ++t >= SINGLE_DIAGONAL_LIMIT) {
      t = TIMER_IDLE;
    }
  }
}

// runState is -1 with no tap pending, 0 once a tapped key has been released, and 1 while running.
// Clearing stepCount starts the walking cells from the first again.
void StopRunning(ObjectRecord& o) {
  o.runState = -1;
  o.stepCount = 0;
}

}  // namespace

float HeadingOfDir(int dir) {
  // With y growing downward, each heading is the reverse of the walking direction: facing 2 moves
  // right, which atan2 calls 0, and its heading is 180.
  static const float headings[8] = {-90, -135, 180, 135, 90, 45, 0, -45};
  return dir >= 0 && dir < 8 ? headings[dir] : -1.0f;
}

void WalkFromInput(int object) {
  ObjectRecord& o = gs.objects[object];
  const bool up = Held(ACTION_UP), down = Held(ACTION_DOWN);
  const bool left = Held(ACTION_LEFT), right = Held(ACTION_RIGHT);
  // Dividing by the root of 2 keeps the diagonal speed equal to the straight one: at speed 4 each
  // axis gets about 2.83.
  const float s = o.speed, k = s / std::sqrt(2.0f);
  // A single direction sets only its own axis and keeps the other as it was; StopWhenReleased
  // clears that one later in the frame.
  float vx = o.vx, vy = o.vy;
  const int facing = o.dir;
  int diagonal = -1;
  if (left && up) {
    vx = -k, vy = -k, o.dir = 5, diagonal = DIAG_UP_LEFT;
  } else if (left && down) {
    vx = -k, vy = k, o.dir = 7, diagonal = DIAG_DOWN_LEFT;
  } else if (right && up) {
    vx = k, vy = -k, o.dir = 3, diagonal = DIAG_UP_RIGHT;
  } else if (right && down) {
    vx = k, vy = k, o.dir = 1, diagonal = DIAG_DOWN_RIGHT;
  } else if (up) {
    vy = -s, o.dir = 4;
    AdvanceDiagonals(o, DIAG_UP_LEFT, DIAG_UP_RIGHT);
  } else if (down) {
    vy = s, o.dir = 0;
    AdvanceDiagonals(o, DIAG_DOWN_LEFT, DIAG_DOWN_RIGHT);
  } else if (left) {
    vx = -s, o.dir = 6;
    AdvanceDiagonals(o, DIAG_UP_LEFT, DIAG_DOWN_LEFT);
  } else if (right) {
    vx = s, o.dir = 2;
    AdvanceDiagonals(o, DIAG_UP_RIGHT, DIAG_DOWN_RIGHT);
  }
  if (diagonal >= 0) StartDiagonal(o, diagonal);
  o.vx = vx;
  o.vy = vy;
  if (o.action == PLAYER_ATTRACTING) {
    // Attracting: the player stands, and the aim turns slowly in
    // AttractControl rather than jumping to the held heading.
    o.vx = o.vy = 0.0f;
    o.dir = facing;
    return;
  }
  o.angle = HeadingOfDir(o.dir);
}

// If up-left is held, up is released and left follows two frames later, the facing has become 6;
// the timer is still running, so this turns it back to 5.
void DiagonalGrace(int object) {
  ObjectRecord& o = gs.objects[object];
  for (int i = 0; i < 4; ++i) {
    int& t = o.diagonalTimer[i];
    if (t < 0) continue;
    ++t;
    o.dir = DIAGONAL_DIRS[i];
    // The facing is already set and remains after the timer goes idle.
    if (t > DIAGONAL_GRACE_FRAMES) t = TIMER_IDLE;
  }
  o.angle = HeadingOfDir(o.dir);
}

void DetectDoubleTap(int object) {
  ObjectRecord& o = gs.objects[object];
  static const int directions[4] = {ACTION_UP, ACTION_DOWN, ACTION_LEFT, ACTION_RIGHT};
  for (int d = 0; d < 4; ++d) {
    if (gs.actionHeld[directions[d]] != 1) continue;
    // The first press starts this direction's timer and clears the others, so two different keys
    // can't make a double tap. The second press counts only at runState 0, which requires a
    // release in between.
    if (o.pressTimer[d] == TIMER_IDLE) {
      for (int i = 0; i < 4; ++i) o.pressTimer[i] = i == d ? 0 : TIMER_IDLE;
    } else if (o.pressTimer[d] > 0 && o.runState == 0) {
      o.runState = 1;
      o.stepCount = 0;
    }
    break;
  }
  bool anyHeld = false;
  for (int d = 0; d < 4; ++d) {
    const bool held = Held(directions[d]);
    anyHeld = anyHeld || held;
    if (o.pressTimer[d] < 0) continue;
    ++o.pressTimer[d];
    if (!held && o.runState == -1) o.runState = 0;
    // The timer also rises on the frame of the press, so it reaches 20 nineteen frames later and
    // the pending tap is forgotten.
    if (o.pressTimer[d] >= DOUBLE_TAP_FRAMES) {
      o.pressTimer[d] = TIMER_IDLE;
      if (o.runState == 0) o.runState = -1;
    }
  }
  // Holding another direction keeps the run going; only letting go of all four ends it here.
  if (!anyHeld && o.runState == 1) StopRunning(o);
  if (o.runState == 1 && (o.workE > 14 || o.action == 1)) StopRunning(o);
}

int PlayerFootprintFoot(int stepCount, bool running, bool calm) {
  // Walking, foot 1 falls on steps 0 and 20 of 40 and foot 0 on 10 and 30. Running shortens this
  // to 0 and 12, 6 and 18, of 24.
  const int period = running ? 24 : 40;
  const int q = period / 4;
  const int r = stepCount % period;
  if ((r == 0 || r == 2 * q) && !calm) return 1;
  if (r == q || r == 3 * q) return 0;
  return -1;
}
