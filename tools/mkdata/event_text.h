// The event text file of the data set: the story's lines in cp932, one
// numbered entry per line (a choice line makes two entries: the choice and
// its question page), laid out for every window that shows them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The windows a text is shown in.
enum class TextWindow {
  Bottom,    // the bottom window of narration
  Question,  // the bottom window above a choice's options
  Bubble19,  // speech bubbles by text size
  Bubble26,
  Bubble38,
};

// Characters a line and lines a window holds. The game wraps a line after a
// fixed number of bytes; the lines are those that stay on the window's or
// the bubble's body (the bubble pictures are drawn for them).
struct WindowShape {
  int lineChars;
  int lines;
};
WindowShape ShapeOf(TextWindow window);
const char* NameOf(TextWindow window);

// One window an entry is shown in, and who shows it.
struct TextPlace {
  int entry;
  TextWindow window;
  const char* shownBy;
};
// Every (entry, window) pair the game shows: the signs of the stage tables
// and the lines of the event scripts.
std::vector<TextPlace> TextPlaces();

// One line of the file. The text is UTF-8 in phrases: " " between two
// phrases is a gap (a full-width space, dropped where a line starts), "|" a
// place to break without a gap. A choice is "question＃option＃option...".
struct EventLine {
  int entry;  // number of the (first) entry this line makes
  const char* text;
};
std::span<const EventLine> EventLines();

// A text laid out for a set of windows: full-width spaces placed so that in
// each window no phrase runs over a line's end, no line starts with a space
// or with a mark that may not begin a line, the lines fit, and one cell is
// left after the text for the page prompt.
struct LaidOutText {
  std::string text;                          // UTF-8
  std::vector<std::pair<int, int>> phrases;  // first character and length of each phrase
};
bool LayOutText(std::string_view source, std::span<const WindowShape> shapes, LaidOutText& out,
                std::string& error);

// Characters a line may not start with, and may not end with (UTF-8).
bool MayNotStartLine(std::string_view character);
bool MayNotEndLine(std::string_view character);

// The file's bytes (cp932, LF line ends), or false with a one-line reason
// when a line breaks a rule of the file or does not fit a window it is
// shown in.
bool BuildEventText(std::span<const EventLine> lines, std::span<const TextPlace> places,
                    std::string& out, std::string& error);
