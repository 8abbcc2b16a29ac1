/*
 * Builds the 12-byte key from a string and applies it to archive bytes. The key depends only on
 * the string, and the XOR only on the file position, so a range may be processed in separate
 * pieces if each passes its own offset.
 */
#include "frame/archive_key.h"

#include <cstring>

namespace {

constexpr uint8_t FILLER_BYTE = 0xAA;
constexpr uint8_t FALLBACK_BYTE = 0x6B;

uint8_t RotateLeft(uint8_t b, int r) {
  r &= 7;
  return r == 0 ? b : uint8_t((b << r) | (b >> (8 - r)));
}

// Inversion, a nibble swap on odd positions, a rotation and a constant that
// all depend on the position.
uint8_t TurnByte(uint8_t b, int position) {
  // At position 0, 'A' (0x41) inverts to 0xBE, turns left by 3 to 0xF5 and ends as 0xF5 ^ 0xA7 =
  // 0x52.
  b = uint8_t(~b);
  if (position & 1) b = uint8_t((b << 4) | (b >> 4));
  b = RotateLeft(b, (position * 5 + 3) % 8);
  return uint8_t(b ^ uint8_t(0xA7 + 0x3D * position));
}

}  // namespace

ArchiveKey DeriveArchiveKey(const char* keyString) {
  ArchiveKey key;
  const size_t length = keyString ? std::strlen(keyString) : 0;
  for (int i = 0; i < ARCHIVE_KEY_BYTES; ++i) {
    const uint8_t b = length == 0 ? FILLER_BYTE : uint8_t(keyString[size_t(i) % length]);
    key[size_t(i)] = TurnByte(b, i);
  }
  return key;
}

ArchiveKey FallbackArchiveKey() {
  ArchiveKey key;
  key.fill(FALLBACK_BYTE);
  return key;
}

void ScrambleArchiveBytes(uint8_t* data, size_t n, uint64_t fileOffset, const ArchiveKey& key) {
  size_t phase = size_t(fileOffset % ARCHIVE_KEY_BYTES);
  for (size_t i = 0; i < n; ++i) {
    data[i] ^= key[phase];
    if (++phase == ARCHIVE_KEY_BYTES) phase = 0;
  }
}
