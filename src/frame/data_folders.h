// Where the game's data and saves are on this machine. The game names its
// files as "./mydat/..." (the folder "./mydat/save" for the save file and
// the key configuration); the readers and writers turn those names into
// paths of the two folders chosen at start-up. Until folders are chosen the
// names stay as they are, relative to the working folder.
#pragma once

#include <string>
#include <vector>

struct DataFolders {
  std::string data;  // holds what "./mydat" names
  std::string save;  // holds what "./mydat/save" names
  // Where the saves go instead when `save` cannot be made; empty: nowhere.
  std::string spareSave = {};
};

// The places the platform offers, in the order they are tried; each with
// the save folder that goes with it. The one platform-specific choice.
std::vector<DataFolders> PlatformDataFolderCandidates();

// The first candidate whose data folder can be read (or whose packed archive
// "<data>.pkd" stands in for it). false when none can, with every place
// looked at and why it did not do in `looked`, on one line.
bool FindDataFolders(const std::vector<DataFolders>& candidates, DataFolders* found,
                     std::string* looked);

// Chooses the game's folders: finds them, makes the save folder (or the
// spare one when it cannot be made), says in one line where the saves are
// kept, and uses them. -1 with one line on standard error when no data is
// found.
int SetUpDataFolders();

// Makes `folders.save`, or else `folders.spareSave`, which then takes its
// place. The line to print goes to `said`: where the saves are kept, or why
// a folder could not be made, which one is used instead or that the saves
// will not be kept. false when neither folder could be made.
bool MakeSaveFolder(DataFolders& folders, std::string& said);

// false when no save folder could be made at start-up: the game then writes
// no save and no key configuration (the line of SetUpDataFolders said so).
bool SavesKept();

void UseDataFolders(const DataFolders& folders);
// Back to the names as they are (tests).
void ForgetDataFolders();

// The file system path of a game file name: "./mydat/save/x" -> save
// folder + "/x", "./mydat/x" -> data folder + "/x" ('\' separates too);
// any other path, or no folders chosen: unchanged.
std::string DataFilePath(const char* gamePath);

// The save folder in the player's home: $XDG_DATA_HOME/rukanohi/save, or
// <home>/.local/share/rukanohi/save when XDG_DATA_HOME is unset, empty or
// relative. Empty when there is no home either.
std::string HomeSaveFolder(const char* xdgDataHome, const char* home);
