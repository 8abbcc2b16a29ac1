/*
 * Turns the story's lines from UTF-8 phrases into the cp932 bytes of the event file.
 * BuildEventText walks the lines in order with a running entry number, gathers the shapes of the
 * windows that show each one and hands both to AppendLine. That splits off the options of a
 * choice, has LayOutText place the spaces of the question, and converts each piece through
 * Cp932Writer. Failures travel up as false or 0 with a reason in `error`, and the output may then
 * hold part of a line, so WriteEventText writes the file only after the whole build succeeds.
 */
#include "event_text.h"

#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "mkdata.h"
#include "output_file.h"

namespace {

constexpr std::string_view kChoiceMark = "＃";
constexpr std::string_view kPageMark = "；";
constexpr int kOptionRoom = 13;  // characters between two option columns
constexpr int kMaxOptions = 4;
// Counted without the newline. Each character takes two bytes, so a line holds at most 249, choice
// marks included.
constexpr size_t kLineLimit = 499;  // the reader's line buffer holds 499 bytes

// Takes the length from the lead byte alone, so it can reach past the end of a truncated text;
// callers rely on substr or a minimum to stay inside.
size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Converts UTF-8 to cp932 one character at a time, accepting only characters
// that become one double-byte character (the windows draw two bytes at once).
class Cp932Writer {
 public:
  Cp932Writer() : cd_(iconv_open("CP932", "UTF-8")) {}
  ~Cp932Writer() {
    // iconv_open reports failure as -1, which is no handle to close.
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  // A copy would close the same iconv handle a second time.
  Cp932Writer(const Cp932Writer&) = delete;
  Cp932Writer& operator=(const Cp932Writer&) = delete;

  bool Ready() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Appends the cp932 form of `text`; counts its characters.
  bool Append(std::string_view text, std::string& out, int& characters, std::string& error) {
    // The count starts anew on each call, while `out` is appended to and keeps the characters
    // converted before a failure.
    characters = 0;
    for (size_t i = 0; i < text.size();) {
      size_t len = Utf8Length(static_cast<unsigned char>(text[i]));
      std::string_view ch = text.substr(i, len);
      char converted[8];
      if (!Convert(ch, converted) || !IsDoubleByte(converted)) {
        error = "the character \"" + std::string(ch) + "\" is not one double-byte cp932 character";
        return false;
      }
      out.append(converted, 2);
      ++characters;
      i += len;
    }
    return true;
  }

 private:
  static bool IsDoubleByte(const char* b) {
    unsigned char lead = static_cast<unsigned char>(b[0]);
    unsigned char trail = static_cast<unsigned char>(b[1]);
    // The lead bytes left out, 0xA0 to 0xDF, include the single-byte half-width katakana. The
    // character あ is 82 A0 and passes.
    bool leadOk = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
    bool trailOk = trail >= 0x40 && trail <= 0xFC && trail != 0x7F;
    return leadOk && trailOk;
  }

  // True when `ch` converts to exactly two bytes.
  bool Convert(std::string_view ch, char* out) {
    // This call with null buffers resets the converter, so a failed character leaves no state
    // behind for the next.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string in(ch);
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char* outPtr = out;
    size_t outLeft = 8;
    if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) return false;
    // 8 - outLeft is the number of bytes written; ASCII gives 1 and is refused.
    return inLeft == 0 && 8 - outLeft == 2;
  }

  iconv_t cd_;
};

// n marks give n + 1 pieces, and marks side by side or at an end give empty ones, which AppendLine
// refuses. The pieces are views into `text`.
std::vector<std::string_view> SplitChoice(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(kChoiceMark, start);
    pieces.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
    if (at == std::string_view::npos) return pieces;
    start = at + kChoiceMark.size();
  }
}

std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> out;
  for (size_t i = 0; i < text.size();) {
    const size_t len = std::min(Utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
    out.push_back(text.substr(i, len));
    i += len;
  }
  return out;
}

constexpr std::string_view kSpace = "　";

struct Phrase {
  std::vector<std::string_view> characters;
  bool gapBefore = false;  // " " before it; "|" breaks without a gap
};

// Places the phrases from `from` on, given the position `at` (characters)
// where the previous phrase ended; spaces[k] receives the full-width spaces
// before phrase k. Tries the fewest spaces first.
class Layout {
 public:
  // Keeps a reference to the phrases and a view of the shapes, so both must outlive the layout.
  Layout(const std::vector<Phrase>& phrases, std::span<const WindowShape> shapes)
      : phrases_(phrases), shapes_(shapes), spaces_(phrases.size(), 0) {}

  // Searches depth first: when the later phrases cannot be placed, the call returns false and the
  // caller tries one more space before its own phrase. The entries of spaces_ are valid only once
  // Place(0, 0) has returned true.
  bool Place(size_t k, int at) {
    if (k == phrases_.size()) {
      // Three lines of 19 make 57 cells, so the text may fill 56 of them.
      for (const WindowShape& s : shapes_)
        if (at + 1 > s.lineChars * s.lines) return false;  // the prompt's cell
      return true;
    }
    const int length = static_cast<int>(phrases_[k].characters.size());
    int widest = 0;
    for (const WindowShape& s : shapes_) widest = std::max(widest, s.lineChars);
    // A gap is dropped where a line starts in any one of the windows, since a space there would
    // begin that line.
    const int least = k == 0 || !phrases_[k].gapBefore || StartsLineSomewhere(at) ? 0 : 1;
    for (int n = k == 0 ? 0 : least; n <= (k == 0 ? 0 : widest); ++n) {
      // Stops rather than skips, as every larger n would include this same space. With lines of
      // 10, at = 8 and a phrase of 4 after a gap, n = 1 would cover cells 9 to 12 and cross the
      // line's end; n = 2 starts it at cell 10, on the next line. n = 3 would put a space on cell
      // 10 and ends the loop.
      if (n > 0 && StartsLineSomewhere(at + n - 1)) break;  // a space would begin a line
      const int first = at + n;
      if (!FitsEveryLine(first, length)) continue;
      spaces_[k] = n;
      if (Place(k + 1, first + length)) return true;
    }
    return false;
  }

  const std::vector<int>& Spaces() const { return spaces_; }

 private:
  bool StartsLineSomewhere(int at) const {
    for (const WindowShape& s : shapes_)
      if (at > 0 && at % s.lineChars == 0) return true;
    return false;
  }
  bool FitsEveryLine(int first, int length) const {
    for (const WindowShape& s : shapes_) {
      // Compares the lines of the first and last cell, so the phrase may end exactly at a line's
      // end.
      if (first / s.lineChars != (first + length - 1) / s.lineChars) return false;
      if (first + length > s.lineChars * s.lines) return false;
    }
    return true;
  }

  const std::vector<Phrase>& phrases_;
  std::span<const WindowShape> shapes_;
  std::vector<int> spaces_;
};

// Appends one line's bytes; returns how many entries the line makes.
int AppendLine(Cp932Writer& writer, const EventLine& line, std::span<const WindowShape> shapes,
               std::string& out, std::string& error) {
  std::string_view text = line.text;
  if (text.empty() || text.find(kPageMark) != std::string_view::npos) {
    error = "a line must be one page of text";
    return 0;
  }
  std::vector<std::string_view> pieces = SplitChoice(text);
  if (pieces.size() > 1 + kMaxOptions) {
    error = "a choice has at most four options";
    return 0;
  }
  size_t lineStart = out.size();
  for (size_t k = 0; k < pieces.size(); ++k) {
    if (pieces[k].empty()) {
      error = "empty question or option";
      return 0;
    }
    std::string laid(pieces[k]);
    // Only the question is laid out for the windows. Options are written as they stand, which is
    // why a gap or break inside one is refused.
    if (k == 0) {
      LaidOutText result;
      if (!LayOutText(pieces[k], shapes, result, error)) return 0;
      laid = result.text;
    } else if (pieces[k].find_first_of(" |") != std::string_view::npos) {
      error = "an option is one phrase";
      return 0;
    }
    // SplitChoice removed the mark, so its cp932 bytes are put back here.
    if (k > 0) out.append("\x81\x94");  // the choice mark
    int characters = 0;
    if (!writer.Append(laid, out, characters, error)) return 0;
    if (k > 0 && characters > kOptionRoom) {
      error = "the option \"" + laid + "\" has " + std::to_string(characters) +
              " characters; an option holds " + std::to_string(kOptionRoom);
      return 0;
    }
  }
  if (out.size() - lineStart > kLineLimit) {
    error = "line longer than 499 bytes";
    return 0;
  }
  out.push_back('\n');
  return pieces.size() > 1 ? 2 : 1;
}

}  // namespace

bool MayNotStartLine(std::string_view c) {
  static constexpr std::string_view kMarks[] = {
      "　", "、", "。", "，", "．", "！", "？", "）", "」", "』", "】", "ー", "～", "・",
      "：", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ゎ", "ァ", "ィ", "ゥ",
      "ェ", "ォ", "ッ", "ャ", "ュ", "ョ", "ヮ", "ヵ", "ヶ", "ゝ", "ゞ", "ヽ", "ヾ", "々"};
  for (std::string_view m : kMarks)
    if (c == m) return true;
  return false;
}

bool MayNotEndLine(std::string_view c) {
  static constexpr std::string_view kMarks[] = {"「", "（", "『", "【"};
  for (std::string_view m : kMarks)
    if (c == m) return true;
  return false;
}

bool LayOutText(std::string_view source, std::span<const WindowShape> shapes, LaidOutText& out,
                std::string& error) {
  // Starts with one empty phrase so that back() is valid. A separator at the start or after
  // another finds it still empty; one at the end is caught by the loop below.
  std::vector<Phrase> phrases(1);
  for (std::string_view c : Characters(source)) {
    if (c == " " || c == "|") {
      if (phrases.back().characters.empty()) {
        error = "an empty phrase";
        return false;
      }
      phrases.push_back(Phrase{{}, c == " "});
    } else {
      phrases.back().characters.push_back(c);
    }
  }
  for (const Phrase& p : phrases) {
    if (p.characters.empty()) {
      error = "an empty phrase";
      return false;
    }
    // Checking the ends of phrases is enough, because no phrase is allowed to run over a line's
    // end.
    if (MayNotStartLine(p.characters.front()) || MayNotEndLine(p.characters.back())) {
      error = "a phrase starts or ends with a mark that may not begin or end a line";
      return false;
    }
    for (const WindowShape& s : shapes)
      if (static_cast<int>(p.characters.size()) > s.lineChars) {
        error = "a phrase is longer than a line of " + std::to_string(s.lineChars);
        return false;
      }
  }
  Layout layout(phrases, shapes);
  if (!layout.Place(0, 0)) {
    std::string where;
    for (const WindowShape& s : shapes)
      where += " " + std::to_string(s.lines) + "x" + std::to_string(s.lineChars);
    error = "\"" + std::string(source) + "\" cannot be laid out for the windows" + where;
    return false;
  }
  out = LaidOutText{};
  int at = 0;
  for (size_t k = 0; k < phrases.size(); ++k) {
    for (int n = 0; n < layout.Spaces()[k]; ++n) out.text += kSpace;
    // Positions count the spaces: phrases of 8 and 4 with two spaces between are recorded as (0,
    // 8) and (10, 4).
    at += layout.Spaces()[k];
    const int length = static_cast<int>(phrases[k].characters.size());
    out.phrases.emplace_back(at, length);
    for (std::string_view c : phrases[k].characters) out.text += c;
    at += length;
  }
  return true;
}

bool BuildEventText(std::span<const EventLine> lines, std::span<const TextPlace> places,
                    std::string& out, std::string& error) {
  Cp932Writer writer;
  if (!writer.Ready()) {
    error = "no UTF-8 to CP932 conversion on this system";
    return false;
  }
  out.clear();
  int entry = 0;
  for (const EventLine& line : lines) {
    // The numbers in the table must match the running count. A choice at entry 5 also makes entry
    // 6, so the next line must say 7.
    if (line.entry != entry) {
      error = "the line meant for entry " + std::to_string(line.entry) + " would be entry " +
              std::to_string(entry);
      return false;
    }
    // A choice line's question is shown as the choice and as its own page.
    const bool choice = std::string_view(line.text).find(kChoiceMark) != std::string_view::npos;
    std::vector<WindowShape> shapes;
    for (const TextPlace& p : places)
      if (p.entry == entry || (choice && p.entry == entry + 1)) shapes.push_back(ShapeOf(p.window));
    // Without a shape the widest line would be 0, and a phrase after a gap could never be placed.
    if (shapes.empty()) shapes.push_back(ShapeOf(TextWindow::Bubble19));  // shown nowhere yet
    int made = AppendLine(writer, line, shapes, out, error);
    if (made == 0) {
      error = "entry " + std::to_string(line.entry) + ": " + error;
      return false;
    }
    entry += made;
  }
  return true;
}

bool WriteEventText(const std::string& mydat) {
  std::string bytes, error;
  if (!BuildEventText(EventLines(), TextPlaces(), bytes, error)) {
    std::fprintf(stderr, "mkdata: event text: %s\n", error.c_str());
    return false;
  }
  return WriteDataFile(mydat + "/event/event01.pkd", bytes);
}
