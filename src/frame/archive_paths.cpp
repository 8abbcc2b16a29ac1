#include "frame/archive_paths.h"

#include <iconv.h>
#include <unistd.h>

#include <cerrno>

namespace {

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

bool Convert(const char* to, const char* from, const std::string& in, std::string& out) {
  out.clear();
  iconv_t cd = iconv_open(to, from);
  if (cd == iconv_t(-1)) return false;
  std::string buffer(in.size() * 4 + 16, '\0');
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char* dst = buffer.data();
  size_t dstLeft = buffer.size();
  const size_t done = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  if (done == size_t(-1) || srcLeft != 0) return false;
  out.assign(buffer.data(), buffer.size() - dstLeft);
  return true;
}

}  // namespace

std::vector<std::string> AbsolutePathComponents(const char* path) {
  std::vector<std::string> parts;
  const std::string p = path ? path : "";
  if (p.empty() || (p[0] != '/' && p[0] != '\\')) {
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd)) AppendComponents(cwd, parts);
  }
  AppendComponents(p, parts);
  return parts;
}

bool Utf8ToCp932(const std::string& utf8, std::string& cp932) {
  return Convert("CP932", "UTF-8", utf8, cp932);
}

bool Cp932ToUtf8(const std::string& cp932, std::string& utf8) {
  return Convert("UTF-8", "CP932", cp932, utf8);
}
