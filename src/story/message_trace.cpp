/*
 * Settles once whether tracing is on and keeps the answer in one shared flag, which MessageTrace
 * consults before it writes. The first query runs the check itself, so no start-up call has to
 * come first.
 */
#include "story/message_trace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int traceOn = -1;  // -1 = not checked yet

[[maybe_unused]] bool DebuggerAttached() {  // only release builds ask
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return false;
  char line[256];
  bool attached = false;
  while (std::fgets(line, sizeof line, status)) {
    if (std::strncmp(line, "TracerPid:", 10) != 0) continue;
    // The pid is 0 when no process traces this one; if the line is never found, the answer stays
    // false.
    attached = std::atoi(line + 10) != 0;
    break;
  }
  std::fclose(status);
  return attached;
}

}  // namespace

void InitMessageTrace() {
#ifdef NDEBUG
  traceOn = DebuggerAttached() ? 1 : 0;
#else
  traceOn = 1;
#endif
}

bool MessageTraceEnabled() {
  if (traceOn < 0) InitMessageTrace();
  return traceOn == 1;
}

void MessageTrace(const char* line) {
  if (!MessageTraceEnabled()) return;
  std::fputs("\n", stderr);
  std::fputs(line, stderr);
}
