// Writing the game's own files (the save file and the key configuration):
// each is replaced whole (platform/file_replace.h), so a failed write, a
// kill or whatever stands at the temporary name leaves the old file.
#pragma once

#include <cstddef>

// Replaces the file at `path` (a file system path) with `size` bytes. A
// failure is said in one line led by `writer` ("save data") naming the step,
// the path and the system's reason; the old file is kept. On success the kit
// is told, so the web page can store its files.
bool WriteGameFile(const char* path, const char* bytes, size_t size, const char* writer);
