// Fuzz targets of the game's own file readers: the input is written to a
// file in a private folder, which the reader then opens.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Writes the input at `relative` under a private folder (made once) and
// returns its path. The current folder is left alone: libFuzzer reads its
// corpus by relative paths.
std::string WriteFuzzFile(const char* relative, const uint8_t* data, size_t size);
