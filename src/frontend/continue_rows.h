// The stages the title's continue row offers, in the order the journey
// reaches them, labelled 1-1, 1-2, ... by their place in that order.
//
// The save keeps only the highest stage number reached, and the journey
// visits its stages out of number order (0, 8, 1, 2, 9, 3, 4, 12, 5, 10,
// 11, 6, 7), so a row opens by the number the save can hold once its stage
// has been reached: rows 1-1 to 1-6 (stages 0 to 5) each at its own number,
// as ever; rows 1-7 to 1-10 (stages 10, 11, 6 and 7) all at 12, the ruin
// where the two wake, because every stage after it has a lower number.
#pragma once

constexpr int CONTINUE_ROW_COUNT = 10;

// The stage of continue row `row` (0 for a row outside 0..CONTINUE_ROW_COUNT - 1).
int ContinueRowStage(int row);
// The last row a save holding `unlockedStage` opens (0 for 0 or less).
int LastOpenContinueRow(int unlockedStage);
