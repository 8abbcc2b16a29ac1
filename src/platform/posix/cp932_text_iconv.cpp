/*
 * Converts between CP932 and UTF-8 through one iconv descriptor, opened for the given direction at
 * construction, reused by each Convert call and closed with the object.
 */
#include <iconv.h>

#include "platform/cp932_text.h"

Cp932Converter::Cp932Converter(Cp932Direction d) : direction(d) {
  iconv_t cd =
      d == Cp932Direction::TO_UTF8 ? iconv_open("UTF-8", "CP932") : iconv_open("CP932", "UTF-8");
  // iconv_open reports failure as -1; kept as null, it makes Convert return false and the
  // destructor skip the close.
  state = cd == iconv_t(-1) ? nullptr : cd;
}

Cp932Converter::~Cp932Converter() {
  if (state) iconv_close(iconv_t(state));
}

bool Cp932Converter::Convert(const char* in, size_t size, char* out, size_t outSize,
                             size_t* length) {
  if (length) *length = 0;
  if (outSize == 0) return false;
  out[0] = 0;
  if (!state || (!in && size > 0)) return false;
  iconv(iconv_t(state), nullptr, nullptr, nullptr, nullptr);  // fresh shift state
  char* src = const_cast<char*>(in);
  size_t srcLeft = size;
  char* dst = out;
  // One byte is held back for the NUL.
  size_t dstLeft = outSize - 1;
  if (iconv(iconv_t(state), &src, &srcLeft, &dst, &dstLeft) == size_t(-1) || srcLeft != 0) {
    out[0] = 0;
    return false;
  }
  *dst = 0;
  if (length) *length = size_t(dst - out);
  return true;
}
