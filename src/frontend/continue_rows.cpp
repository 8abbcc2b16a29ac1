/*
 * Looks up stages and open rows in one fixed table.
 */
#include "frontend/continue_rows.h"

namespace {

struct ContinueRow {
  int stage;
  int opensAt;  // the highest stage number that opens the row
};
constexpr ContinueRow ROWS[CONTINUE_ROW_COUNT] = {
    {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {10, 12}, {11, 12}, {6, 12}, {7, 12},
};

}  // namespace

int ContinueRowStage(int row) { return row >= 0 && row < CONTINUE_ROW_COUNT ? ROWS[row].stage : 0; }

int LastOpenContinueRow(int unlockedStage) {
  int last = 0;
  // Stopping at the first closed row is enough because opensAt never decreases down the table: 11
  // gives row 5, 12 gives row 9.
  for (int row = 1; row < CONTINUE_ROW_COUNT && ROWS[row].opensAt <= unlockedStage; ++row)
    last = row;
  return last;
}
