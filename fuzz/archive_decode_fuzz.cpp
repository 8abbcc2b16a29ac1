// The compressed-block decoder on any bytes, and the packer's encoder
// round-tripping the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "block_encoder.h"
#include "frame/archive_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> out;
  const int64_t claimed = ArchiveBlockDecodedSize(data, size);
  if (claimed >= 0) DecodeArchiveBlock(data, size, size_t(claimed), out);

  const std::vector<uint8_t> input(data, data + size);
  const std::vector<uint8_t> block = EncodeArchiveBlock(input);
  if (!DecodeArchiveBlock(block.data(), block.size(), input.size(), out) || out != input)
    std::abort();
  return 0;
}
