// The message window: the bottom text window or a speech bubble over its
// speaker, revealing one entry of the event text table and handling choices.
#pragma once

#include <cstdint>

struct MessageEntry;

constexpr int MESSAGE_WINDOWS = 1000;
constexpr int MESSAGE_FONTS = 8;

// Font slots of window 0.
enum MessageFont : int {
  FONT_WINDOW = 0,
  FONT_BUBBLE_SMALL = 1,
  FONT_BUBBLE_BIG = 2,
  FONT_BUBBLE_HUGE = 3,
  FONT_UNUSED_40 = 4,
  FONT_GOTHIC_23 = 5,
  FONT_GOTHIC_20 = 6,
};

// Bubble text sizes.
constexpr int TEXT_SIZE_HUKIDASI_SMALL = 19;
constexpr int TEXT_SIZE_HUKIDASI_BIG = 26;
constexpr int TEXT_SIZE_HUKIDASI_HUGE = 38;

// The picture handle of the page prompt.
int PagePromptHandle();

class CMessage {
 public:
  int32_t lastEntry = -1;
  int32_t cursor = -1;
  int32_t lastOption = -1;
  int32_t revealed = 0;
  int32_t fonts[MESSAGE_FONTS] = {-1, -1, -1, -1, -1, -1, -1, -1};
  int32_t currentEntry = -1;
  int32_t voice = -1;
  int32_t textSize = -1;
  int32_t textColour = -1;
  int32_t reserved = -1;
  int32_t linkedEffect = -1;
  int32_t windowSlot = -1;

  // Close.
  void FirstDoMess();
  // Start-up: fonts, then the event text table.
  void FirstDoMassageIn();
  // Per-frame update and draw (nothing while closed but the counters).
  void MessageMove();
  void MessageDraw();
  // Opens a message on window 0; always 0.
  int MessageInHere(int bubbleStyle, int placement, int entry, int voiceIndex, int size, int colour,
                    int speaker, float x, float y);
  void creatMassageWindow(int bubbleStyle, int placement, int entry, int voiceIndex, int size,
                          int colour, int speaker, float x, float y);
  void MessageIn(int entry, int voiceIndex, int size, int colour);

  // True while the page prompt is lit: a plain text fully shown and waiting
  // for the page to be turned (it blinks).
  bool ShowsPagePrompt() const;

  // This window's slot in the game state.
  int Slot() const;

 private:
  void MoveChoice();
  void MoveCursor();
  void TurnPage();
  void DrawBottomWindow(const MessageEntry& e);
};
