/*
 * Turns paths into component lists and back, and converts text between UTF-8 and cp932. Splitting
 * belongs before the conversion: in UTF-8 a '\' byte is always a real separator, while in cp932 it
 * can be the second byte of a character.
 */
#include "frame/archive_paths.h"

#include <filesystem>
#include <system_error>

#include "platform/cp932_text.h"
#include "platform/native_files.h"

namespace {

// Adds to what `parts` already holds, so ".." can climb out of an earlier path: a, b followed by
// "../c" gives a, c. At the top, ".." does nothing.
void AppendComponents(const std::string& path, std::vector<std::string>& parts) {
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find_first_of("/\\", start);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
}

bool Convert(Cp932Direction direction, const std::string& in, std::string& out) {
  out.clear();
  // Three bytes for each input byte covers the worst case, a one-byte half-width katakana becoming
  // three in UTF-8.
  std::string buffer(in.size() * 3 + 1, '\0');
  size_t length = 0;
  if (!Cp932Converter(direction).Convert(in.data(), in.size(), buffer.data(), buffer.size(),
                                         &length))
    return false;
  out.assign(buffer.data(), length);
  return true;
}

}  // namespace

// Null counts as an empty path and gives the current directory.
std::vector<std::string> AbsolutePathComponents(const char* path) {
  std::vector<std::string> parts;
  const std::string p = path ? path : "";
  if (!IsAbsolutePathUtf8(p)) {
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    if (!ec) AppendComponents(PathToUtf8(here), parts);
  }
  AppendComponents(p, parts);
  return parts;
}

std::string JoinPathComponents(const std::vector<std::string>& parts, size_t count) {
  std::string path;
  for (size_t i = 0; i < count && i < parts.size(); ++i) {
    // A drive ("C:") starts a Windows path; anything else hangs from the root.
    const bool drive = i == 0 && parts[0].size() == 2 && parts[0][1] == ':';
    if (!drive) path += '/';
    path += parts[i];
  }
  return path;
}

bool Utf8ToCp932(const std::string& utf8, std::string& cp932) {
  return Convert(Cp932Direction::FROM_UTF8, utf8, cp932);
}

bool Cp932ToUtf8(const std::string& cp932, std::string& utf8) {
  return Convert(Cp932Direction::TO_UTF8, cp932, utf8);
}
