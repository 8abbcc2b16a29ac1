// Text conversion between Shift-JIS (code page 932), the game's and the
// archive's encoding, and UTF-8. iconv does it on POSIX systems, the
// system's code page 932 tables on Windows.
#pragma once

#include <cstddef>

enum class Cp932Direction { TO_UTF8, FROM_UTF8 };

class Cp932Converter {
 public:
  explicit Cp932Converter(Cp932Direction direction);
  ~Cp932Converter();
  Cp932Converter(const Cp932Converter&) = delete;
  Cp932Converter& operator=(const Cp932Converter&) = delete;

  // Converts `size` bytes at `in` into `out`, NUL-terminated, allocating
  // nothing; `*length` (when given) gets the bytes written before the NUL.
  // false, with `out` empty, when the text does not convert or fit.
  bool Convert(const char* in, size_t size, char* out, size_t outSize, size_t* length = nullptr);

 private:
  Cp932Direction direction;
  [[maybe_unused]] void* state = nullptr;  // iconv's descriptor where iconv is used
};
