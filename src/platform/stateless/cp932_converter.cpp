// Cp932Converter over ConvertCp932Text, for the converters that keep no
// state between calls.
#include "platform/cp932_text.h"
#include "platform/cp932_whole_text.h"

Cp932Converter::Cp932Converter(Cp932Direction d) : direction(d) {}

Cp932Converter::~Cp932Converter() = default;

bool Cp932Converter::Convert(const char* in, size_t size, char* out, size_t outSize,
                             size_t* length) {
  if (length) *length = 0;
  if (outSize == 0) return false;
  out[0] = 0;
  if (!in && size > 0) return false;
  // Starts at 0 because the Windows ConvertCp932Text appends at n.
  size_t n = 0;
  const bool ok = ConvertCp932Text(direction, in, size, out, outSize, n);
  // A failed conversion may already have written some characters; the NUL at out[0] turns them
  // into an empty string.
  out[ok ? n : 0] = 0;
  if (ok && length) *length = n;
  return ok;
}
