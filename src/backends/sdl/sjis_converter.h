// Shift-JIS (cp932) to UTF-8 for the kit's texts. Converting into a
// caller's buffer allocates nothing.
#pragma once

#include <cstddef>
#include <string>

#include "platform/cp932_text.h"

class SjisConverter {
 public:
  // Converts the NUL-terminated `sjis` into `out` (NUL-terminated). false,
  // with `out` empty, when the bytes are not valid cp932 or do not fit.
  bool Convert(const char* sjis, char* out, size_t outSize);
  // The same into a string; "" when invalid.
  std::string ToUtf8(const char* sjis);

 private:
  Cp932Converter converter{Cp932Direction::TO_UTF8};
};

// Decodes one UTF-8 code point at `p`, advancing it; 0 at the end of the text.
// The input comes from the converter, so it is well formed.
char32_t NextCodePoint(const char*& p);
