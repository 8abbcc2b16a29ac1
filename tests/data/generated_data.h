// The sound, map and text parts of the default data set, generated once per
// test run into a private temporary folder (removed at exit).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Path of the generated mydat folder; fails the calling test when the
// generator fails.
const std::string& GeneratedMydat();
// Writes the same parts into a new folder `name` under the temporary
// folder and returns its mydat path ("" on failure).
std::string GenerateAgain(const std::string& name);
std::vector<uint8_t> ReadAll(const std::string& path);
