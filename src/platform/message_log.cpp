#include "platform/message_log.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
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

struct Tee {
  std::FILE* stream = nullptr;
  int readEnd = -1;
  int original = -1;  // where the stream went before, or -1
  std::thread pump;
};

std::mutex fileLock;
std::FILE* logFile = nullptr;
Tee tees[2];

void Pump(Tee* tee) {
  char buffer[4096];
  for (;;) {
    const int n = Read(tee->readEnd, buffer, int(sizeof buffer));
    if (n <= 0) break;
    {
      std::lock_guard<std::mutex> hold(fileLock);
      std::fwrite(buffer, 1, size_t(n), logFile);
      std::fflush(logFile);
    }
    if (tee->original >= 0) Write(tee->original, buffer, n);
  }
}

bool Divert(Tee& tee, std::FILE* stream) {
  const int fd = Descriptor(stream);
  int ends[2];
  if (fd < 0 || MakePipe(ends) != 0) return false;
  std::fflush(stream);
  tee.stream = stream;
  tee.original = HasSomewhereToGo(fd) ? Dup(fd) : -1;
  if (Dup2(ends[1], fd) < 0) {
    Close(ends[0]);
    Close(ends[1]);
    if (tee.original >= 0) Close(tee.original);
    tee = Tee{};
    return false;
  }
  Close(ends[1]);
  // Messages are few; each reaches the log as it is written.
  std::setvbuf(stream, nullptr, _IONBF, 0);
  tee.readEnd = ends[0];
  tee.pump = std::thread(Pump, &tee);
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
  const bool out = Divert(tees[0], stdout);
  const bool err = Divert(tees[1], stderr);
  if (!out && !err) {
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
  for (Tee& tee : tees) {
    if (!tee.stream) continue;
    std::fflush(tee.stream);
    const int fd = Descriptor(tee.stream);
    // The stream's descriptor back where it went before, which closes the
    // pipe's last writing end: the pump reads to its end and stops.
    if (tee.original >= 0)
      Dup2(tee.original, fd);
    else
      Close(fd);
    if (tee.pump.joinable()) tee.pump.join();
    Close(tee.readEnd);
    if (tee.original >= 0) Close(tee.original);
    tee = Tee{};
  }
  std::fclose(logFile);
  logFile = nullptr;
}
