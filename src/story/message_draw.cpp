// Drawing a message window's text: the bottom window with its options, or
// the text inside a speech bubble, and the bubble's voice blip.
#include <cstring>

#include "frame/game_state.h"
#include "frame/kit.h"
#include "objects/effect_kinds.h"
#include "story/event_text.h"
#include "story/field_text.h"
#include "story/message_trace.h"
#include "story/message_window.h"

namespace {

constexpr int DRAW_FRAMES_WRAP = 4000;
constexpr int DRAW_FRAMES_RESTART = 20;
constexpr int OPENING_WAIT = 12;
constexpr int BLIP_EVERY = 4;

// Bottom window layout. The window picture (736 x 192) hangs centred on
// screen (512, 554), its frame inside (160..864, 474..634); the text block
// fills its inside (29 characters to a line), and the options sit right of
// the choice cursor, drawn centred on (252 or 552, 549 or 577).
constexpr int TEXT_SHIFT_X = 114, TEXT_SHIFT_Y = 84;
constexpr int WINDOW_LEFT = 52 + TEXT_SHIFT_X, WINDOW_TOP = 400 + TEXT_SHIFT_Y;
constexpr int WINDOW_PITCH = 12, WINDOW_LINE = 28;
constexpr int WINDOW_LINE_BYTES = 58;
constexpr int OPTION_LEFT = 150 + TEXT_SHIFT_X, OPTION_TOP = 455 + TEXT_SHIFT_Y;
constexpr int OPTION_COLUMN = 300, OPTION_ROW = 28;
constexpr int OPTION_PITCH = 22;
constexpr int WINDOW_FONT_SIZE = 25;

struct BubbleLayout {
  int size, lineBytes, pitch, lineHeight, left, font;
};
constexpr BubbleLayout BUBBLE_LAYOUTS[] = {
    {TEXT_SIZE_HUKIDASI_SMALL, 28, 9, 24, 115 + 12, FONT_BUBBLE_SMALL},
    {TEXT_SIZE_HUKIDASI_BIG, 22, 12, 32, 115 + 18, FONT_BUBBLE_BIG},
    {TEXT_SIZE_HUKIDASI_HUGE, 16, 17, 38, 115 + 23, FONT_BUBBLE_HUGE},
};
constexpr int BUBBLE_TOP = 48 - 10;
constexpr int SHOUT_BUBBLE = 2;  // the bubble style drawn on the shout's paper (cell 1)

// The page prompt: cell 4 of the choice cursor's sheet, blinking in the
// character cell after the text while a fully shown plain text waits for the
// attract button. Only events turn pages; a sign's text just stays.
constexpr int PROMPT_CELL = 4;
constexpr int PROMPT_BLINK_FRAMES = 16;    // lit this long, then dark as long
constexpr double PROMPT_CELL_SIZE = 32.0;  // scaled to the text size

// Characters after which the voice blip falls silent: "　", "。", "、", "・".
constexpr const char* QUIET_PIECES[] = {"\x81\x40", "\x81\x42", "\x81\x41", "\x81\x45"};

const BubbleLayout* LayoutOf(int size) {
  for (const BubbleLayout& l : BUBBLE_LAYOUTS)
    if (l.size == size) return &l;
  return nullptr;
}

// The two-byte piece of `span` at byte `i` (one byte at an odd end).
struct PieceText {
  char bytes[3];
};
PieceText PieceAt(const TextSpan& span, int i) {
  PieceText p{};
  const char* text = SpanBytes(span);
  p.bytes[0] = text[i];
  if (i + 1 < span.length) p.bytes[1] = text[i + 1];
  return p;
}

int Font(int slot) { return gs.messageWindows[0].fonts[slot]; }

bool IsQuiet(const PieceText& p) {
  for (const char* q : QUIET_PIECES)
    if (std::strcmp(p.bytes, q) == 0) return true;
  return false;
}

const EffectEntry* BubbleOf(int linked) {
  if (linked < 0 || linked >= EFFECT_CAPACITY) return nullptr;
  const EffectEntry& e = gs.effects[linked];
  return e.type == EFFECT_BUBBLE ? &e : nullptr;
}

bool WaitsForPage(const MessageEntry& e, int revealed) {
  return gs.eventActive == 1 && e.isChoice != 1 && revealed >= e.text.length;
}

// (x, y): the top left of the character cell after the text.
void DrawPagePrompt(int x, int y, int textSize) {
  SetDrawBrightness(255, 255, 255);
  SetBlendMode(BLEND_NONE, 255);
  DrawImageRotated(float(x) + float(textSize) / 2.0f, float(y) + float(textSize) / 2.0f,
                   double(textSize) / PROMPT_CELL_SIZE, 0.0, PagePromptHandle(), 1, 0);
}

}  // namespace

int PagePromptHandle() { return gs.imageSheets[EFFECT_CHOICE_CURSOR][PROMPT_CELL]; }

bool CMessage::ShowsPagePrompt() const {
  if (currentEntry == -1 || gs.messageDrawFrames < OPENING_WAIT) return false;
  const MessageEntry* e = EventEntry(currentEntry);
  return e && WaitsForPage(*e, revealed) && (gs.messageDrawFrames / PROMPT_BLINK_FRAMES) % 2 == 0;
}

void CMessage::DrawBottomWindow(const MessageEntry& e) {
  const uint32_t colour = uint32_t(textColour);
  for (int i = 0; i < revealed && i < e.text.length; i += 2)
    DrawReadableText(WINDOW_LEFT + WINDOW_PITCH * (i % WINDOW_LINE_BYTES),
                     WINDOW_TOP + WINDOW_LINE * (i / WINDOW_LINE_BYTES), PieceAt(e.text, i).bytes,
                     colour, BACKDROP_WINDOW, Font(FONT_WINDOW));
  if (ShowsPagePrompt())
    DrawPagePrompt(WINDOW_LEFT + WINDOW_PITCH * (e.text.length % WINDOW_LINE_BYTES),
                   WINDOW_TOP + WINDOW_LINE * (e.text.length / WINDOW_LINE_BYTES),
                   WINDOW_FONT_SIZE);
  if (revealed < e.text.length) return;
  for (int k = 0; k < MESSAGE_OPTIONS; ++k) {
    const TextSpan& option = e.options[k];
    const int x = OPTION_LEFT + OPTION_COLUMN * (k % 2), y = OPTION_TOP + OPTION_ROW * (k / 2);
    for (int j = 0; j < option.length; j += 2)
      DrawReadableText(x + OPTION_PITCH * (j / 2), y, PieceAt(option, j).bytes, colour,
                       BACKDROP_WINDOW, Font(FONT_WINDOW));
  }
}

void CMessage::MessageDraw() {
  if (currentEntry == -1) {
    gs.messageDrawFrames = 0;
    return;
  }
  MessageTrace("<CMessage> MessageDraw()\n");
  if (++gs.messageDrawFrames > DRAW_FRAMES_WRAP) gs.messageDrawFrames = DRAW_FRAMES_RESTART;
  if (gs.messageDrawFrames < OPENING_WAIT) return;
  const MessageEntry* e = EventEntry(currentEntry);
  if (!e) return;
  const EffectEntry* bubble = BubbleOf(linkedEffect);
  if (!bubble) {
    DrawBottomWindow(*e);
    MessageTrace("<CMessage> MessageDraw() end\n");
    return;
  }
  const BubbleLayout* layout = LayoutOf(textSize);
  const bool big = textSize == TEXT_SIZE_HUKIDASI_BIG;
  if (big) MessageTrace("<CMessage> MessageDraw() TEXT_SIZE_HUKIDASI_BIG\n");
  // Screen position of piece i (the piece after the text for the prompt).
  auto at = [&](int i, int& sx, int& sy) {
    int x = int(float(layout->pitch * (i % layout->lineBytes)) + bubble->x - float(layout->left));
    int y =
        int(float(layout->lineHeight * (i / layout->lineBytes)) + bubble->y - float(BUBBLE_TOP));
    if (gs.shakeMode != -1) {
      x = int(float(x) + gs.shakeAmpX);
      y = int(float(y) + gs.shakeAmpY);
    }
    if (bubble->action == 4) {
      x = int(float(x) - bubble->vx);
      y = int(float(y) - bubble->vy);
    }
    sx = int(float(x) - gs.cameraX + 512.0f);
    sy = int(float(y) - gs.cameraY + 384.0f);
  };
  PieceText last{};
  bool drewAny = false;
  int sx = 0, sy = 0;
  for (int i = 0; layout && i < revealed && i < e->text.length; i += 2) {
    at(i, sx, sy);
    last = PieceAt(e->text, i);
    drewAny = true;
    DrawReadableText(sx, sy, last.bytes, uint32_t(textColour),
                     bubble->variant == SHOUT_BUBBLE ? BACKDROP_SHOUT : BACKDROP_PAPER,
                     Font(layout->font));
  }
  if (layout && ShowsPagePrompt()) {
    at(e->text.length, sx, sy);
    DrawPagePrompt(sx, sy, layout->size);
  }
  if (big) MessageTrace("<CMessage> MessageDraw() TEXT_SIZE_HUKIDASI_BIG end\n");
  const bool quiet = drewAny && IsQuiet(last);
  if (revealed < e->text.length && voice > 0 && voice < SE_COUNT && gs.paused == 0 &&
      gs.messageDrawFrames % BLIP_EVERY == 0 && !quiet)
    PlaySound(gs.seHandles[voice], PLAY_BACK, 1);
  MessageTrace("<CMessage> MessageDraw() end\n");
}
