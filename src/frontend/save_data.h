// The save file: the highest stage reached.
#pragma once

// Reads ./mydat/save/saveData.pkd into gs.unlockedStage; a missing file keeps it.
void LoadSaveData();
