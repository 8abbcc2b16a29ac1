// The kit's file access: the data files of pictures and sounds, read whole,
// from a plain file or from a packed archive standing in for a folder.
#pragma once

#include <cstdint>
#include <vector>

// Reads the whole file at `path` into `out`. false when it cannot be read.
bool KitLoadFile(const char* path, std::vector<uint8_t>& out);

// true when KitLoadFile would find the file.
bool KitFileExists(const char* path);

// The packed archive: files named like a folder plus this extension stand
// in for the folder. Set once at start-up, before anything is loaded.
void KitSetArchiveExtension(const char* extension);
// The six-letter key the archives are scrambled with.
void KitSetArchiveKey(const char* key);
