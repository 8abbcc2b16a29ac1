/*
 * Checks archive key derivation and scrambling, then the block decoder against hand-written
 * streams, broken blocks and the encoder's own output. Block puts a head in front of a raw stream,
 * which gives a test control over each byte the decoder sees. In a stream, a byte other than the
 * escape is a literal; the escape is followed by itself for a literal escape, or by a code, an
 * optional further length byte and a distance field for a copy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "block_encoder.h"
#include "frame/archive_bytes.h"
#include "frame/archive_decode.h"
#include "frame/archive_key.h"

namespace {

// A key fills twelve positions: the six letters of HIYOKO go in twice, ABC four times, and a
// sixteen-letter string loses its last four letters.
TEST(ArchiveKey, ShortKeysRepeatLongOnesAreCutAndNoneUsesTheFiller) {
  EXPECT_EQ(DeriveArchiveKey("HIYOKO"), DeriveArchiveKey("HIYOKOHIYOKO"));
  EXPECT_EQ(DeriveArchiveKey("ABC"), DeriveArchiveKey("ABCABCABCABC"));
  EXPECT_EQ(DeriveArchiveKey("ABCDEFGHIJKLMNOP"), DeriveArchiveKey("ABCDEFGHIJKL"));
  EXPECT_NE(DeriveArchiveKey("HIYOKO"), DeriveArchiveKey("HIYOKA"));
  EXPECT_EQ(DeriveArchiveKey(nullptr), DeriveArchiveKey(""));
  EXPECT_NE(DeriveArchiveKey(nullptr), DeriveArchiveKey("HIYOKO"));
  // The per-position rule: the same letter twelve times gives different bytes.
  const ArchiveKey k = DeriveArchiveKey("A");
  EXPECT_NE(k[0], k[1]);
  const ArchiveKey fallback = FallbackArchiveKey();
  // The fall-back key is one byte repeated, unlike a derived key, whose bytes depend on their
  // position.
  for (uint8_t b : fallback) EXPECT_EQ(b, fallback[0]);
}

TEST(ArchiveKey, ScramblingFollowsTheFileOffset) {
  const ArchiveKey key = DeriveArchiveKey("HIYOKO");
  std::vector<uint8_t> whole(40, 0x5C);
  ScrambleArchiveBytes(whole.data(), whole.size(), 0, key);
  // A block descrambled on its own, with its own offset, gives the same bytes.
  std::vector<uint8_t> part(whole.begin() + 17, whole.begin() + 31);
  ScrambleArchiveBytes(part.data(), part.size(), 17, key);
  for (uint8_t b : part) EXPECT_EQ(b, 0x5C);
}

// A block around a hand-written stream.
std::vector<uint8_t> Block(uint32_t decodedSize, uint8_t escape,
                           const std::vector<uint8_t>& stream) {
  std::vector<uint8_t> b(ARCHIVE_BLOCK_HEAD);
  WriteLe32(b.data(), decodedSize);
  // The packed total counts the head as well as the stream.
  WriteLe32(b.data() + 4, uint32_t(ARCHIVE_BLOCK_HEAD + stream.size()));
  b[8] = escape;
  for (uint8_t s : stream) b.push_back(s);
  return b;
}

TEST(ArchiveDecode, StreamsOfLiteralsAndCopies) {
  const uint8_t E = 0xF0;
  struct Case {
    const char* name;
    uint8_t escape;
    std::vector<uint8_t> stream;
    std::string want;
  } cases[] = {
      {"literals", E, {'a', 'b', 'c'}, "abc"},
      {"escaped escape",
       E,
       {'a', E, E, 'b'},
       "a\xF0"
       "b"},
      // c = 0: length 4, one-byte distance field 0 -> distance 1: an overlapping run.
      {"overlapping copy repeats the last byte", E, {'x', E, 0x00, 0x00}, "xxxxx"},
      // distance 2, length 4 + 1: "ab" repeated.
      {"overlapping copy repeats the last two", E, {'a', 'b', E, 0x08, 0x01}, "abababa"},
      // c above the escape is one less: escape 0x05, c 0x09 -> 0x08: length 5.
      {"code above the escape", 0x05, {'a', 'b', 0x05, 0x09, 0x01}, "abababa"},
      // bit 2: a further byte adds 1 << 5: length 4 + 32 = 36.
      {"long copy", E, {'z', E, 0x04, 0x01, 0x00}, std::string(37, 'z')},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> out;
    const std::vector<uint8_t> block = Block(uint32_t(c.want.size()), c.escape, c.stream);
    ASSERT_TRUE(DecodeArchiveBlock(block.data(), block.size(), c.want.size(), out)) << c.name;
    EXPECT_EQ(std::string(out.begin(), out.end()), c.want) << c.name;
  }
  // Two- and three-byte distance fields reach far back.
  for (int fieldBytes : {2, 3}) {
    // The literals stay below 200, so none of them equals the escape 0xF0 and each stream byte
    // gives one output byte.
    std::vector<uint8_t> stream;
    const size_t distance = fieldBytes == 2 ? 300 : 70000;
    for (size_t i = 0; i < distance; ++i) stream.push_back(uint8_t(i % 200));
    // The low two bits of the code hold the number of distance bytes less one; the length bits
    // stay 0, which means the shortest copy, 4 bytes.
    stream.insert(stream.end(), {E, uint8_t(fieldBytes - 1)});
    // The distance is stored less one, low byte first: 300 becomes 299 = 0x012B, written 2B 01,
    // and 70000 becomes 6F 11 01.
    for (int k = 0; k < fieldBytes; ++k) stream.push_back(uint8_t((distance - 1) >> (8 * k)));
    const std::vector<uint8_t> block = Block(uint32_t(distance + 4), E, stream);
    std::vector<uint8_t> out;
    ASSERT_TRUE(DecodeArchiveBlock(block.data(), block.size(), distance + 4, out)) << fieldBytes;
    // The distance equals everything written so far, so the copy starts at output byte 0 and
    // yields 0, 1, 2, 3.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(out[distance + size_t(k)], uint8_t(k)) << fieldBytes;
  }
}

TEST(ArchiveDecode, BrokenBlocksFailWithoutReadingOrWritingOutOfBounds) {
  const uint8_t E = 0xF0;
  struct Case {
    const char* name;
    uint32_t decodedSize;
    // In the first case the distance field 5 means distance 6 with only one byte written. In the
    // third, one literal and a copy of 4 make 5 bytes where 3 are allowed.
    std::vector<uint8_t> stream;
  } cases[] = {
      {"copy before the start", 8, {'a', E, 0x00, 0x05}},
      {"copy with nothing written", 4, {E, 0x00, 0x00}},
      {"copy past decodedSize", 3, {'a', E, 0x00, 0x00}},
      {"literal past decodedSize", 1, {'a', 'b'}},
      {"output left short", 5, {'a', 'b'}},
      {"cut after the escape", 1, {'a', E}},
      {"cut inside the distance", 6, {'a', 'b', E, 0x01, 0x00}},
      {"cut before the length byte", 40, {'a', E, 0x04}},
      {"distance field of four bytes", 8, {'a', E, 0x03, 0, 0, 0, 0}},
      {"claims more than the stream can make", 0xFFFFFFF0u, {'a'}},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> block = Block(c.decodedSize, E, c.stream);
    std::vector<uint8_t> out;
    // The head's size is also passed as the expected size, so a mismatch between the two cannot be
    // what rejects the block.
    EXPECT_FALSE(DecodeArchiveBlock(block.data(), block.size(), c.decodedSize, out)) << c.name;
  }
  // The head itself: too short, decodedSize not the entry's size, a
  // packedTotal beyond the block or inside the head.
  std::vector<uint8_t> good = Block(2, E, {'a', 'b'}), out;
  EXPECT_TRUE(DecodeArchiveBlock(good.data(), good.size(), 2, out));
  // Eight bytes end just before the escape, which sits at offset 8 of the head.
  EXPECT_FALSE(DecodeArchiveBlock(good.data(), 8, 2, out));
  EXPECT_FALSE(DecodeArchiveBlock(good.data(), good.size(), 3, out));
  EXPECT_FALSE(DecodeArchiveBlock(good.data(), good.size() - 1, 2, out));
  // A total of 4 would end the block inside its own head.
  WriteLe32(good.data() + 4, 4);
  EXPECT_FALSE(DecodeArchiveBlock(good.data(), good.size(), 2, out));
}

TEST(ArchiveDecode, EncoderRoundTrips) {
  std::vector<std::vector<uint8_t>> inputs = {{}, {0}, {1, 2, 3}};
  std::vector<uint8_t> runs(20000, 7), all, text, noisy;
  for (int i = 0; i < 4096; ++i) all.push_back(uint8_t(i));  // every byte: no free escape
  const std::string line = "the quick brown fox jumps over the lazy dog ";
  for (int i = 0; i < 300; ++i) text.insert(text.end(), line.begin(), line.end());
  // A fixed seed makes the noisy input the same on every run. Six bytes in seven are cut to their
  // low four bits, which leaves short repeats among bytes of full range.
  uint32_t x = 12345;
  for (int i = 0; i < 100000; ++i) {
    x = x * 1103515245u + 12345u;
    noisy.push_back(uint8_t(x >> 24) & (i % 7 == 0 ? 0xFF : 0x0F));
  }
  inputs.insert(inputs.end(), {runs, all, text, noisy});
  for (const auto& in : inputs) {
    const std::vector<uint8_t> block = EncodeArchiveBlock(in);
    std::vector<uint8_t> out;
    ASSERT_TRUE(DecodeArchiveBlock(block.data(), block.size(), in.size(), out)) << in.size();
    // The inputs include an empty one, which must decode to nothing and still succeed.
    EXPECT_EQ(out, in);
  }
  // These bounds show that copies are really used, as an encoder writing only literals would also
  // round-trip. The text is 300 lines of 44 bytes, 13200 in all, and must pack into less than
  // 1320.
  EXPECT_LT(EncodeArchiveBlock(runs).size(), 100u);
  EXPECT_LT(EncodeArchiveBlock(text).size(), text.size() / 10);
}

}  // namespace
