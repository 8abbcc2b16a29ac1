// The title's continue row along the journey: which rows the save's highest
// stage number opens, and that a player who quits anywhere on the way finds
// the row of the stage reached (the save is written by exits only, and the
// journey visits the stage numbers out of order).
#include "frontend/continue_rows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "frame/game_state.h"
#include "frontend/save_data.h"
#include "loop/game_start.h"
#include "scratch_dir.h"

namespace {

TEST(ContinueRows, FollowTheJourneyAndOpenByTheHighestStage) {
  std::vector<int> stages;
  for (int row = 0; row < CONTINUE_ROW_COUNT; ++row) stages.push_back(ContinueRowStage(row));
  EXPECT_EQ(stages, (std::vector<int>{0, 1, 2, 3, 4, 5, 10, 11, 6, 7}));
  EXPECT_EQ(ContinueRowStage(-1), 0);
  EXPECT_EQ(ContinueRowStage(CONTINUE_ROW_COUNT), 0);

  const struct {
    int highest, lastRow;
  } cases[] = {{-3, 0}, {0, 0},  {1, 1},  {2, 2},  {4, 4}, {5, 5},
               {9, 5},  {11, 5}, {12, 9}, {13, 9}, {20, 9}};
  for (const auto& c : cases) EXPECT_EQ(LastOpenContinueRow(c.highest), c.lastRow) << c.highest;
}

// The journey from a new game, stage by stage: the exits write the save,
// the scenes' stage changes (and the new game) do not. After each stage is
// entered the player quits; the next start reads the save back.
TEST(ContinueRows, AlongTheJourneyTheStageReachedCanBeContinued) {
  InitGameStateBlock();
  const std::string file = ProcessScratchDir() + "continue_rows_save/saveData.pkd";
  std::filesystem::remove_all(std::filesystem::path(file).parent_path());
  const struct {
    int stage;
    bool byExit;
    int savedHighest, lastRow;
  } journey[] = {
      {8, false, 0, 0},   // new game: the prologue
      {1, false, 0, 0},   // its end: not saved; the hall (1-1) leads into stage 1
      {2, true, 2, 2},    //
      {9, true, 9, 5},    // the glade: rows to 1-6 open, as 9 is above 5
      {3, false, 9, 5},   // the scene's end
      {4, true, 9, 5},    //
      {12, true, 12, 9},  // the waking ruin: every row opens
      {5, false, 12, 9},  // the scene's end
      {10, true, 12, 9},  //
      {11, true, 12, 9},  //
      {6, true, 12, 9},   //
      {7, true, 12, 9},   // the boss
  };
  for (const auto& step : journey) {
    SCOPED_TRACE(step.stage);
    gs.stageNumber = step.stage;
    if (step.byExit) {
      ASSERT_TRUE(WriteSaveDataTo(file.c_str()));
    }
    gs.unlockedStage = 0;  // a fresh start reads the file
    LoadSaveDataFrom(file.c_str());
    EXPECT_EQ(gs.unlockedStage, step.savedHighest);
    const int last = LastOpenContinueRow(gs.unlockedStage);
    EXPECT_EQ(last, step.lastRow);
    // The stage being played has an open row, but for stage 1 after the
    // prologue (unsaved until its exit) and the scenes' own stages.
    bool open = false;
    for (int row = 0; row <= last; ++row) open |= ContinueRowStage(row) == step.stage;
    const bool scene = step.stage == 8 || step.stage == 9 || step.stage == 12;
    EXPECT_EQ(open, !scene && !(step.stage == 1 && !step.byExit));
  }
}

}  // namespace
