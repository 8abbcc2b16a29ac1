// A log of the program's messages: everything written to its standard
// output and error also goes to a file, made anew at each start. A Windows
// window program has no console, and its one-line messages (where it saves,
// why a file was refused) would otherwise be seen by no one.
#pragma once

#include <string>

// Starts the log at the UTF-8 `path`: what stood there is replaced (a link
// is removed, never followed). The log keeps the order of the lines of both
// outputs; a copy still reaches where standard error went before (else
// standard output). Stopped, with everything written so far in the file, when the
// program exits. false with the reason in `error` when the file cannot be
// made; the outputs are then left as they were.
bool StartMessageLog(const std::string& path, std::string* error);

// Drains what was written into the log and closes it (run at exit).
void StopMessageLog();
