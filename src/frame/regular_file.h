// Opening a data or save file for reading. Only a regular file is read:
// a named pipe, a folder or a device in its place would block the game or
// read as nonsense, so it counts as missing, with one line saying why.
#pragma once

#include <cstdio>
#include <string>

// `path` opened for binary reading, or nullptr when it is missing, cannot be
// opened or is not a regular file. Never blocks. When something is at `path`
// that cannot be read, one line goes to standard error, led by `reader`
// (what the file is for: "event text", "save data"...). A missing file
// writes nothing.
std::FILE* OpenRegularFile(const char* path, const char* reader);

// The same, writing nothing: why it was not opened goes to `why` ("PATH is
// a named pipe, not a regular file"), left empty when the file is missing.
std::FILE* OpenRegularFileQuietly(const char* path, std::string& why);
