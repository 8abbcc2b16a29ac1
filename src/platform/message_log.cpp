#include "platform/message_log.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

#include "platform/native_files.h"
#include "platform/stream_descriptors.h"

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
    const int n = ReadDescriptor(readEnd, buffer, int(sizeof buffer));
    if (n <= 0) break;
    std::fwrite(buffer, 1, size_t(n), logFile);
    std::fflush(logFile);
    if (echo >= 0) WriteDescriptor(echo, buffer, n);
  }
}

bool Divert() {
  int ends[2];
  if (MakeDescriptorPipe(ends) != 0) return false;
  bool any = false;
  for (int i = 0; i < 2; ++i) {
    const int fd = StreamDescriptor(STREAMS[i]);
    if (fd < 0) continue;
    std::fflush(STREAMS[i]);
    originals[i] = DescriptorIsOpen(fd) ? DuplicateDescriptor(fd) : -1;
    if (DuplicateDescriptorOnto(ends[1], fd) < 0) {
      if (originals[i] >= 0) CloseDescriptor(originals[i]);
      originals[i] = -1;
      continue;
    }
    // Messages are few; each reaches the log as it is written.
    std::setvbuf(STREAMS[i], nullptr, _IONBF, 0);
    any = true;
  }
  CloseDescriptor(ends[1]);
  if (!any) {
    CloseDescriptor(ends[0]);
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
    const int fd = StreamDescriptor(STREAMS[i]);
    if (originals[i] >= 0)
      DuplicateDescriptorOnto(originals[i], fd);
    else if (fd >= 0)
      CloseDescriptor(fd);
  }
  if (pump.joinable()) pump.join();
  CloseDescriptor(readEnd);
  for (int& original : originals) {
    if (original >= 0) CloseDescriptor(original);
    original = -1;
  }
  readEnd = echo = -1;
  std::fclose(logFile);
  logFile = nullptr;
}
