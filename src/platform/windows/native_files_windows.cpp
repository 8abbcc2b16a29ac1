// Windows: UTF-8 paths through the wide-character calls.
#include <io.h>
#include <windows.h>

#include <string>

#include "platform/native_files.h"

namespace {

std::wstring Wide(const char* utf8) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring wide(size_t(n), L'\0');
  if (MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), n) != n) return std::wstring();
  wide.resize(size_t(n - 1));  // without the NUL
  return wide;
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace

std::FILE* OpenFileUtf8(const char* path, const char* mode) {
  if (!path || !mode) return nullptr;
  const std::wstring widePath = Wide(path);
  const std::wstring wideMode = Wide(mode);
  if (widePath.empty() || wideMode.empty()) return nullptr;
  return _wfopen(widePath.c_str(), wideMode.c_str());
}

bool SyncFileToDisk(std::FILE* file) {
  return std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
}

bool SeekFileTo(std::FILE* file, uint64_t offset) {
  return _fseeki64(file, int64_t(offset), SEEK_SET) == 0;
}

// Windows has no execute right on folders; reading is all there is to ask.
bool CanReadUtf8(const std::string& path, bool folder) {
  constexpr int READ = 4;
  const std::wstring wide = Wide(path.c_str());
  return !wide.empty() && _waccess(wide.c_str(), READ) == 0;
}

bool IsAbsolutePathUtf8(const std::string& path) {
  if (path.size() >= 3 && path[1] == ':' && IsSeparator(path[2])) return true;
  return path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
}
