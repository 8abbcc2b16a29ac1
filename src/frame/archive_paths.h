// Paths as the packed data archive sees them.
#pragma once

#include <string>
#include <vector>

// `path` made absolute against the current directory and split into its
// components: both '/' and '\' separate, "." is dropped, ".." removes the
// previous component.
std::vector<std::string> AbsolutePathComponents(const char* path);

// The path of the first `count` components: "/a/b", or "C:/a" when the first
// is a Windows drive.
std::string JoinPathComponents(const std::vector<std::string>& parts, size_t count);

// Text conversion between the game's UTF-8 and the archive's cp932.
// false when the text does not convert.
bool Utf8ToCp932(const std::string& utf8, std::string& cp932);
bool Cp932ToUtf8(const std::string& cp932, std::string& utf8);
