// The event text table: every text the message windows show, numbered in
// file order, and its loader.
#pragma once

#include <cstdint>

constexpr int MESSAGE_ENTRIES = 1000;
constexpr int MESSAGE_OPTIONS = 4;
// The reader's line buffer: a line holds at most 499 bytes.
constexpr int EVENT_LINE_BYTES = 500;
// Every byte of a line is stored at most twice (a choice's question is kept
// whole and again split into pages), and a line that stores bytes makes at
// least one entry, so the pool can never run out before the table does.
constexpr int EVENT_TEXT_POOL = MESSAGE_ENTRIES * 2 * (EVENT_LINE_BYTES - 1);

// A byte string in the table's pool.
struct TextSpan {
  int32_t offset = 0;
  int32_t length = 0;
};

struct MessageEntry {
  int32_t isChoice = 0;
  TextSpan text;
  TextSpan options[MESSAGE_OPTIONS];
  int32_t next[MESSAGE_OPTIONS] = {-1, -1, -1, -1};
};

struct EventTextTable {
  MessageEntry entries[MESSAGE_ENTRIES];
  int32_t entryCount = 0;
  int32_t poolUsed = 0;
  char pool[EVENT_TEXT_POOL] = {};
};

constexpr const char* EVENT_TEXT_PATH = "mydat/event/event01.pkd";

// Reads the event text file into gs.eventText. A missing file leaves the
// table as it was (empty entries). Lines beyond the limits are cut, never
// written outside the table or the line buffer.
void LoadEventText(const char* path = EVENT_TEXT_PATH);

// Entry `index` of the table, or nullptr outside it.
const MessageEntry* EventEntry(int index);
// The bytes of a span (not NUL-terminated).
const char* SpanBytes(const TextSpan& span);
