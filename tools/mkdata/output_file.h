// Writing one file of the data set, creating its folder first. On failure
// prints one line naming the file and returns false.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

bool WriteDataFile(const std::string& path, std::string_view bytes);
bool WriteDataFile(const std::string& path, const std::vector<uint8_t>& bytes);
