// The save file: the highest stage reached.
#pragma once

// Where the game keeps its save file.
inline constexpr const char* SAVE_DATA_PATH = "./mydat/save/saveData.pkd";

// Reads ./mydat/save/saveData.pkd (in the save folder, data_folders.h) into
// gs.unlockedStage; a missing, short or unreadable file keeps it.
void LoadSaveData();
// Raises gs.unlockedStage to gs.stageNumber and writes it to the save file.
void WriteSaveData();

// The same at another path (tests). Writing goes through a temporary file in
// the same folder renamed over the old one, so a failed write never leaves a
// broken file; the folder is created when missing. false when nothing was
// written (the old file, if any, is kept).
void LoadSaveDataFrom(const char* path);
bool WriteSaveDataTo(const char* path);
