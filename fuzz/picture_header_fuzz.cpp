// The picture check both kit backends make before decoding anything: the
// file's content and wholeness, and the size its header gives against the
// grid of the sheet it is cut into.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "backends/common/media_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  int64_t width = 0, height = 0;
  PictureHeaderSize(bytes, width, height);
  AcceptPictureForSheet("title.png", bytes, 1, 1, 1, 800, 600);
  AcceptPictureForSheet("ruka.png", bytes, 232, 8, 29, 128, 128);
  return 0;
}
