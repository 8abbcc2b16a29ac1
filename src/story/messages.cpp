/*
 * Forwards message calls to the CMessage array in the game state. Loading, opening and the current
 * entry use window 0, while drawing and moving run up to messageWindowLast. That index starts at
 * -1, so both loops do nothing until the first opening sets it to 0.
 */
#include "story/messages.h"

#include "frame/game_state.h"
#include "frame/kit.h"

namespace {

int LastWindow() {
  // An index of 1000 gives 999, the array's last slot.
  return gs.messageWindowLast < MESSAGE_WINDOWS ? gs.messageWindowLast : MESSAGE_WINDOWS - 1;
}

}  // namespace

void LoadMessageSystem() { gs.messageWindows[0].FirstDoMassageIn(); }

void DrawMessageWindows() {
  for (int i = 0; i <= LastWindow(); ++i) gs.messageWindows[i].MessageDraw();
}

void MoveMessageWindows() {
  for (int i = 0; i <= LastWindow(); ++i) gs.messageWindows[i].MessageMove();
}

void LinkMessageWindowEffect(int window, int entry) {
  if (window < 0 || window >= MESSAGE_WINDOWS) return;
  // Stored unchecked: FirstDoMess tests its range and kind before it signals the picture to close.
  gs.messageWindows[window].linkedEffect = entry;
}

int OpenMessage(int bubbleStyle, int placement, int entry, int voice, int textSize, int colour,
                int speaker, float x, float y) {
  return gs.messageWindows[0].MessageInHere(bubbleStyle, placement, entry, voice, textSize, colour,
                                            speaker, x, y);
}

void CloseMessage(int window) {
  if (window < 0 || window >= MESSAGE_WINDOWS) return;
  gs.messageWindows[window].FirstDoMess();
}

int CurrentMessageEntry() { return gs.messageWindows[0].currentEntry; }

int MessageFont(int window, int which) {
  if (window < 0 || window >= MESSAGE_WINDOWS || which < 0 || which >= MESSAGE_FONTS)
    return KIT_DEFAULT_FONT;
  const int font = gs.messageWindows[window].fonts[which];
  // A slot holds -1 until its font is created, which start-up does for window 0 alone.
  return font >= 0 ? font : KIT_DEFAULT_FONT;
}

bool AnyMessageWindowOpen() {
  for (const CMessage& w : gs.messageWindows)
    if (w.currentEntry != -1) return true;
  return false;
}
