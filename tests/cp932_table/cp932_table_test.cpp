// The cp932 tables of builds without iconv's cp932 (the web page) against
// this system's iconv: every byte and byte pair one way, every code point
// the other way, and whole texts, must convert alike. A program of its own:
// the table and iconv forms of Cp932Converter cannot share one.
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <vector>

#include "platform/cp932_text.h"

namespace {

// iconv's conversion of `in`, or nullopt-like "\x01failed" when it refuses.
const std::string REFUSED = "\x01refused";
std::string ByIconv(const char* to, const char* from, const std::string& in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == iconv_t(-1)) return REFUSED;
  std::string out(in.size() * 4 + 4, '\0');
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char* dst = out.data();
  size_t dstLeft = out.size();
  const size_t done = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  if (done == size_t(-1) || srcLeft != 0) return REFUSED;
  out.resize(out.size() - dstLeft);
  return out;
}

std::string ByTable(Cp932Direction direction, const std::string& in, size_t outSize = 0) {
  std::vector<char> out(outSize ? outSize : in.size() * 3 + 1, 'x');
  size_t length = 99;
  if (!Cp932Converter(direction).Convert(in.data(), in.size(), out.data(), out.size(), &length)) {
    EXPECT_EQ(out[0], '\0') << "a refused text leaves the output empty";
    EXPECT_EQ(length, 0u);
    return REFUSED;
  }
  EXPECT_EQ(out[length], '\0');
  return std::string(out.data(), length);
}

std::string Utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += char(c);
  } else if (c < 0x800) {
    s += char(0xC0 | (c >> 6));
    s += char(0x80 | (c & 0x3F));
  } else {
    s += char(0xE0 | (c >> 12));
    s += char(0x80 | ((c >> 6) & 0x3F));
    s += char(0x80 | (c & 0x3F));
  }
  return s;
}

TEST(Cp932Table, EveryByteAndBytePairConvertsAsIconvDoes) {
  int differing = 0;
  for (int a = 1; a < 256; ++a) {
    const std::string one(1, char(a));
    differing += ByTable(Cp932Direction::TO_UTF8, one) != ByIconv("UTF-8", "CP932", one);
    for (int b = 1; b < 256; ++b) {
      const std::string two{char(a), char(b)};
      const std::string expected = ByIconv("UTF-8", "CP932", two);
      const std::string got = ByTable(Cp932Direction::TO_UTF8, two);
      if (got != expected && ++differing < 5) ADD_FAILURE() << std::hex << a << " " << b;
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST(Cp932Table, EveryCodePointConvertsBackAsIconvDoes) {
  int differing = 0, converted = 0;
  for (char32_t c = 1; c <= 0xFFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string in = Utf8(c);
    const std::string expected = ByIconv("CP932", "UTF-8", in);
    converted += expected != REFUSED;
    if (ByTable(Cp932Direction::FROM_UTF8, in) != expected && ++differing < 5)
      ADD_FAILURE() << std::hex << uint32_t(c);
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(converted, 7000) << "the table holds the whole of cp932";
}

// Texts: the game's own title, a path of the archive, NUL bytes inside,
// malformed input both ways, and outputs that just fit or do not.
TEST(Cp932Table, TextsMalformedInputAndOutputSpace) {
  // ルカの灯～ミヤビ特別仕様～ : its wave dashes are cp932's (U+FF5E).
  const std::string title =
      "\x83\x8b\x83\x4a\x82\xcc\x93\x94\x81\x60\x83\x7e\x83\x84\x83\x72\x93\xc1\x95\xca\x8e\x64"
      "\x97\x6c\x81\x60";
  const std::string utf8 = ByTable(Cp932Direction::TO_UTF8, title);
  EXPECT_EQ(utf8, "ルカの灯～ミヤビ特別仕様～");
  EXPECT_EQ(ByTable(Cp932Direction::FROM_UTF8, utf8), title);
  const std::string path = "pict/\x83\x47\x83\x74\x83\x46\x83\x4e\x83\x67/a.png";
  EXPECT_EQ(ByTable(Cp932Direction::FROM_UTF8, "pict/エフェクト/a.png"), path);

  struct Case {
    Cp932Direction direction;
    std::string in;
  };
  for (const Case& c : {Case{Cp932Direction::TO_UTF8, std::string("a\0b", 3)},
                        Case{Cp932Direction::TO_UTF8, "\x83"},      // a lead byte cut short
                        Case{Cp932Direction::TO_UTF8, "\x83\x20"},  // a lead byte and no trail
                        Case{Cp932Direction::TO_UTF8, "ok\xFF"},
                        Case{Cp932Direction::FROM_UTF8, std::string("a\0b", 3)},
                        Case{Cp932Direction::FROM_UTF8, "\xE3\x81"},          // cut short
                        Case{Cp932Direction::FROM_UTF8, "\xC0\x80"},          // overlong
                        Case{Cp932Direction::FROM_UTF8, "\xED\xA0\x80"},      // a surrogate
                        Case{Cp932Direction::FROM_UTF8, "\xF0\x9F\x98\x80"},  // beyond 16 bits
                        Case{Cp932Direction::FROM_UTF8, "\xE2\x82\xAC"}}) {   // no euro in cp932
    const bool toUtf8 = c.direction == Cp932Direction::TO_UTF8;
    EXPECT_EQ(ByTable(c.direction, c.in),
              toUtf8 ? ByIconv("UTF-8", "CP932", c.in) : ByIconv("CP932", "UTF-8", c.in))
        << c.in;
  }

  const std::string kana = "\x82\xa0";  // あ: three bytes of UTF-8
  EXPECT_EQ(ByTable(Cp932Direction::TO_UTF8, kana, 4), "あ") << "fits with its NUL";
  EXPECT_EQ(ByTable(Cp932Direction::TO_UTF8, kana, 3), REFUSED) << "no room for the NUL";
  EXPECT_EQ(ByTable(Cp932Direction::FROM_UTF8, "あ", 3), kana);
  EXPECT_EQ(ByTable(Cp932Direction::FROM_UTF8, "あ", 2), REFUSED);
  char out[1] = {'x'};
  EXPECT_FALSE(Cp932Converter(Cp932Direction::TO_UTF8).Convert(nullptr, 3, out, 1));
  EXPECT_TRUE(Cp932Converter(Cp932Direction::TO_UTF8).Convert("", 0, out, 1));
  EXPECT_EQ(out[0], '\0');
}

}  // namespace
