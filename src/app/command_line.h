// The game's command line: --help and --version print and end the program;
// --setting NAME=VALUE (repeatable) starts it with a setting over the
// settings file; any other argument is refused with one line.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// -1: start the game, with the --setting assignments (already checked) in
// `settings`; otherwise the exit status, after the text was written to `out`
// (help, version) or `err` (a refusal).
int HandleCommandLine(int argc, char** argv, std::FILE* out, std::FILE* err,
                      std::vector<std::string>* settings = nullptr);
