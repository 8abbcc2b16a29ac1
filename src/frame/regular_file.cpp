/*
 * Opens files for reading through OpenRegularFileUtf8 and turns a failure into a sentence. The
 * quiet opener picks the wording from the error code or the file mode, and the other one prints it
 * to standard error. An empty sentence means there is nothing to report.
 */
#include "frame/regular_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/native_files.h"

namespace {

// The guarded tests compile only where the platform's headers define those macros; elsewhere such
// a mode ends at the last return.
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

std::FILE* OpenRegularFileQuietly(const char* path, std::string& why) {
  why.clear();
  if (!path) return nullptr;
  int error = 0;
  unsigned mode = 0;
  std::FILE* f = OpenRegularFileUtf8(path, error, mode);
  if (f) return f;
  // No file and error 0 means the path was found but is of the wrong kind, so the mode explains
  // the refusal.
  if (error != 0)
    CannotOpen(path, error, why);
  else
    NotRegular(path, mode, why);
  return nullptr;
}

std::FILE* OpenRegularFile(const char* path, const char* reader) {
  std::string why;
  std::FILE* f = OpenRegularFileQuietly(path, why);
  if (!f && !why.empty())
    std::fprintf(stderr, "%s: %s; read as missing\n", reader ? reader : "file", why.c_str());
  return f;
}
