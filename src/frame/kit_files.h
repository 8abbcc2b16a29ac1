// The kit's file access: the data files of pictures and sounds, read whole,
// from a plain file or from a packed archive standing in for a folder.
#pragma once

#include <cstdint>
#include <vector>

// Reads the whole file at `path` into `out`. false when it cannot be read.
bool KitLoadFile(const char* path, std::vector<uint8_t>& out);

// true when KitLoadFile would find the file.
bool KitFileExists(const char* path);
