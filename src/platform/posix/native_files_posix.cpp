// POSIX systems take UTF-8 paths as they are.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/native_files.h"

std::FILE* OpenFileUtf8(const char* path, const char* mode) { return std::fopen(path, mode); }

std::FILE* OpenRegularFileUtf8(const char* path, int& error, unsigned& mode) {
  error = 0;
  mode = 0;
  // Non-blocking, so that opening a pipe with no writer returns at once;
  // the kind is then checked on what was opened, not on a name that could
  // change in between.
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error = errno;
    return nullptr;
  }
  struct stat info;
  if (::fstat(fd, &info) != 0) {
    error = errno;
    ::close(fd);
    return nullptr;
  }
  if (!S_ISREG(info.st_mode)) {
    mode = unsigned(info.st_mode);
    ::close(fd);
    return nullptr;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    error = errno;
    ::close(fd);
  }
  return f;
}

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
