// POSIX (and the web page's file system): only open, fstat, write, fsync,
// rename and unlink, which Emscripten has as well.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/file_replace.h"

namespace {

std::string Failed(const char* what, const std::string& path, int error) {
  return std::string(what) + " " + path + ": " + std::strerror(error);
}

bool WriteAll(int fd, const void* bytes, size_t size) {
  const char* at = static_cast<const char*>(bytes);
  while (size > 0) {
    const ssize_t n = ::write(fd, at, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    at += n;
    size -= size_t(n);
  }
  return true;
}

// The rename is on the disk only once the folder's entry is; a file system
// that cannot sync a folder loses nothing it could have kept.
void SyncFolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes the temporary file; false with `why`. `made` tells whether the
// file at `temp` is this call's own.
bool WriteTemp(const std::string& temp, const void* bytes, size_t size, bool& made,
               std::string& why) {
  made = false;
  // A stale temporary, or a link, pipe or device someone put at its name,
  // goes (a link itself, never what it points to); a folder there stays.
  if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
    why = Failed("cannot remove the old", temp, errno);
    return false;
  }
  // Created anew (O_EXCL), so never a link's target, a pipe waiting for a
  // reader or a device; O_NONBLOCK in case the system thinks otherwise.
  const int fd =
      ::open(temp.c_str(),
             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) {
    why = Failed("cannot create", temp, errno);
    return false;
  }
  made = true;
  struct stat info;
  bool ok = ::fstat(fd, &info) == 0;
  if (!ok) {
    why = Failed("cannot examine", temp, errno);
  } else if (!S_ISREG(info.st_mode)) {
    ok = false;
    why = temp + " is not a regular file";
  } else if (!WriteAll(fd, bytes, size)) {
    ok = false;
    why = Failed("cannot write", temp, errno);
  } else if (::fsync(fd) != 0) {
    ok = false;
    why = Failed("cannot write to the disk", temp, errno);
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = Failed("cannot write", temp, errno);
  }
  return ok;
}

}  // namespace

bool ReplaceThroughTemp(const std::string& path, const std::string& temp, const void* bytes,
                        size_t size, std::string& why) {
  bool made = false;
  bool ok = WriteTemp(temp, bytes, size, made, why);
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    why = Failed(("cannot rename " + temp + " to").c_str(), path, errno);
  }
  if (!ok) {
    if (made) ::unlink(temp.c_str());
    return false;
  }
  SyncFolderOf(path);
  return true;
}
