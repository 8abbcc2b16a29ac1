/*
 * Turns cp932 text into UTF-8 and reads it back one code point at a time; both conversions first
 * measure the text up to its NUL, a null pointer counting as empty text.
 */
#include "backends/sdl/sjis_converter.h"

#include <vector>

bool SjisConverter::Convert(const char* sjis, char* out, size_t outSize) {
  size_t n = 0;
  while (sjis && sjis[n]) ++n;
  return converter.Convert(sjis, n, out, outSize);
}

std::string SjisConverter::ToUtf8(const char* sjis) {
  size_t n = 0;
  while (sjis && sjis[n]) ++n;
  // A half-width katakana byte grows to three UTF-8 bytes, the largest growth per input byte; the
  // extra one holds the NUL.
  std::vector<char> buffer(n * 3 + 1);
  return Convert(sjis, buffer.data(), buffer.size()) ? std::string(buffer.data()) : std::string();
}

char32_t NextCodePoint(const char*& p) {
  auto b = [&](int i) { return char32_t(uint8_t(p[i])); };
  char32_t c = b(0);
  // `p` stays on the NUL, so further calls return 0 again.
  if (c == 0) return 0;
  if (c < 0x80) {
    p += 1;
    return c;
  }
  if ((c & 0xE0) == 0xC0 && p[1]) {
    c = (c & 0x1F) << 6 | (b(1) & 0x3F);
    p += 2;
    return c;
  }
  if ((c & 0xF0) == 0xE0 && p[1] && p[2]) {
    c = (c & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    p += 3;
    return c;
  }
  if ((c & 0xF8) == 0xF0 && p[1] && p[2] && p[3]) {
    c = (c & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
    p += 4;
    return c;
  }
  p += 1;  // a stray byte: skip it
  return 0xFFFD;
}
