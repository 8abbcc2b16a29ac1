// The game's command line: --help and --version print and end the program;
// any other argument is refused with one line. The game itself takes no
// options.
#pragma once

#include <cstdio>

// -1: no arguments, start the game; otherwise the exit status, after the
// text was written to `out` (help, version) or `err` (a refusal).
int HandleCommandLine(int argc, char** argv, std::FILE* out, std::FILE* err);
