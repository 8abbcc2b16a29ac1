// Shift-JIS (cp932) to UTF-8 for the kit's texts, through iconv. Converting
// into a caller's buffer allocates nothing.
#pragma once

#include <cstddef>
#include <string>

class SjisConverter {
 public:
  SjisConverter();
  ~SjisConverter();
  SjisConverter(const SjisConverter&) = delete;
  SjisConverter& operator=(const SjisConverter&) = delete;

  // Converts the NUL-terminated `sjis` into `out` (NUL-terminated). false,
  // with `out` empty, when the bytes are not valid cp932 or do not fit.
  bool Convert(const char* sjis, char* out, size_t outSize);
  // The same into a string; "" when invalid.
  std::string ToUtf8(const char* sjis);

 private:
  void* cd;  // iconv_t
};

// Decodes one UTF-8 code point at `p`, advancing it; 0 at the end of the text.
// The input comes from iconv, so it is well formed.
char32_t NextCodePoint(const char*& p);
