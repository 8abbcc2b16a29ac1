// The event text file of the default data set, read back the way the game
// reads it: numbering, the choice of entry 14, the cp932 encoding, the line
// limits and whether each text fits the windows the scripts show it in.
#include <gtest/gtest.h>
#include <iconv.h>

#include <map>
#include <set>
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

TEST_F(EventTextFileTest, NumberingGivesEntriesZeroToEightyFiveWithTheChoiceAtFourteen) {
  ASSERT_EQ(entries_.size(), 86u);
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

std::vector<std::string> CharactersOf(const std::string& cp932) {
  std::vector<std::string> out;
  for (size_t i = 0; i + 1 < cp932.size(); i += 2) out.push_back(ToUtf8(cp932.substr(i, 2)));
  return out;
}

// Every window an entry is shown in, as the game draws it: the text wraps
// after a fixed number of characters, its lines and the page prompt's cell
// after it stay within the window's lines, no line after the first starts
// with a space or a mark that may not begin a line, none ends with an
// opening bracket, and no phrase of the source runs over a line's end.
TEST_F(EventTextFileTest, EveryPlaceShowsItsEntryWithinItsLinesAndBreaksOnlyBetweenPhrases) {
  std::map<int, const char*> sources;
  for (const EventLine& line : EventLines()) {
    std::string text = line.text;
    sources[line.entry] = line.text;
    if (text.find("＃") != std::string::npos) sources[line.entry + 1] = line.text;
  }
  std::map<int, std::vector<WindowShape>> shapesOf;
  const std::vector<TextPlace> places = TextPlaces();
  for (const TextPlace& p : places) shapesOf[p.entry].push_back(ShapeOf(p.window));
  for (const TextPlace& p : places) {
    SCOPED_TRACE(std::string(NameOf(p.window)) + " (" + p.shownBy + "), entry " +
                 std::to_string(p.entry));
    ASSERT_LT(static_cast<size_t>(p.entry), entries_.size());
    const std::vector<std::string> text = CharactersOf(entries_[p.entry].text);
    const WindowShape shape = ShapeOf(p.window);
    const int length = static_cast<int>(text.size());
    EXPECT_LE((length + 1 + shape.lineChars - 1) / shape.lineChars, shape.lines)
        << ToUtf8(entries_[p.entry].text);
    for (int at = shape.lineChars; at < length; at += shape.lineChars) {
      EXPECT_FALSE(MayNotStartLine(text[at])) << "line starting at " << at << ": " << text[at];
      EXPECT_FALSE(MayNotEndLine(text[at - 1])) << "line ending at " << at;
    }
    // The phrases, as the generator placed them, against this window.
    std::string source = sources[p.entry];
    source = source.substr(0, source.find("＃"));
    LaidOutText laid;
    std::string error;
    ASSERT_TRUE(LayOutText(source, shapesOf[p.entry], laid, error)) << error;
    EXPECT_EQ(laid.text, ToUtf8(entries_[p.entry].text)) << "the file holds the laid-out text";
    for (auto [first, count] : laid.phrases)
      EXPECT_EQ(first / shape.lineChars, (first + count - 1) / shape.lineChars)
          << "the phrase at " << first << " runs over a line's end";
  }
  for (const std::string& option : entries_[14].options)
    EXPECT_LE(option.size() / 2, 13u) << ToUtf8(option);  // 300 px between columns, 22 a character
}

// The places come from the stage tables and the scripts: every sign's entry
// is shown in a bubble of size 26, and the choice of the narration with a
// choice is entry 14.
TEST(EventTextPlacesTest, SignsAndTheChoiceAreAmongThePlaces) {
  std::set<std::pair<int, TextWindow>> places;
  for (const TextPlace& p : TextPlaces()) places.insert({p.entry, p.window});
  for (int m = 0; m <= 32; ++m) EXPECT_TRUE(places.count({m, TextWindow::Bubble26})) << m;
  EXPECT_TRUE(places.count({14, TextWindow::Question}));
}

struct BadLine {
  const char* why;
  std::vector<EventLine> lines;
  std::vector<TextPlace> places;
};

TEST(EventTextBuildTest, RefusesLinesTheWindowsCannotShow) {
  const TextWindow S = TextWindow::Bubble26;
  const BadLine cases[] = {
      {"ASCII letter", {{0, "ルカa"}}, {}},
      {"half-width kana", {{0, "ｱｲｳ"}}, {}},
      {"half-width digit", {{0, "２かいと3かい"}}, {}},
      {"no cp932 form", {{0, "😀"}}, {}},
      {"too long for a big bubble",
       {{0, "あいうえ おかきく けこさし すせ"}},
       {{0, TextWindow::Bubble38, ""}}},
      {"no room for the page prompt",
       {{0, "あいうえおかきく|けこさしすせそた"}},
       {{0, TextWindow::Bubble38, ""}}},
      {"a phrase longer than a line", {{0, "あいうえおかきくけこさし"}}, {{0, S, ""}}},
      {"a phrase starting with a mark", {{0, "ルカ 。"}}, {}},
      {"a phrase ending with an opening bracket", {{0, "ルカ「 あ」"}}, {}},
      {"an empty phrase", {{0, "ルカ  あ"}}, {}},
      {"phrases that fit one window but not both",
       {{0, "あいうえお かきくけ こさしす"}},
       {{0, S, ""}, {0, TextWindow::Bubble19, ""}}},
      {"option too long", {{0, "どうする？＃あいうえおかきくけこさしすせ"}}, {}},
      {"five options", {{0, "と？＃あ＃い＃う＃え＃お"}}, {}},
      {"empty option", {{0, "と？＃あ＃＃う"}}, {}},
      {"a page mark would shift the numbering", {{0, "あ；い"}}, {}},
      {"numbering off by the choice's page", {{0, "と？＃あ"}, {1, "い"}}, {}},
  };
  for (const BadLine& c : cases) {
    std::string out, error;
    EXPECT_FALSE(BuildEventText(c.lines, c.places, out, error)) << c.why;
    EXPECT_FALSE(error.empty()) << c.why;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.why;
  }
}

// Spaces go where a window needs them: at the end of a line, never at the
// start of one; a gap that falls on a line's start in some window is dropped.
TEST(EventTextBuildTest, LayoutPlacesSpacesForEveryWindow) {
  struct Case {
    const char* source;
    std::vector<WindowShape> shapes;
    const char* laid;
  };
  const Case cases[] = {
      {"あい うえ", {{14, 4}}, "あい　うえ"},
      {"あい|うえ", {{14, 4}}, "あいうえ"},
      {"あいうえお かきくけ", {{8, 2}}, "あいうえお　　　かきくけ"},
      {"あいうえおかきく けこ", {{8, 2}}, "あいうえおかきくけこ"},
      {"あいうえおかき くけ こさし", {{11, 3}, {14, 4}}, "あいうえおかき　くけ　こさし"},
      {"あいうえおかきくけ こさし", {{11, 3}, {14, 4}}, "あいうえおかきくけ　　こさし"},
  };
  for (const Case& c : cases) {
    LaidOutText laid;
    std::string error;
    ASSERT_TRUE(LayOutText(c.source, c.shapes, laid, error)) << c.source << ": " << error;
    EXPECT_EQ(laid.text, c.laid) << c.source;
  }
}

TEST(EventTextBuildTest, AChoiceLineTakesTwoNumbers) {
  const std::vector<EventLine> lines = {{0, "ひだり？＃はい＃いいえ"}, {2, "つぎ"}};
  std::string out, error;
  ASSERT_TRUE(BuildEventText(lines, {}, out, error)) << error;
  EXPECT_EQ(out,
            "\x82\xd0\x82\xbe\x82\xe8\x81\x48\x81\x94\x82\xcd\x82\xa2\x81\x94\x82\xa2\x82\xa2"
            "\x82\xa6\n\x82\xc2\x82\xac\n");
}

}  // namespace
