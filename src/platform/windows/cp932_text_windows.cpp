// Windows: one character at a time through the system's code page 932
// tables, so that no buffer beyond the caller's is needed.
#include <windows.h>

#include <cstdint>

#include "platform/cp932_text.h"
#include "platform/cp932_whole_text.h"

namespace {

constexpr UINT CP932 = 932;

// Appends `c` as UTF-8; false when it does not fit before the NUL.
bool PutUtf8(char32_t c, char* out, size_t outSize, size_t& n) {
  // Three bytes are the longest form written: U+3042 becomes E3 81 82.
  char bytes[4];
  size_t count;
  if (c < 0x80) {
    bytes[0] = char(c);
    count = 1;
  } else if (c < 0x800) {
    bytes[0] = char(0xC0 | (c >> 6));
    bytes[1] = char(0x80 | (c & 0x3F));
    count = 2;
  } else {
    bytes[0] = char(0xE0 | (c >> 12));
    bytes[1] = char(0x80 | ((c >> 6) & 0x3F));
    bytes[2] = char(0x80 | (c & 0x3F));
    count = 3;
  }
  // The >= keeps one byte free for the caller's NUL: with outSize 4, a three-byte character fits
  // at n 0 but not at n 1.
  if (n + count >= outSize) return false;
  for (size_t i = 0; i < count; ++i) out[n++] = bytes[i];
  return true;
}

// Decodes one UTF-8 character of the Basic Multilingual Plane (all that code
// page 932 holds); 0 for anything else.
char32_t TakeUtf8(const char* in, size_t size, size_t& i) {
  // Going through uint8_t keeps bytes from 0x80 up from turning into huge values where char is
  // signed.
  const auto b = [&](size_t k) { return char32_t(uint8_t(in[k])); };
  const char32_t c = b(i);
  if (c < 0x80) {
    i += 1;
    return c;
  }
  if ((c & 0xE0) == 0xC0 && i + 1 < size && (b(i + 1) & 0xC0) == 0x80) {
    const char32_t r = (c & 0x1F) << 6 | (b(i + 1) & 0x3F);
    i += 2;
    // Refuses overlong forms: C1 81 would decode to 0x41, which has to be written as one byte.
    return r >= 0x80 ? r : 0;
  }
  if ((c & 0xF0) == 0xE0 && i + 2 < size && (b(i + 1) & 0xC0) == 0x80 &&
      (b(i + 2) & 0xC0) == 0x80) {
    const char32_t r = (c & 0x0F) << 12 | (b(i + 1) & 0x3F) << 6 | (b(i + 2) & 0x3F);
    i += 3;
    // Overlong forms and surrogates are refused; ED A0 80, for example, would give 0xD800.
    return r >= 0x800 && (r < 0xD800 || r > 0xDFFF) ? r : 0;
  }
  return 0;
}

bool ToUtf8(const char* in, size_t size, char* out, size_t outSize, size_t& n) {
  for (size_t i = 0; i < size;) {
    const uint8_t lead = uint8_t(in[i]);
    const int count = lead >= 0x80 && IsDBCSLeadByteEx(CP932, lead) ? 2 : 1;
    // A lead byte at the very end has no trail byte, so the input is refused before anything is
    // read past it.
    if (i + size_t(count) > size) return false;
    wchar_t wide[2];
    // The flag makes undefined bytes fail instead of turning into a substitute, and a result of
    // exactly one unit is what lets wide[0] stand for the whole character.
    if (MultiByteToWideChar(CP932, MB_ERR_INVALID_CHARS, in + i, count, wide, 2) != 1) return false;
    if (!PutUtf8(char32_t(wide[0]), out, outSize, n)) return false;
    i += size_t(count);
  }
  return true;
}

bool FromUtf8(const char* in, size_t size, char* out, size_t outSize, size_t& n) {
  for (size_t i = 0; i < size;) {
    const char32_t c = TakeUtf8(in, size, i);
    if (c == 0) return false;
    // TakeUtf8 returns at most 0xFFFF, so the 16-bit wchar_t loses nothing.
    const wchar_t wide = wchar_t(c);
    char bytes[2];
    BOOL lossy = FALSE;
    const int count =
        WideCharToMultiByte(CP932, WC_NO_BEST_FIT_CHARS, &wide, 1, bytes, 2, nullptr, &lossy);
    // Without best-fit mapping, a character that cp932 lacks becomes the default character and
    // sets lossy, so it is refused rather than silently replaced.
    if (count <= 0 || lossy || n + size_t(count) >= outSize) return false;
    for (int k = 0; k < count; ++k) out[n++] = bytes[k];
  }
  return true;
}

}  // namespace

bool ConvertCp932Text(Cp932Direction direction, const char* in, size_t size, char* out,
                      size_t outSize, size_t& n) {
  return direction == Cp932Direction::TO_UTF8 ? ToUtf8(in, size, out, outSize, n)
                                              : FromUtf8(in, size, out, outSize, n);
}
