// The message windows' trace lines, for a developer watching the program:
// written to standard error while a debugger is attached (checked once, at
// the first trace) or in builds with assertions on; silent otherwise.
#pragma once

// Writes "\n" and then `line`, when tracing is on. Allocates nothing.
void MessageTrace(const char* line);
// Re-checks whether tracing is on (start-up; tests).
void InitMessageTrace();
bool MessageTraceEnabled();
