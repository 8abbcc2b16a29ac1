// Fuzz targets of the game's own file readers: the input is written to a
// file in a private folder, which the reader then opens.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Writes the input at `relative` under a private folder (made once, and the
// current folder from then on) and returns its path.
std::string WriteFuzzFile(const char* relative, const uint8_t* data, size_t size);
