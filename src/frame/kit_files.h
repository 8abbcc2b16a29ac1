// The kit's file access: the data files of pictures and sounds, from a plain
// file or from a packed archive standing in for a folder (the archive
// settings are in kit.h).
#pragma once

#include <cstdint>
#include <vector>

// Reads the whole file at `path` into `out`. false when it cannot be read,
// also when an archive stands in for its folder but does not hold it.
bool KitLoadFile(const char* path, std::vector<uint8_t>& out);

// true when KitLoadFile would find the file.
bool KitFileExists(const char* path);

// Open files, read as a stream. At most KIT_OPEN_FILE_LIMIT at once.
constexpr int KIT_OPEN_FILE_LIMIT = 512;
// A handle (>= 1), or -1 when the file cannot be read or too many are open.
int KitFileOpen(const char* path);
// Bytes copied into `buffer` (fewer at the end of the file); -1 for a bad handle.
int64_t KitFileRead(int handle, void* buffer, int64_t bytes);
// Moves the read position (clamped to the file); -1 for a bad handle.
int KitFileSeek(int handle, int64_t position);
int64_t KitFileTell(int handle);
// 1 at the end of the file, 0 before it, -1 for a bad handle.
int KitFileEof(int handle);
void KitFileClose(int handle);
