/*
 * Compresses in one greedy pass: at each position it looks for the longest earlier match through
 * hash chains, then emits either a copy or a single literal. An escape byte chosen per block marks
 * the copies, and the head is filled in at the end, when the sizes are known.
 */
#include "block_encoder.h"

#include <algorithm>
#include <array>

#include "frame/archive_bytes.h"
#include "frame/archive_decode.h"

namespace {

constexpr size_t MIN_COPY = 4;
// The length above the minimum has 13 bits: 5 in the control byte and 8 in an optional extra byte.
constexpr size_t MAX_COPY = 8191 + MIN_COPY;
constexpr size_t WINDOW = 1u << 16;
constexpr int CHAIN_DEPTH = 48;
constexpr int HASH_BITS = 15;

// The rarest byte makes the best escape, as each literal use of it costs two bytes. Ties go to the
// lowest value, and empty data gives 0.
uint8_t LeastUsedByte(const std::vector<uint8_t>& data) {
  std::array<size_t, 256> counts{};
  for (uint8_t b : data) ++counts[b];
  int best = 0;
  for (int b = 1; b < 256; ++b)
    if (counts[size_t(b)] < counts[size_t(best)]) best = b;
  return uint8_t(best);
}

uint32_t Hash(const uint8_t* p) {
  const uint32_t v =
      uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
  return (v * 2654435761u) >> (32 - HASH_BITS);
}

size_t DistanceBytes(size_t distance) {
  const size_t d = distance - 1;
  return d < 0x100 ? 1 : d < 0x10000 ? 2 : 3;
}

size_t CopyCost(size_t length, size_t distance) {
  return 2 + (length - MIN_COPY >= 32 ? 1 : 0) + DistanceBytes(distance);
}

// Length 10 at distance 300 gives extra 6 and two distance bytes, so c is 48 + 1 = 49. With escape
// 20 it is raised to 50, then 299 follows as 0x2B, 0x01. Skipping the escape value keeps a control
// byte distinct from a doubled escape, which is a literal.
void PutCopy(std::vector<uint8_t>& out, uint8_t escape, size_t length, size_t distance) {
  const size_t extra = length - MIN_COPY;
  const size_t fieldBytes = DistanceBytes(distance);
  unsigned c = unsigned((extra & 31) << 3) | unsigned(fieldBytes - 1);
  if (extra >= 32) c |= 4;
  if (c >= escape) ++c;  // never 256: the low two bits of c are at most 2
  out.push_back(escape);
  out.push_back(uint8_t(c));
  if (extra >= 32) out.push_back(uint8_t(extra >> 5));
  for (size_t k = 0; k < fieldBytes; ++k) out.push_back(uint8_t((distance - 1) >> (8 * k)));
}

void PutLiteral(std::vector<uint8_t>& out, uint8_t escape, uint8_t b) {
  out.push_back(b);
  if (b == escape) out.push_back(escape);
}

}  // namespace

std::vector<uint8_t> EncodeArchiveBlock(const std::vector<uint8_t>& data) {
  const uint8_t escape = LeastUsedByte(data);
  std::vector<uint8_t> out(ARCHIVE_BLOCK_HEAD, 0);
  std::vector<int64_t> head(size_t(1) << HASH_BITS, -1);
  std::vector<int64_t> previous(data.size(), -1);
  auto insert = [&](size_t at) {
    if (at + MIN_COPY > data.size()) return;
    const uint32_t h = Hash(&data[at]);
    previous[at] = head[h];
    head[h] = int64_t(at);
  };

  size_t i = 0;
  while (i < data.size()) {
    size_t bestLength = 0, bestDistance = 0;
    if (i + MIN_COPY <= data.size()) {
      int64_t candidate = head[Hash(&data[i])];
      const size_t limit = std::min(MAX_COPY, data.size() - i);
      for (int depth = 0; candidate >= 0 && depth < CHAIN_DEPTH; ++depth) {
        const size_t from = size_t(candidate);
        // Chains run from newest to oldest, so all later candidates are even farther away.
        if (i - from > WINDOW) break;
        // A match may run past i into its own output: eight equal bytes become one literal and a
        // copy of length 7 at distance 1.
        size_t length = 0;
        while (length < limit && data[from + length] == data[i + length]) ++length;
        if (length > bestLength) {
          bestLength = length;
          bestDistance = i - from;
        }
        candidate = previous[from];
      }
    }
    // Four bytes at distance 300 would cost four bytes as a copy, so they stay literals; at
    // distance 200 the copy costs three and is used.
    if (bestLength >= MIN_COPY && bestLength > CopyCost(bestLength, bestDistance)) {
      PutCopy(out, escape, bestLength, bestDistance);
      for (size_t k = 0; k < bestLength; ++k) insert(i + k);
      i += bestLength;
    } else {
      PutLiteral(out, escape, data[i]);
      insert(i);
      ++i;
    }
  }
  WriteLe32(out.data(), uint32_t(data.size()));
  WriteLe32(out.data() + 4, uint32_t(out.size()));
  out[8] = escape;
  return out;
}
