// The sound check both kit backends make before decoding anything: a WAV's
// chunk sizes against the file's size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "backends/common/media_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  const bool accepted = AcceptSound("se.wav", bytes);
  // An accepted WAV never claims more than the file holds.
  if (accepted && size >= 12 && std::memcmp(data, "RIFF", 4) == 0) {
    const uint32_t riff = uint32_t(data[4]) | uint32_t(data[5]) << 8 | uint32_t(data[6]) << 16 |
                          uint32_t(data[7]) << 24;
    if (riff > size - 8) std::abort();
  }
  if (accepted && !LooksLikeSound(bytes)) std::abort();
  return 0;
}
