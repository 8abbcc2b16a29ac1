// POSIX systems take UTF-8 paths as they are.
#include <unistd.h>

#include "platform/native_files.h"

std::FILE* OpenFileUtf8(const char* path, const char* mode) { return std::fopen(path, mode); }

bool SyncFileToDisk(std::FILE* file) {
  return std::fflush(file) == 0 && ::fsync(fileno(file)) == 0;
}

bool SeekFileTo(std::FILE* file, uint64_t offset) {
  return fseeko(file, off_t(offset), SEEK_SET) == 0;
}

bool CanReadUtf8(const std::string& path, bool folder) {
  return ::access(path.c_str(), folder ? R_OK | X_OK : R_OK) == 0;
}

bool IsAbsolutePathUtf8(const std::string& path) {
  return !path.empty() && (path[0] == '/' || path[0] == '\\');
}
