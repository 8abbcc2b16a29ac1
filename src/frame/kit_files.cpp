#include "frame/kit_files.h"

#include <cstdio>
#include <string>

namespace {

// The game writes some paths with a backslash; both separate folders.
std::string NormalisePath(const char* path) {
  std::string p(path);
  for (char& c : p)
    if (c == '\\') c = '/';
  return p;
}

}  // namespace

bool KitLoadFile(const char* path, std::vector<uint8_t>& out) {
  std::FILE* f = std::fopen(NormalisePath(path).c_str(), "rb");
  if (!f) return false;
  out.clear();
  uint8_t buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.insert(out.end(), buffer, buffer + n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

bool KitFileExists(const char* path) {
  std::FILE* f = std::fopen(NormalisePath(path).c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}
