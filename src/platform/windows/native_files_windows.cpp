// Windows: UTF-8 paths through the wide-character calls.
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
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

// The file system holds no named pipes here, so the kind is asked of the
// name before opening it.
std::FILE* OpenRegularFileUtf8(const char* path, int& error, unsigned& mode) {
  error = 0;
  mode = 0;
  const std::wstring wide = Wide(path);
  if (wide.empty()) {
    error = ENOENT;
    return nullptr;
  }
  struct _stat64 info;
  if (_wstat64(wide.c_str(), &info) != 0) {
    error = errno;
    return nullptr;
  }
  if ((info.st_mode & _S_IFMT) != _S_IFREG) {
    mode = unsigned(info.st_mode);
    return nullptr;
  }
  std::FILE* f = _wfopen(wide.c_str(), L"rb");
  if (!f) error = errno;
  return f;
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
