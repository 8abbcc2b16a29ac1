// Building and tearing down stages.
#pragma once

// Clears pools, windows and sounds; back to a blank field behind black.
void ResetGame();
// Places the objects, effects and camera of stage `gs.stageNumber`.
void SetUpStage();
// ResetGame, then stage `stage` with its map and set-up.
void StartStage(int stage);
// Removes the stage's objects for a stage change.
void ClearStage();
