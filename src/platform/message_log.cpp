#include "platform/message_log.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

#include "platform/native_files.h"

#ifdef _WIN32
#include <io.h>
namespace {
int MakePipe(int fds[2]) { return _pipe(fds, 4096, _O_BINARY); }
int Dup(int fd) { return _dup(fd); }
int Dup2(int from, int to) { return _dup2(from, to); }
void Close(int fd) { _close(fd); }
int Read(int fd, char* buffer, int size) { return _read(fd, buffer, unsigned(size)); }
void Write(int fd, const char* buffer, int size) { _write(fd, buffer, unsigned(size)); }
// A window program starts with no console streams: each gets one that
// writes nowhere, so that it has a descriptor to take over.
int Descriptor(std::FILE* stream) {
  if (_fileno(stream) < 0 || _get_osfhandle(_fileno(stream)) < 0) {
    std::FILE* reopened = std::freopen("NUL", "w", stream);
    (void)reopened;
  }
  return _fileno(stream);
}
bool HasSomewhereToGo(int fd) { return _get_osfhandle(fd) >= 0; }
}  // namespace
#else
#include <unistd.h>
namespace {
int MakePipe(int fds[2]) { return pipe(fds); }
int Dup(int fd) { return dup(fd); }
int Dup2(int from, int to) { return dup2(from, to); }
void Close(int fd) { close(fd); }
int Read(int fd, char* buffer, int size) { return int(read(fd, buffer, size_t(size))); }
void Write(int fd, const char* buffer, int size) {
  const ssize_t n = write(fd, buffer, size_t(size));
  (void)n;  // an output that no longer takes text is left behind
}
int Descriptor(std::FILE* stream) { return fileno(stream); }
bool HasSomewhereToGo(int fd) { return fcntl(fd, F_GETFD) != -1; }
}  // namespace
#endif

namespace {

// Both outputs go into one pipe, so the log keeps the order in which lines
// were written; a thread copies it into the file and on to where the
// outputs went before (standard error, else standard output).
std::FILE* const STREAMS[2] = {stdout, stderr};
std::FILE* logFile = nullptr;
int readEnd = -1;
int originals[2] = {-1, -1};  // the streams' descriptors as they were, or -1
int echo = -1;
std::thread pump;

void Pump() {
  char buffer[4096];
  for (;;) {
    const int n = Read(readEnd, buffer, int(sizeof buffer));
    if (n <= 0) break;
    std::fwrite(buffer, 1, size_t(n), logFile);
    std::fflush(logFile);
    if (echo >= 0) Write(echo, buffer, n);
  }
}

bool Divert() {
  int ends[2];
  if (MakePipe(ends) != 0) return false;
  bool any = false;
  for (int i = 0; i < 2; ++i) {
    const int fd = Descriptor(STREAMS[i]);
    if (fd < 0) continue;
    std::fflush(STREAMS[i]);
    originals[i] = HasSomewhereToGo(fd) ? Dup(fd) : -1;
    if (Dup2(ends[1], fd) < 0) {
      if (originals[i] >= 0) Close(originals[i]);
      originals[i] = -1;
      continue;
    }
    // Messages are few; each reaches the log as it is written.
    std::setvbuf(STREAMS[i], nullptr, _IONBF, 0);
    any = true;
  }
  Close(ends[1]);
  if (!any) {
    Close(ends[0]);
    return false;
  }
  readEnd = ends[0];
  echo = originals[1] >= 0 ? originals[1] : originals[0];
  pump = std::thread(Pump);
  return true;
}

}  // namespace

bool StartMessageLog(const std::string& path, std::string* error) {
  if (logFile) return true;
  std::error_code ec;
  const std::filesystem::path file = PathFromUtf8(path);
  // Replaced at each start; whatever stands at the name goes (a link
  // itself, not what it leads to).
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec)) ||
      std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec)))
    std::filesystem::remove(file, ec);
  logFile = OpenFileUtf8(path.c_str(), "wb");
  if (!logFile) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  if (!Divert()) {
    std::fclose(logFile);
    logFile = nullptr;
    if (error) *error = "the outputs cannot be diverted";
    return false;
  }
  std::atexit(StopMessageLog);
  return true;
}

void StopMessageLog() {
  if (!logFile) return;
  // Each stream's descriptor back where it went before, which closes the
  // pipe's writing ends: the pump reads to the end and stops.
  for (int i = 0; i < 2; ++i) {
    std::fflush(STREAMS[i]);
    const int fd = Descriptor(STREAMS[i]);
    if (originals[i] >= 0)
      Dup2(originals[i], fd);
    else if (fd >= 0)
      Close(fd);
  }
  if (pump.joinable()) pump.join();
  Close(readEnd);
  for (int& original : originals) {
    if (original >= 0) Close(original);
    original = -1;
  }
  readEnd = echo = -1;
  std::fclose(logFile);
  logFile = nullptr;
}
