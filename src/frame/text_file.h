// Reading a small text file of the tools (scripts, recordings) whole.
#pragma once

#include <string>

// false with "cannot read PATH" in `error` when the file cannot be read.
bool ReadWholeFile(const std::string& path, std::string& text, std::string& error);
