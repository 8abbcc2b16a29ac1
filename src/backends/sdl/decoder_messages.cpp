/*
 * Points standard error's descriptor at a temporary file while a DecoderMessages lives, then
 * restores it and replays the caught lines under the given name. The constructor locks stderr and
 * the destructor unlocks it, so both must run on one thread. If catching cannot be set up,
 * savedError stays -1 and output passes straight through.
 */
#include "backends/sdl/decoder_messages.h"

#include <cstdio>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <unistd.h>

namespace {

// Where caught lines go: one unnamed temporary file for the process, kept
// open and emptied before each decode (only used with standard error held).
int CatchFile() {
  static const int fd = [] {
    std::FILE* f = std::tmpfile();
    return f ? ::dup(::fileno(f)) : -1;  // the FILE itself is kept open too
  }();
  return fd;
}

}  // namespace

DecoderMessages::DecoderMessages(const std::string& name) : file(name) {
  flockfile(stderr);
  std::fflush(stderr);
  const int catchFd = CatchFile();
  // Truncating does not move the offset, so it is rewound as well.
  if (catchFd < 0 || ::ftruncate(catchFd, 0) != 0 || ::lseek(catchFd, 0, SEEK_SET) != 0) return;
  savedError = ::dup(STDERR_FILENO);
  if (savedError >= 0 && ::dup2(catchFd, STDERR_FILENO) < 0) {
    ::close(savedError);
    savedError = -1;
  }
}

DecoderMessages::~DecoderMessages() {
  if (savedError >= 0) {
    // Flushed before the descriptor is restored, so buffered text still lands in the temporary
    // file.
    std::fflush(stderr);
    ::dup2(savedError, STDERR_FILENO);
    ::close(savedError);
    const int catchFd = CatchFile();
    // Duplicated descriptors share one offset, so the position after the writes is the number of
    // bytes caught.
    const off_t size = ::lseek(catchFd, 0, SEEK_CUR);
    if (size > 0) {
      std::string caught(size_t(size), '\0');
      const ssize_t got = ::pread(catchFd, caught.data(), caught.size(), 0);
      caught.resize(got > 0 ? size_t(got) : 0);
      for (size_t at = 0; at < caught.size();) {
        size_t end = caught.find('\n', at);
        if (end == std::string::npos) end = caught.size();
        if (end > at && !file.empty())
          std::fprintf(stderr, "kit: %s: %.*s\n", file.c_str(), int(end - at), caught.data() + at);
        else if (end > at)
          std::fprintf(stderr, "%.*s\n", int(end - at), caught.data() + at);
        at = end + 1;
      }
    }
  }
  funlockfile(stderr);
}

#else

DecoderMessages::DecoderMessages(const std::string& name) : file(name) { (void)savedError; }
DecoderMessages::~DecoderMessages() {}

#endif
