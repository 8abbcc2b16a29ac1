// The event text file of the default data set, read back the way the game
// reads it: numbering, the choice of entry 14, the cp932 encoding, the line
// limits and whether each text fits the windows the scripts show it in.
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <vector>

#include "data/generated_data.h"
#include "event_text.h"

namespace {

struct Entry {
  bool isChoice = false;
  std::string text;
  std::vector<std::string> options;
  int next = -1;
};

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Splits at a double-byte separator, stepping over whole characters; runs of
// separators and separators at either end make no empty piece.
std::vector<std::string> Split(const std::string& s, const char* mark) {
  std::vector<std::string> pieces;
  std::string piece;
  for (size_t i = 0; i < s.size();) {
    size_t len = IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
    std::string ch = s.substr(i, len);
    if (ch == mark) {
      if (!piece.empty()) pieces.push_back(piece);
      piece.clear();
    } else {
      piece += ch;
    }
    i += len;
  }
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

const char kChoice[] = "\x81\x94";  // ＃
const char kPage[] = "\x81\x47";    // ；

std::vector<Entry> ReadEntries(const std::vector<uint8_t>& file, std::vector<std::string>& lines) {
  std::vector<Entry> entries;
  std::string all(file.begin(), file.end());
  for (size_t start = 0; start < all.size();) {
    size_t end = all.find('\n', start);
    if (end == std::string::npos) end = all.size();
    lines.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  for (const std::string& line : lines) {
    std::vector<std::string> choice = Split(line, kChoice);
    std::string head = choice.empty() ? std::string() : choice[0];
    if (line.find(kChoice) != std::string::npos && head != line) {
      Entry e;
      e.isChoice = true;
      e.text = head;
      e.options.assign(choice.begin() + 1, choice.end());
      entries.push_back(e);
    }
    std::vector<std::string> pages = Split(head, kPage);
    for (size_t p = 0; p < pages.size(); ++p) {
      Entry e;
      e.text = pages[p];
      if (p + 1 < pages.size()) e.next = static_cast<int>(entries.size()) + 1;
      entries.push_back(e);
    }
  }
  return entries;
}

std::string ToUtf8(const std::string& cp932) {
  iconv_t cd = iconv_open("UTF-8", "CP932");
  std::string in = cp932, out(in.size() * 2 + 4, '\0');
  char* ip = in.data();
  char* op = out.data();
  size_t il = in.size(), ol = out.size();
  size_t r = iconv(cd, &ip, &il, &op, &ol);
  iconv_close(cd);
  if (r == static_cast<size_t>(-1)) return "<invalid>";
  out.resize(out.size() - ol);
  return out;
}

class EventTextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bytes_ = ReadAll(GeneratedMydat() + "/event/event01.pkd");
    ASSERT_FALSE(bytes_.empty());
    entries_ = ReadEntries(bytes_, lines_);
  }
  std::vector<uint8_t> bytes_;
  std::vector<std::string> lines_;
  std::vector<Entry> entries_;
};

TEST_F(EventTextFileTest, NumberingGivesEntriesZeroToSeventySevenWithTheChoiceAtFourteen) {
  ASSERT_EQ(entries_.size(), 78u);
  for (size_t n = 0; n < entries_.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(entries_[n].text.empty());
    EXPECT_EQ(entries_[n].isChoice, n == 14);
    EXPECT_EQ(entries_[n].next, -1);  // no page chains: the scripts number every line
  }
  EXPECT_EQ(entries_[14].options.size(), 3u);
  EXPECT_EQ(entries_[15].text, entries_[14].text);  // the question's own page
}

TEST_F(EventTextFileTest, EveryLineIsShortLfEndedAndMadeOfDoubleByteCharacters) {
  EXPECT_EQ(bytes_.back(), '\n');
  for (const std::string& line : lines_) {
    if (&line == &lines_.back() && line.empty()) continue;  // after the final LF
    SCOPED_TRACE(ToUtf8(line));
    EXPECT_LT(line.size(), 500u);
    ASSERT_EQ(line.size() % 2, 0u);
    for (size_t i = 0; i < line.size(); i += 2) {
      unsigned char lead = static_cast<unsigned char>(line[i]);
      unsigned char trail = static_cast<unsigned char>(line[i + 1]);
      EXPECT_TRUE(IsLeadByte(lead)) << "byte " << i;
      EXPECT_TRUE(trail >= 0x40 && trail <= 0xFC && trail != 0x7F) << "byte " << i + 1;
    }
    EXPECT_NE(ToUtf8(line), "<invalid>");
  }
}

// Where the signs and scripts show each entry, and how many characters that
// window holds (lines x characters a line).
struct Showing {
  const char* window;
  int room;
  std::vector<int> entries;
};

TEST_F(EventTextFileTest, EveryTextFitsTheWindowsItIsShownIn) {
  std::vector<int> signs;
  for (int n = 0; n <= 32; ++n) signs.push_back(n);
  const Showing showings[] = {
      {"sign, bubble size 26", 3 * 11, signs},
      {"bubble size 26", 3 * 11, {7, 16, 20, 21, 48, 55, 60}},
      {"bubble size 38", 2 * 8, {0, 47, 58}},
      {"bubble size 19", 4 * 14, {0,  1,  2,  3,  4,  5,  6,  8,  17, 23, 31, 35, 37, 38, 40, 44, 45,
                                  51, 52, 53, 54, 56, 59, 61, 63, 64, 66, 68, 69, 71, 73, 75, 77}},
      {"bottom window", 3 * 29, {2, 3, 5, 8, 9, 12, 13, 15, 16, 18, 19, 41, 43}},
      {"bottom window above options", 2 * 29, {14}},
  };
  for (const Showing& s : showings) {
    for (int n : s.entries) {
      SCOPED_TRACE(std::string(s.window) + ", entry " + std::to_string(n));
      ASSERT_LT(static_cast<size_t>(n), entries_.size());
      EXPECT_LE(static_cast<int>(entries_[n].text.size() / 2), s.room) << ToUtf8(entries_[n].text);
    }
  }
  for (const std::string& option : entries_[14].options)
    EXPECT_LE(option.size() / 2, 13u) << ToUtf8(option);  // 300 px between columns, 22 a character
}

struct BadLine {
  const char* why;
  std::vector<EventLine> lines;
};

TEST(EventTextBuildTest, RefusesLinesTheWindowsCannotShow) {
  const BadLine cases[] = {
      {"ASCII letter", {{0, TextRoom::Sign, "ルカa"}}},
      {"half-width kana", {{0, TextRoom::Sign, "ｱｲｳ"}}},
      {"half-width digit", {{0, TextRoom::Sign, "２かいと3かい"}}},
      {"no cp932 form", {{0, TextRoom::Sign, "😀"}}},
      {"too long for a big bubble", {{0, TextRoom::Big, "あいうえおかきくけこさしすせそたち"}}},
      {"option too long", {{0, TextRoom::Sign, "どうする？＃あいうえおかきくけこさしすせ"}}},
      {"five options", {{0, TextRoom::Sign, "と？＃あ＃い＃う＃え＃お"}}},
      {"empty option", {{0, TextRoom::Sign, "と？＃あ＃＃う"}}},
      {"a page mark would shift the numbering", {{0, TextRoom::Sign, "あ；い"}}},
      {"numbering off by the choice's page", {{0, TextRoom::Sign, "と？＃あ"}, {1, TextRoom::Sign, "い"}}},
  };
  for (const BadLine& c : cases) {
    std::string out, error;
    EXPECT_FALSE(BuildEventText(c.lines, out, error)) << c.why;
    EXPECT_FALSE(error.empty()) << c.why;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.why;
  }
}

TEST(EventTextBuildTest, AChoiceLineTakesTwoNumbers) {
  const std::vector<EventLine> lines = {{0, TextRoom::Sign, "ひだり？＃はい＃いいえ"},
                                        {2, TextRoom::Sign, "つぎ"}};
  std::string out, error;
  ASSERT_TRUE(BuildEventText(lines, out, error)) << error;
  EXPECT_EQ(out, "\x82\xd0\x82\xbe\x82\xe8\x81\x48\x81\x94\x82\xcd\x82\xa2\x81\x94\x82\xa2\x82\xa2"
                 "\x82\xa6\n\x82\xc2\x82\xac\n");
}

}  // namespace
