// Reading a small text file of the tools (scripts, recordings) whole.
#pragma once

#include <string>

// false with why in `error` ("cannot read PATH", or what is there instead of
// a regular file) when the file cannot be read.
bool ReadWholeFile(const std::string& path, std::string& text, std::string& error);
