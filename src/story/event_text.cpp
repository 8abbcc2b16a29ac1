#include "story/event_text.h"

#include <cstdio>

#include "frame/data_folders.h"
#include "frame/game_state.h"
#include "frame/regular_file.h"

namespace {

constexpr char QUESTION_MARK[2] = {'\x81', '\x94'};  // "＃"
constexpr char PAGE_MARK[2] = {'\x81', '\x47'};      // "；"

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

int CharWidth(char b) { return IsLeadByte(static_cast<unsigned char>(b)) ? 2 : 1; }

struct Piece {
  int begin;
  int end;
};

// Splits bytes [begin, end) of `line` at the double-byte separator `mark`,
// stepping over whole characters; empty pieces are dropped. Returns how many
// pieces were written (at most `capacity`; the rest are counted, not kept).
int Split(const char* line, int begin, int end, const char mark[2], Piece* pieces, int capacity) {
  int count = 0;
  int start = begin;
  auto emit = [&](int stop) {
    if (stop > start) {
      if (count < capacity) pieces[count] = {start, stop};
      ++count;
    }
  };
  for (int i = begin; i < end;) {
    const bool wide = IsLeadByte(static_cast<unsigned char>(line[i])) && i + 1 < end;
    if (wide && line[i] == mark[0] && line[i + 1] == mark[1]) {
      emit(i);
      start = i + 2;
    }
    i += wide ? 2 : 1;
  }
  emit(end);
  return count;
}

// Reads one line (without its line feed) into `line`; bytes past the buffer
// are skipped, and a double-byte character cut by the limit is dropped.
// -1 at the end of the file.
int ReadLine(std::FILE* file, char (&line)[EVENT_LINE_BYTES]) {
  int length = 0;
  bool cut = false;
  int c = std::fgetc(file);
  if (c == EOF) return -1;
  for (; c != EOF && c != '\n'; c = std::fgetc(file)) {
    if (length < EVENT_LINE_BYTES - 1)
      line[length++] = static_cast<char>(c);
    else
      cut = true;
  }
  if (cut) {
    int whole = 0;
    while (whole < length && whole + CharWidth(line[whole]) <= length)
      whole += CharWidth(line[whole]);
    length = whole;
  }
  line[length] = '\0';
  return length;
}

TextSpan Store(const char* line, const Piece& p) {
  EventTextTable& t = gs.eventText;
  const int length = p.end - p.begin;
  if (length <= 0 || t.poolUsed + length > EVENT_TEXT_POOL) return {};
  TextSpan span{t.poolUsed, length};
  for (int i = 0; i < length; ++i) t.pool[t.poolUsed + i] = line[p.begin + i];
  t.poolUsed += length;
  return span;
}

bool HasMark(const char* line, int length, const char mark[2]) {
  for (int i = 0; i + 1 < length;) {
    if (!IsLeadByte(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    if (line[i] == mark[0] && line[i + 1] == mark[1]) return true;
    i += 2;
  }
  return false;
}

// Entry `n` as a fresh record, or nullptr when the table is full.
MessageEntry* NewEntry(int n) {
  if (n < 0 || n >= MESSAGE_ENTRIES) return nullptr;
  MessageEntry& e = gs.eventText.entries[n];
  e = MessageEntry{};
  return &e;
}

// One line of the file into entries n, n+1, ...; returns the next free number.
int LoadLine(const char* line, int length, int n) {
  Piece parts[1 + MESSAGE_OPTIONS];
  const int partCount = Split(line, 0, length, QUESTION_MARK, parts, 1 + MESSAGE_OPTIONS);
  Piece question = partCount > 0 ? parts[0] : Piece{0, 0};
  if (HasMark(line, length, QUESTION_MARK)) {
    MessageEntry* choice = NewEntry(n);
    if (!choice) return n;
    choice->isChoice = 1;
    choice->text = Store(line, question);
    const int options = partCount - 1 < MESSAGE_OPTIONS ? partCount - 1 : MESSAGE_OPTIONS;
    for (int k = 0; k < options; ++k) choice->options[k] = Store(line, parts[1 + k]);
    ++n;
  } else {
    question = Piece{0, length};
  }
  Piece pages[EVENT_LINE_BYTES / 2];
  const int pageCount =
      Split(line, question.begin, question.end, PAGE_MARK, pages, EVENT_LINE_BYTES / 2);
  for (int k = 0; k < pageCount; ++k) {
    MessageEntry* page = NewEntry(n);
    if (!page) return n;
    page->text = Store(line, pages[k]);
    if (k + 1 < pageCount && n + 1 < MESSAGE_ENTRIES) page->next[0] = n + 1;
    ++n;
  }
  return n;
}

}  // namespace

void LoadEventText(const char* path) {
  std::FILE* file = OpenRegularFile(DataFilePath(path).c_str(), "event text");
  if (!file) return;
  EventTextTable& t = gs.eventText;
  for (MessageEntry& e : t.entries) e = MessageEntry{};
  t.poolUsed = 0;
  int n = 0;
  char line[EVENT_LINE_BYTES];
  for (int length; n < MESSAGE_ENTRIES && (length = ReadLine(file, line)) >= 0;)
    n = LoadLine(line, length, n);
  t.entryCount = n;
  std::fclose(file);
}

const MessageEntry* EventEntry(int index) {
  if (index < 0 || index >= MESSAGE_ENTRIES) return nullptr;
  return &gs.eventText.entries[index];
}

const char* SpanBytes(const TextSpan& span) { return gs.eventText.pool + span.offset; }
