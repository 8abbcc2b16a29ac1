// The key of the packed data archive: every byte of an archive file is
// XORed with byte (offset mod 12) of a 12-byte key derived from a short
// key string.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

constexpr int ARCHIVE_KEY_BYTES = 12;
using ArchiveKey = std::array<uint8_t, ARCHIVE_KEY_BYTES>;

// The key string repeated to 12 bytes (a longer one cut), or the filler
// byte 12 times when there is none, then turned byte by byte by a fixed
// per-position rule.
ArchiveKey DeriveArchiveKey(const char* keyString);

// The key an archive falls back to when the derived one does not open it:
// twelve equal bytes, used as they are.
ArchiveKey FallbackArchiveKey();

// XORs `n` bytes that sit at file offset `fileOffset` with the key (the same
// call scrambles and descrambles).
void ScrambleArchiveBytes(uint8_t* data, size_t n, uint64_t fileOffset, const ArchiveKey& key);
