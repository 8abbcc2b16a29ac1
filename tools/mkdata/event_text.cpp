#include "event_text.h"

#include <iconv.h>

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
constexpr size_t kLineLimit = 499;  // the reader's line buffer holds 499 bytes

// Converts UTF-8 to cp932 one character at a time, accepting only characters
// that become one double-byte character (the windows draw two bytes at once).
class Cp932Writer {
 public:
  Cp932Writer() : cd_(iconv_open("CP932", "UTF-8")) {}
  ~Cp932Writer() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Cp932Writer(const Cp932Writer&) = delete;
  Cp932Writer& operator=(const Cp932Writer&) = delete;

  bool Ready() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Appends the cp932 form of `text`; counts its characters.
  bool Append(std::string_view text, std::string& out, int& characters, std::string& error) {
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
  static size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
  }

  static bool IsDoubleByte(const char* b) {
    unsigned char lead = static_cast<unsigned char>(b[0]);
    unsigned char trail = static_cast<unsigned char>(b[1]);
    bool leadOk = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
    bool trailOk = trail >= 0x40 && trail <= 0xFC && trail != 0x7F;
    return leadOk && trailOk;
  }

  // True when `ch` converts to exactly two bytes.
  bool Convert(std::string_view ch, char* out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string in(ch);
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char* outPtr = out;
    size_t outLeft = 8;
    if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) return false;
    return inLeft == 0 && 8 - outLeft == 2;
  }

  iconv_t cd_;
};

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

// Appends one line's bytes; returns how many entries the line makes.
int AppendLine(Cp932Writer& writer, const EventLine& line, std::string& out, std::string& error) {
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
    if (k > 0) out.append("\x81\x94");  // the choice mark
    int characters = 0;
    if (!writer.Append(pieces[k], out, characters, error)) return 0;
    int room = k == 0 ? static_cast<int>(line.room) : kOptionRoom;
    if (characters > room) {
      error = "\"" + std::string(pieces[k]) + "\" has " + std::to_string(characters) +
              " characters; its window holds " + std::to_string(room);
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

bool BuildEventText(std::span<const EventLine> lines, std::string& out, std::string& error) {
  Cp932Writer writer;
  if (!writer.Ready()) {
    error = "no UTF-8 to CP932 conversion on this system";
    return false;
  }
  out.clear();
  int entry = 0;
  for (const EventLine& line : lines) {
    if (line.entry != entry) {
      error = "the line meant for entry " + std::to_string(line.entry) + " would be entry " +
              std::to_string(entry);
      return false;
    }
    int made = AppendLine(writer, line, out, error);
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
  if (!BuildEventText(EventLines(), bytes, error)) {
    std::fprintf(stderr, "mkdata: event text: %s\n", error.c_str());
    return false;
  }
  return WriteDataFile(mydat + "/event/event01.pkd", bytes);
}
