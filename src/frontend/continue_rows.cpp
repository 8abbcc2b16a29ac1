/*
 * Reads stages from the route table and finds the last open row, stopping at the first closed one.
 */
#include "frontend/continue_rows.h"

int ContinueRowStage(int row) {
  const RouteRow* r = ContinueRouteRow(row);
  return r ? r->stage : 0;
}

int LastOpenContinueRow(int unlockedStage) {
  int last = 0;
  for (int row = 1;
       row < CONTINUE_ROW_COUNT && ContinueRouteRow(row)->continueOpensAt <= unlockedStage; ++row)
    last = row;
  return last;
}
