// The save file: the highest stage reached.
#pragma once

// Reads ./mydat/save/saveData.pkd into gs.unlockedStage; a missing file keeps it.
void LoadSaveData();

// Moves the party to stage `destination` behind a fade; called every frame
// while the party stands on an area exit.
void EnterStage(int destination);
