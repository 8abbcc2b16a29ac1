// A private folder to run the game or the launcher in: its mydat links the
// generated pictures, sounds, maps and event text, and has a save folder of
// its own, so a player's save file or key configuration never changes what
// a recorded run does, and a run never writes into the player's data.
#pragma once

#include <string>

// Makes (or remakes) `folder` from the data under `dataRunDir`/mydat.
// false with a one-line reason in `error` when there is no data to link.
bool MakeCleanRunFolder(const std::string& dataRunDir, const std::string& folder,
                        std::string& error);

// Runs `command` (a shell command line) in `folder`, its stderr kept in
// `stderrPath`; the exit status, or -1 when it did not exit normally.
int RunIn(const std::string& folder, const std::string& command, const std::string& stderrPath);

std::string ReadWholeFile(const std::string& path);
