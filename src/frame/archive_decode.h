// The compressed blocks of the packed data archive.
//
// A block: decodedSize (u32), packedTotal (u32, the whole block with this
// 9-byte head), the escape byte, then a stream of literals and copy codes.
// A byte other than escape is a literal; escape, escape is one escape byte;
// escape, c starts a copy: c less one when above escape, length c >> 3
// (plus a further byte << 5 when bit 2 is set) + 4, distance field of
// 1, 2 or 3 bytes by the low two bits of c, distance = field + 1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr size_t ARCHIVE_BLOCK_HEAD = 9;
// The most a byte of stream can turn into (a 4-byte copy code of the
// longest copy): blocks claiming more are refused before anything is made.
constexpr uint64_t ARCHIVE_MAX_EXPANSION = 2049;

// Decodes the block of `blockSize` bytes into `out`. false when the block is
// broken: a head that does not fit, a decodedSize other than
// `expectedSize`, a copy reaching before the start of the output or past
// its end, a stream cut inside a code, or output left short. Never reads or
// writes out of bounds.
bool DecodeArchiveBlock(const uint8_t* block, size_t blockSize, size_t expectedSize,
                        std::vector<uint8_t>& out);

// The block's decodedSize, or -1 when the head does not fit.
int64_t ArchiveBlockDecodedSize(const uint8_t* block, size_t blockSize);
