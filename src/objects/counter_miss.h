// Why the last thrown-back shot missed the boss, shown for a moment near
// Ruka. Drawing only: it never changes the simulation, so it lives outside
// the state block.
#pragma once

enum CounterMiss : int {
  MISS_NONE = 0,
  MISS_GUARDED = 1,  // it reached the boss before its guard opened
  MISS_OFF_AIM = 2,  // it flew past the boss
  MISS_TOO_FAR = 3,  // it flew past, thrown from far off
};

constexpr int COUNTER_MISS_SHOWN_FRAMES = 90;

struct CounterMissNote {
  int reason = MISS_NONE;
  int framesLeft = 0;
  // The boss's age when a throw last flew true: the other shots let go in
  // the same frame (the tornado holds several) say nothing of a miss.
  int trueThrowAge = -1;
};

inline CounterMissNote counterMissNote;

inline void NoteCounterMiss(int reason) {
  counterMissNote.reason = reason;
  counterMissNote.framesLeft = COUNTER_MISS_SHOWN_FRAMES;
}
