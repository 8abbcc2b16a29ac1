// Code page 932 through tables made at build time from the build system's
// iconv (tools/cp932_table), for C libraries without cp932 (the web page's):
// the same conversions as iconv's, both ways.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "cp932_table.inc"
#include "platform/cp932_text.h"
#include "platform/cp932_whole_text.h"
#include "platform/table/cp932_layout.h"

namespace {

// Appends `c` as UTF-8; false when it does not fit before `end`.
bool PutUtf8(char32_t c, char*& o, const char* end) {
  const int length = c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
  if (end - o < length) return false;
  if (length == 1) {
    *o++ = char(c);
  } else if (length == 2) {
    *o++ = char(0xC0 | (c >> 6));
    *o++ = char(0x80 | (c & 0x3F));
  } else {
    *o++ = char(0xE0 | (c >> 12));
    *o++ = char(0x80 | ((c >> 6) & 0x3F));
    *o++ = char(0x80 | (c & 0x3F));
  }
  return true;
}

// The code point of the cp932 character at `p` (of `left` bytes), with its
// length in `used`; 0 when the bytes are not cp932.
char32_t NextCp932(const uint8_t* p, size_t left, size_t& used) {
  used = 1;
  if (CP932_SINGLE[p[0]] != 0 || p[0] == 0) return p[0] == 0 ? U'\0' : CP932_SINGLE[p[0]];
  const int row = Cp932LeadRow(p[0]);
  if (row < 0 || left < 2 || p[1] < CP932_TRAIL_FIRST || p[1] > CP932_TRAIL_LAST) return 0;
  used = 2;
  return CP932_DOUBLE[row * CP932_TRAIL_COUNT + (p[1] - CP932_TRAIL_FIRST)];
}

// The code point of the well-formed UTF-8 character at `p`, with its length
// in `used`; 0 when malformed, cut short or beyond 16 bits.
char32_t NextUtf8(const uint8_t* p, size_t left, size_t& used) {
  used = 1;
  if (p[0] < 0x80) return p[0];
  auto continuation = [&](size_t i) { return i < left && (p[i] & 0xC0) == 0x80; };
  if ((p[0] & 0xE0) == 0xC0 && continuation(1)) {
    used = 2;
    const char32_t c = char32_t(p[0] & 0x1F) << 6 | (p[1] & 0x3F);
    return c >= 0x80 ? c : 0;
  }
  if ((p[0] & 0xF0) == 0xE0 && continuation(1) && continuation(2)) {
    used = 3;
    const char32_t c = char32_t(p[0] & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
    return c >= 0x800 && (c < 0xD800 || c > 0xDFFF) ? c : 0;
  }
  return 0;
}

// The cp932 bytes (one or two, high byte first) of code point `c`; 0 when
// cp932 has no such character.
uint16_t Cp932Of(char32_t c) {
  const auto* begin = CP932_FROM_UNICODE;
  const auto* end = begin + std::size(CP932_FROM_UNICODE);
  const auto* found = std::lower_bound(
      begin, end, c, [](const Cp932Pair& pair, char32_t code) { return pair.unicode < code; });
  return found != end && found->unicode == c ? found->cp932 : 0;
}

// Appends code point `c` in cp932 (0: a NUL byte); false when cp932 has no
// such character or it does not fit before `end`.
bool PutCp932(char32_t c, char*& o, const char* end) {
  const uint16_t bytes = c == 0 ? 0 : Cp932Of(c);
  if (c != 0 && bytes == 0) return false;
  const int length = bytes > 0xFF ? 2 : 1;
  if (end - o < length) return false;
  if (length == 2) *o++ = char(bytes >> 8);
  *o++ = char(bytes & 0xFF);
  return true;
}

}  // namespace

bool ConvertCp932Text(Cp932Direction direction, const char* in, size_t size, char* out,
                      size_t outSize, size_t& n) {
  const uint8_t* p = reinterpret_cast<const uint8_t*>(in);
  const uint8_t* const stop = p + size;
  char* o = out;
  const char* const end = out + outSize - 1;
  const bool toUtf8 = direction == Cp932Direction::TO_UTF8;
  while (p < stop) {
    size_t used = 1;
    const char32_t c =
        toUtf8 ? NextCp932(p, size_t(stop - p), used) : NextUtf8(p, size_t(stop - p), used);
    // 0 is a NUL byte, or bytes that do not convert.
    const bool ok = (c != 0 || *p == 0) && (toUtf8 ? PutUtf8(c, o, end) : PutCp932(c, o, end));
    if (!ok) return false;
    p += used;
  }
  n = size_t(o - out);
  return true;
}
