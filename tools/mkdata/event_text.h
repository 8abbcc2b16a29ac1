// The event text file of the data set: the story's lines in cp932, one
// numbered entry per line (a choice line makes two entries: the choice and
// its question page).
#pragma once

#include <span>
#include <string>

// How many characters fit the smallest window an entry is shown in.
enum class TextRoom {
  Big = 16,       // a speech bubble at text size 38: two lines of 8
  Sign = 33,      // a bubble at size 26 (every sign): three lines of 11
  Bubble = 56,    // a bubble at size 19: four lines of 14
  Question = 58,  // the bottom window above a choice's options: two lines of 29
  Window = 87,    // the bottom window: three lines of 29
};

struct EventLine {
  int entry;      // number of the (first) entry this line makes
  TextRoom room;  // limit for the text; a choice's options have 13 each
  const char* text;  // UTF-8; a choice is "question＃option＃option..."
};

std::span<const EventLine> EventLines();

// The file's bytes (cp932, LF line ends), or false with a one-line reason
// when a line breaks a rule of the file or does not fit its window.
bool BuildEventText(std::span<const EventLine> lines, std::string& out, std::string& error);
