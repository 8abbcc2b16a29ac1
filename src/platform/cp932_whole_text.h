// The conversion step of the converters that keep no state between calls
// (the build's own tables, Windows' code page 932): each defines it, and
// src/platform/stateless/ wraps it in Cp932Converter.
#pragma once

#include <cstddef>

#include "platform/cp932_text.h"

// Converts the `size` bytes at `in` (not null) into `out` (`outSize` > 0),
// leaving room for the NUL, which the caller writes; `n` gets the bytes
// written. false when a character does not convert or fit.
bool ConvertCp932Text(Cp932Direction direction, const char* in, size_t size, char* out,
                      size_t outSize, size_t& n);
