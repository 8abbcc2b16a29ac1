/*
 * Expands one packed block into the bytes it stands for, checking each read and write against what
 * is left. The head is tested first, then a single loop takes literals and copy codes until the
 * stream ends. After a failure inside that loop, `out` still holds partial output, so callers must
 * go by the return value.
 */
#include "frame/archive_decode.h"

#include "frame/archive_bytes.h"

int64_t ArchiveBlockDecodedSize(const uint8_t* block, size_t blockSize) {
  if (blockSize < ARCHIVE_BLOCK_HEAD) return -1;
  return ReadLe32(block);
}

bool DecodeArchiveBlock(const uint8_t* block, size_t blockSize, size_t expectedSize,
                        std::vector<uint8_t>& out) {
  out.clear();
  if (blockSize < ARCHIVE_BLOCK_HEAD) return false;
  const uint64_t decodedSize = ReadLe32(block);
  const uint64_t packedTotal = ReadLe32(block + 4);
  const uint8_t escape = block[8];
  if (decodedSize != expectedSize || packedTotal < ARCHIVE_BLOCK_HEAD || packedTotal > blockSize)
    return false;
  const uint8_t* in = block + ARCHIVE_BLOCK_HEAD;
  const size_t inSize = size_t(packedTotal) - ARCHIVE_BLOCK_HEAD;
  if (decodedSize > inSize * ARCHIVE_MAX_EXPANSION) return false;

  out.resize(size_t(decodedSize));
  size_t o = 0, i = 0;
  while (i < inSize) {
    const uint8_t b = in[i++];
    if (b != escape) {
      if (o == out.size()) return false;
      out[o++] = b;
      continue;
    }
    if (i == inSize) return false;
    unsigned c = in[i++];
    if (c == escape) {
      if (o == out.size()) return false;
      out[o++] = escape;
      continue;
    }
    // The escape value itself is taken by the literal escape, so codes from there up are stored
    // one higher. With escape 0x10, a stored 0x11 means 0x10: length 2 + 4 = 6 and one distance
    // byte.
    if (c > escape) --c;
    size_t length = c >> 3;
    if (c & 4) {
      if (i == inSize) return false;
      length += size_t(in[i++]) << 5;
    }
    length += 4;
    const size_t fieldBytes = (c & 3) + 1;
    // Low bits of 3 would ask for four bytes, a form the stream does not have.
    if (fieldBytes > 3 || inSize - i < fieldBytes) return false;
    size_t distance = 0;
    for (size_t k = 0; k < fieldBytes; ++k) distance |= size_t(in[i++]) << (8 * k);
    distance += 1;
    if (distance > o || length > out.size() - o) return false;
    // Byte by byte: a copy may overlap what it writes.
    for (size_t k = 0; k < length; ++k, ++o) out[o] = out[o - distance];
  }
  if (o != out.size()) return false;
  return true;
}
