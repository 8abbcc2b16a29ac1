#include "frame/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstring>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

const char* KindOf(unsigned mode) {
  if (S_ISDIR(mode)) return "a folder";
#ifdef S_ISFIFO
  if (S_ISFIFO(mode)) return "a named pipe";
#endif
  if (S_ISCHR(mode)) return "a character device";
#ifdef S_ISBLK
  if (S_ISBLK(mode)) return "a block device";
#endif
#ifdef S_ISSOCK
  if (S_ISSOCK(mode)) return "a socket";
#endif
  return "something else";
}

void NotRegular(const char* path, unsigned mode, std::string& why) {
  why = std::string(path) + " is " + KindOf(mode) + ", not a regular file";
}

// A missing file (or a folder on its way that is missing) is no fault.
void CannotOpen(const char* path, int error, std::string& why) {
  if (error == ENOENT || error == ENOTDIR) return;
  why = std::string("cannot read ") + path + ": " + std::strerror(error);
}

}  // namespace

#ifdef _WIN32

// No named pipes in the file system here: what stat calls regular is read.
std::FILE* OpenRegularFileQuietly(const char* path, std::string& why) {
  why.clear();
  if (!path) return nullptr;
  struct stat info;
  if (::stat(path, &info) != 0) {
    CannotOpen(path, errno, why);
    return nullptr;
  }
  if (!S_ISREG(info.st_mode)) {
    NotRegular(path, unsigned(info.st_mode), why);
    return nullptr;
  }
  std::FILE* f = std::fopen(path, "rb");
  if (!f) CannotOpen(path, errno, why);
  return f;
}

#else

std::FILE* OpenRegularFileQuietly(const char* path, std::string& why) {
  why.clear();
  if (!path) return nullptr;
  // Non-blocking, so that opening a pipe with no writer returns at once;
  // the kind is then checked on what was opened, not on a name that could
  // change in between.
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    CannotOpen(path, errno, why);
    return nullptr;
  }
  struct stat info;
  if (::fstat(fd, &info) != 0) {
    CannotOpen(path, errno, why);
    ::close(fd);
    return nullptr;
  }
  if (!S_ISREG(info.st_mode)) {
    NotRegular(path, unsigned(info.st_mode), why);
    ::close(fd);
    return nullptr;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    CannotOpen(path, errno, why);
    ::close(fd);
  }
  return f;
}

#endif

std::FILE* OpenRegularFile(const char* path, const char* reader) {
  std::string why;
  std::FILE* f = OpenRegularFileQuietly(path, why);
  if (!f && !why.empty())
    std::fprintf(stderr, "%s: %s; read as missing\n", reader ? reader : "file", why.c_str());
  return f;
}
