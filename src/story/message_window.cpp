// Opening, closing and the per-frame update of a message window.
#include "story/message_window.h"

#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/sound_ids.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/entity_access.h"
#include "objects/object_type.h"
#include "story/event_text.h"
#include "story/message_trace.h"

namespace {

constexpr int OPENING_WAIT = 20;
constexpr int MOVE_FRAMES_WRAP = 9999;
constexpr int MOVE_FRAMES_RESTART = 500;
constexpr int CHOICE_STEERING_ENTRY = 14;
constexpr int FIRST_REPEAT = 30;
constexpr int REPEAT_EVERY = 10;

// "MS P明朝", "MS ゴシック"
constexpr const char* FACE_MINCHO = "\x4d\x53\x20\x50\x96\xbe\x92\xa9";
constexpr const char* FACE_GOTHIC = "\x4d\x53\x20\x83\x53\x83\x56\x83\x62\x83\x4e";

bool OptionExists(const MessageEntry& e, int k) {
  return k >= 0 && k < MESSAGE_OPTIONS && e.options[k].length > 0;
}

// A direction counter that moves the cursor: just pressed, or auto-repeating.
bool Moves(int counter) {
  return counter == 1 || (counter > FIRST_REPEAT && counter % REPEAT_EVERY == 0);
}

void PlayPushSound() {
  const int pushSound = gs.seHandles[SE_TEXT_PUSH];
  if (!IsSoundPlaying(pushSound)) PlaySound(pushSound, PLAY_BACK, 1);
}

// A scene's text answers both ability buttons: the attract button, and the
// reflect button that confirms every menu, so a player who learnt Z on the
// title is not stuck at the first page.
bool ConfirmPressed() {
  return gs.actionHeld[ACTION_ATTRACT] == 1 || gs.actionHeld[ACTION_REFLECT] == 1;
}

// The press that closes a window belongs to the text: while it stays held
// the player takes it as a press already used, so play does not resume with
// a reflect field.
void KeepClosingPressFromThePlayer() {
  if (gs.actionHeld[ACTION_REFLECT] == 0) return;
  if (ObjectRecord* player = fx::ObjectOfType(gs.playerIndex, PLAYER)) player->counterLatch = 1;
}

void SpawnChoiceCursor(int slot, float x, float y) {
  SpawnEffect(EFFECT_CHOICE_CURSOR, 0, x, y, 0, -1, float(slot), -1.0f, -1.0f, -1.0f, -1);
}

}  // namespace

int CMessage::Slot() const { return int(this - gs.messageWindows); }

void CMessage::FirstDoMassageIn() {
  MessageTrace("<CMessage> FirstDoMassageIn()\n");
  fonts[FONT_WINDOW] = CreateFont(FACE_MINCHO, 25, 5, 1, 1);
  fonts[FONT_UNUSED_40] = CreateFont(FACE_MINCHO, 40, 4, 2, -1);
  fonts[FONT_BUBBLE_SMALL] = CreateFont(FACE_MINCHO, 19, 4, 2, -1);
  fonts[FONT_BUBBLE_BIG] = CreateFont(FACE_MINCHO, 26, 4, 2, -1);
  fonts[FONT_BUBBLE_HUGE] = CreateFont(FACE_MINCHO, 38, 4, 2, -1);
  fonts[FONT_GOTHIC_23] = CreateFont(FACE_GOTHIC, 23, 20, 1, 1);
  fonts[FONT_GOTHIC_20] = CreateFont(FACE_GOTHIC, 20, 15, 1, 3);
  LoadEventText();
}

int CMessage::MessageInHere(int bubbleStyle, int placement, int entry, int voiceIndex, int size,
                            int colour, int speaker, float x, float y) {
  MessageTrace("<CMessage> MessageInHere()\n");
  CMessage& first = gs.messageWindows[0];
  if (gs.messageWindowLast == -1)
    gs.messageWindowLast = 0;
  else if (first.windowSlot != -1)
    first.FirstDoMess();
  first.creatMassageWindow(bubbleStyle, placement, entry, voiceIndex, size, colour, speaker, x, y);
  return 0;
}

void CMessage::creatMassageWindow(int bubbleStyle, int placement, int entry, int voiceIndex,
                                  int size, int colour, int speaker, float x, float y) {
  MessageTrace("<CMessage> creatMassageWindow()\n");
  const int slot = Slot();
  MessageIn(entry, voiceIndex, size, colour);
  gs.activeMessageWindow = slot;
  if (bubbleStyle == -1) {
    SpawnEffect(EFFECT_WINDOW_FRAME, 1, x, y, 0, -1, float(slot), -1.0f, -1.0f, -1.0f, -1);
    SpawnEffect(EFFECT_WINDOW_FRAME, 0, x, y, 0, -1, float(slot), -1.0f, -1.0f, -1.0f, -1);
  } else {
    SpawnEffect(EFFECT_BUBBLE, bubbleStyle, x, y, placement, -1, float(slot), -1.0f, -1.0f, -1.0f,
                speaker);
  }
}

void CMessage::MessageIn(int entry, int voiceIndex, int size, int colour) {
  MessageTrace("<CMessage> MessageIn()\n");
  voice = voiceIndex;
  textSize = size;
  textColour = colour;
  currentEntry = entry;
  windowSlot = Slot();
  reserved = -1;
  const MessageEntry* e = EventEntry(entry);
  if (e && e->isChoice == 1) {
    cursor = -1;
    SpawnChoiceCursor(windowSlot, 0.0f, 0.0f);
  }
}

void CMessage::FirstDoMess() {
  MessageTrace("<CMessage> FirstDoMess()\n");
  if (gs.activeMessageWindow == windowSlot) gs.activeMessageWindow = -1;
  // The close signal goes only to a window picture: the slot may have been
  // freed and taken by another entry since it was linked.
  if (linkedEffect >= 0 && linkedEffect < EFFECT_CAPACITY) {
    EffectEntry& picture = gs.effects[linkedEffect];
    if (picture.type == EFFECT_WINDOW_FRAME || picture.type == EFFECT_BUBBLE) picture.age = 10;
  }
  lastEntry = cursor = lastOption = currentEntry = -1;
  revealed = 0;
  voice = textSize = textColour = reserved = linkedEffect = windowSlot = -1;
}

void CMessage::MessageMove() {
  if (currentEntry == -1) {
    revealed = 0;
    gs.messageMoveFrames = 0;
    return;
  }
  MessageTrace("<CMessage> MessageMove()\n");
  if (++gs.messageMoveFrames > MOVE_FRAMES_WRAP) gs.messageMoveFrames = MOVE_FRAMES_RESTART;
  if (gs.messageMoveFrames <= OPENING_WAIT) return;
  const MessageEntry* e = EventEntry(currentEntry);
  const int length = e ? e->text.length : 0;
  if (revealed < length) {
    ++revealed;
    if (e->isChoice == 1 && cursor == 0 && !OptionExists(*e, 0)) cursor = 2;
    return;
  }
  if (e && e->isChoice == 1)
    MoveChoice();
  else if (gs.eventActive == 1)
    TurnPage();
}

// A fully shown plain text during an event waits for the reader: a confirm
// press shows its next page, or closes the window after the last one, so
// the script (which waits for the window to close) goes on. Outside events
// a sign's text stays until the player walks away.
void CMessage::TurnPage() {
  if (!ConfirmPressed()) return;
  const MessageEntry* e = EventEntry(currentEntry);
  PlayPushSound();
  const int page = e ? e->next[0] : -1;
  const MessageEntry* following = EventEntry(page);
  if (following == nullptr || following->isChoice == 1) {
    gs.messageMoveFrames = 0;
    KeepClosingPressFromThePlayer();
    FirstDoMess();
    return;
  }
  revealed = 0;
  currentEntry = page;
}

void CMessage::MoveChoice() {
  const MessageEntry& e = *EventEntry(currentEntry);
  if (!ConfirmPressed() || cursor == -1) {
    MoveCursor();
    return;
  }
  PlayPushSound();
  lastEntry = currentEntry;
  lastOption = cursor;
  const int target = cursor >= 0 && cursor < MESSAGE_OPTIONS ? e.next[cursor] : -1;
  if (EventEntry(target) == nullptr) {
    if (currentEntry == CHOICE_STEERING_ENTRY && cursor >= 0 && cursor <= 2)
      gs.eventStep += cursor + 1;
    gs.messageMoveFrames = 0;
    KeepClosingPressFromThePlayer();
    FirstDoMess();
    return;
  }
  revealed = 0;
  currentEntry = target;
  if (EventEntry(target)->isChoice == 1) {
    cursor = -1;
    SpawnChoiceCursor(windowSlot, -100.0f, -100.0f);
  }
}

void CMessage::MoveCursor() {
  const MessageEntry& e = *EventEntry(currentEntry);
  const int up = gs.actionHeld[ACTION_UP], down = gs.actionHeld[ACTION_DOWN];
  const int left = gs.actionHeld[ACTION_LEFT], right = gs.actionHeld[ACTION_RIGHT];
  if (up != 1 && down != 1 && left != 1 && right != 1) return;
  if (Moves(up)) {
    if (cursor >= 2 && OptionExists(e, cursor - 2)) cursor -= 2;
  } else if (Moves(down)) {
    if ((cursor == 0 || cursor == 1) && OptionExists(e, cursor + 2)) cursor += 2;
  } else if (Moves(right)) {
    if ((cursor == 0 || cursor == 2) && OptionExists(e, cursor + 1)) cursor += 1;
  } else if (Moves(left)) {
    if ((cursor == 1 || cursor == 3) && OptionExists(e, cursor - 1)) cursor -= 1;
  }
  if (cursor == -1) cursor = 0;
}
