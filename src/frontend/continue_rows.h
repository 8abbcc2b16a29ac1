// The stages the title's continue row offers, in the order the journey
// reaches them, labelled 1-1, 1-2, ... by their place in that order (the
// rows of the route table that have a continue row).
//
// The save keeps only the highest stage number reached, and the journey
// visits its stages out of number order, so a row opens by the number the
// save can hold once its stage has been reached (the table's last column).
#pragma once

#include "story/route.h"

constexpr int CONTINUE_ROW_COUNT = ContinueRowCount();

// The stage of continue row `row` (0 for a row outside 0..CONTINUE_ROW_COUNT - 1).
int ContinueRowStage(int row);
// The last row a save holding `unlockedStage` opens (0 for 0 or less).
int LastOpenContinueRow(int unlockedStage);
