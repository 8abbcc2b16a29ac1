#include "story/message_window.h"
#include "loop/game_start.h"
#include "objects/effect_kinds.h"
#include "scratch_dir.h"

#include "objects/effect_pool.h"
#include "objects/object_pool.h"
#include "objects/object_type.h"
#include "story/bubble_side.h"
#include "story/messages.h"
#include "story_fixture.h"

namespace {

class MessageWindowTest : public StoryTest {
 protected:
  CMessage& w = gs.messageWindows[0];

  // A play frame's share of the windows: draw, then update.
  void Frame() {
    DrawMessageWindows();
    MoveMessageWindows();
    UpdateEffects();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  int DrawnPieces() const {
    int n = 0;
    for (const DrawCall& d : kit.draws) n += d.kind == DrawCall::TEXT;
    return n;
  }
};

TEST_F(MessageWindowTest, RevealWaitsTwentyFramesThenTwoBytesEverySecondFrame) {
  std::string ten;
  for (int i = 0; i < 10; ++i) ten += A;
  LoadText(ten + "\n");
  OpenMessage(-1, 4, 0, 0, -1, -1, -1, 0, 0);
  Frames(20);
  EXPECT_EQ(w.revealed, 0);
  Frame();  // the 21st update
  EXPECT_EQ(w.revealed, 1);
  kit.draws.clear();
  DrawMessageWindows();
  EXPECT_EQ(DrawnPieces(), 1);
  MoveMessageWindows();
  Frames(17);
  EXPECT_EQ(w.revealed, 19);  // the tenth character starts 18 updates after the first
  Frame();
  EXPECT_EQ(w.revealed, 20);
  Frames(5);
  EXPECT_EQ(w.revealed, 20);
  EXPECT_EQ(CurrentMessageEntry(), 0);  // a plain page waits for the script
}

// During an event the confirm key turns a fully shown page and closes the
// window after the last; a half-shown page and a sign outside events wait.
TEST_F(MessageWindowTest, ConfirmTurnsPagesAndClosesOnlyDuringEvents) {
  LoadText(A + P + A + A + "\n");  // entry 0 -> entry 1
  gs.eventActive = 1;
  OpenMessage(-1, 4, 0, 0, -1, -1, -1, 0, 0);
  Frames(21);
  EXPECT_EQ(w.revealed, 1);
  Hold({ACTION_ATTRACT});
  Frame();
  EXPECT_EQ(w.currentEntry, 0) << "not yet fully shown";
  Hold({});
  Frames(2);
  Hold({ACTION_ATTRACT});
  Frame();
  EXPECT_EQ(w.currentEntry, 1);
  EXPECT_EQ(w.revealed, 0);
  for (int f = 0; f < 6; ++f) {  // held on: the key turns one page per press
    Hold({ACTION_ATTRACT});
    Frame();
  }
  EXPECT_EQ(w.currentEntry, 1);
  EXPECT_EQ(w.revealed, 4);
  Hold({});
  Frame();
  Hold({ACTION_ATTRACT});
  Frame();
  EXPECT_EQ(CurrentMessageEntry(), -1);

  gs.eventActive = 0;
  Hold({});
  OpenMessage(-1, 4, 1, 0, -1, -1, -1, 0, 0);
  Frames(30);
  Hold({ACTION_ATTRACT});
  Frame();
  EXPECT_EQ(CurrentMessageEntry(), 1) << "outside events a text waits for its owner";
}

// The page prompt: lit only while a fully shown plain text waits for the
// page to turn (during events), blinking, in the cell after the last
// character; gone after the press, never on a choice nor on a sign's text.
TEST_F(MessageWindowTest, PagePromptBlinksWhileATextWaitsForThePageToTurn) {
  LoadText(A + A + A + "\n" + A + Q + A + Q + A + "\n");  // 0 plain; 1 a choice, 2 its page
  const int prompt = 4242;
  gs.imageSheets[EFFECT_CHOICE_CURSOR][4] = prompt;
  ASSERT_EQ(PagePromptHandle(), prompt);
  auto promptCall = [&]() -> const DrawCall* {
    for (const DrawCall& d : kit.draws)
      if (d.kind == DrawCall::IMAGE && d.handle == prompt) return &d;
    return nullptr;
  };
  auto framesLit = [&](int n) {
    std::string pattern;
    for (int f = 0; f < n; ++f) {
      kit.draws.clear();
      Frame();
      pattern += promptCall() ? '#' : '.';
    }
    return pattern;
  };
  gs.eventActive = 1;
  OpenMessage(-1, 4, 0, 0, -1, -1, -1, 0, 0);
  EXPECT_EQ(framesLit(26), std::string(26, '.')) << "not while the text is revealed";
  const std::string waiting = framesLit(64);
  EXPECT_NE(waiting.find(std::string(16, '#')), std::string::npos) << waiting;
  EXPECT_NE(waiting.find(std::string(16, '.')), std::string::npos) << waiting;
  while (!promptCall()) framesLit(1);
  float lastPieceX = 0;
  for (const DrawCall& d : kit.draws)
    if (d.kind == DrawCall::TEXT) lastPieceX = d.x;
  EXPECT_GT(promptCall()->x, lastPieceX + 12) << "after the last character";
  Hold({ACTION_ATTRACT});
  framesLit(1);  // drawn before the press is read
  Hold({});
  EXPECT_EQ(framesLit(40), std::string(40, '.')) << "gone after the press";
  EXPECT_EQ(CurrentMessageEntry(), -1);

  OpenMessage(-1, 4, 1, 0, -1, -1, -1, 0, 0);
  EXPECT_EQ(framesLit(90), std::string(90, '.')) << "never on a choice";
  gs.eventActive = 0;
  OpenMessage(0, 5, 0, 0, 26, 0, -1, 100.0f, 100.0f);
  EXPECT_EQ(framesLit(90), std::string(90, '.')) << "a sign's text turns no page";
  gs.eventActive = 1;
  OpenMessage(0, 5, 0, 0, 26, 0, -1, 100.0f, 100.0f);
  EXPECT_NE(framesLit(90).find('#'), std::string::npos) << "bubbles show it too";
}

// The bottom window's texts lie inside its picture (736 x 192, centred
// where the window entry stands), and each option starts right of the
// choice cursor that marks it.
TEST_F(MessageWindowTest, BottomWindowTextStaysInsideItsPicture) {
  std::string line;
  for (int i = 0; i < 58; ++i) line += A;  // two full lines of 29 characters
  LoadText(line + Q + A + A + Q + A + Q + A + Q + A + "\n");
  gs.cameraX = 1000.0f;
  gs.cameraY = 2000.0f;
  OpenMessage(-1, 4, 0, 0, -1, -1, -1, 0, 0);
  Frames(20 + 2 * 58 + 2);
  w.cursor = 3;
  Frame();
  int frameEntry = -1, cursorEntry = -1;
  for (int i = 0; i <= gs.effectHighIndex; ++i) {
    if (gs.effects[i].type == EFFECT_WINDOW_FRAME && gs.effects[i].variant == 0) frameEntry = i;
    if (gs.effects[i].type == EFFECT_CHOICE_CURSOR) cursorEntry = i;
  }
  ASSERT_GE(frameEntry, 0);
  ASSERT_GE(cursorEntry, 0);
  const float left = gs.effects[frameEntry].x - gs.cameraX + 512 - 368;
  const float top = gs.effects[frameEntry].y - gs.cameraY + 384 - 96;
  kit.draws.clear();
  DrawMessageWindows();
  int pieces = 0;
  for (const DrawCall& d : kit.draws) {
    if (d.kind != DrawCall::TEXT) continue;
    ++pieces;
    EXPECT_GE(d.x, left + 16) << d.x << "," << d.y;
    EXPECT_GE(d.y, top + 16) << d.x << "," << d.y;
    EXPECT_LE(d.x + 25, left + 736 - 16) << d.x << "," << d.y;
    EXPECT_LE(d.y + 25, top + 192 - 16) << d.x << "," << d.y;
  }
  EXPECT_EQ(pieces, 58 + 5);
  // Option 3 is drawn last; the cursor stands just left of its first piece.
  const DrawCall& option3 = kit.draws.back();
  const float cursorX = gs.effects[cursorEntry].x - gs.cameraX + 512;
  const float cursorY = gs.effects[cursorEntry].y - gs.cameraY + 384;
  EXPECT_GT(option3.x, cursorX + 9);
  EXPECT_LT(option3.x, cursorX + 40);
  EXPECT_NEAR(option3.y + 12, cursorY, 6);
}

struct CursorCase {
  const char* name;
  std::string options;  // which of the four options exist, '1' = present
  int start;
  std::initializer_list<int> press;
  int expected;
};

TEST_F(MessageWindowTest, CursorMovesOnTheTwoByTwoGrid) {
  const CursorCase cases[] = {
      {"first press selects option 0", "1111", -1, {ACTION_DOWN}, 0},
      {"down from 0", "1111", 0, {ACTION_DOWN}, 2},
      {"down from 1 needs option 3", "1110", 1, {ACTION_DOWN}, 1},
      {"down from 1 to 3", "1111", 1, {ACTION_DOWN}, 3},
      {"right on 1 stays", "1111", 1, {ACTION_RIGHT}, 1},
      {"right from 2", "1111", 2, {ACTION_RIGHT}, 3},
      {"left from 3", "1111", 3, {ACTION_LEFT}, 2},
      {"up from 3", "1111", 3, {ACTION_UP}, 1},
      {"up needs the option above", "0111", 2, {ACTION_UP}, 2},
  };
  for (const CursorCase& c : cases) {
    SCOPED_TRACE(c.name);
    InitGameStateBlock();
    LoadText("q" + Q + "a" + Q + "b" + Q + "c" + Q + "d\n");
    for (int k = 0; k < 4; ++k)
      if (c.options[k] == '0') gs.eventText.entries[0].options[k] = TextSpan{};
    OpenMessage(-1, 4, 0, 0, -1, -1, -1, 0, 0);
    Frames(30);
    w.cursor = c.start;
    Hold(c.press);
    MoveMessageWindows();
    EXPECT_EQ(w.cursor, c.expected);
  }
}

TEST_F(MessageWindowTest, HeldDownRepeatsBeforeAFreshLeft) {
  LoadText("q" + Q + "a" + Q + "b" + Q + "c" + Q + "d\n");
  OpenMessage(-1, 4, 0, 0, -1, -1, -1, 0, 0);
  Frames(30);
  w.cursor = 1;
  gs.actionHeld[ACTION_DOWN] = 40;
  gs.actionHeld[ACTION_LEFT] = 1;
  MoveMessageWindows();
  EXPECT_EQ(w.cursor, 3);
}

TEST_F(MessageWindowTest, EmptyFirstOptionStartsTheCursorOnOptionTwo) {
  LoadText("question" + Q + Q + "b" + Q + "c\n");
  // Options are split with empty pieces dropped, so build the entry directly:
  // option 0 empty, options 1 and 2 present.
  MessageEntry& e = gs.eventText.entries[0];
  e.options[2] = e.options[1];
  e.options[1] = e.options[0];
  e.options[0] = TextSpan{};
  OpenMessage(-1, 4, 0, 0, -1, -1, -1, 0, 0);
  w.cursor = 0;
  Frames(21);
  EXPECT_EQ(w.cursor, 2);
}

TEST_F(MessageWindowTest, ConfirmingEntryFourteenSteersTheEventStep) {
  std::string file;
  for (int i = 0; i < 14; ++i) file += "n\n";
  LoadText(file + "q" + Q + "a" + Q + "b" + Q + "c" + Q + "d\n");
  const int added[] = {1, 2, 3, 0};
  for (int option = 0; option < 4; ++option) {
    SCOPED_TRACE(option);
    gs.eventStep = 10;
    OpenMessage(-1, 4, 14, 0, -1, -1, -1, 0, 0);
    Frames(30);
    Hold({ACTION_ATTRACT});  // ignored while nothing is selected
    MoveMessageWindows();
    EXPECT_EQ(CurrentMessageEntry(), 14);
    Hold({});
    w.cursor = option;
    Hold({ACTION_ATTRACT});
    MoveMessageWindows();
    Hold({});
    EXPECT_EQ(CurrentMessageEntry(), -1);
    EXPECT_EQ(gs.eventStep, 10 + added[option]);
    EXPECT_EQ(gs.messageMoveFrames, 0);
  }
}

// The menus' confirm button (reflect) turns a scene's page and confirms its
// answer as the attract button does; a press held on turns nothing more.
TEST_F(MessageWindowTest, EitherAbilityButtonTurnsPagesAndConfirmsAnswers) {
  for (int button : {ACTION_ATTRACT, ACTION_REFLECT}) {
    SCOPED_TRACE(button);
    InitGameStateBlock();
    LoadText(A + P + A + "\nq" + Q + "a" + Q + "b\n");  // 0 -> 1; 2 a choice
    gs.eventActive = 1;
    OpenMessage(-1, 4, 0, 0, -1, -1, -1, 0, 0);
    Frames(30);
    Hold({button});
    Frame();
    EXPECT_EQ(CurrentMessageEntry(), 1);
    for (int f = 0; f < 6; ++f) {  // held on
      Hold({button});
      Frame();
    }
    EXPECT_EQ(CurrentMessageEntry(), 1);
    Hold({});
    Frame();
    Hold({button});
    Frame();
    EXPECT_EQ(CurrentMessageEntry(), -1);

    Hold({});
    OpenMessage(-1, 4, 2, 0, -1, -1, -1, 0, 0);
    Frames(30);
    w.cursor = 1;
    Frame();
    EXPECT_EQ(CurrentMessageEntry(), 2) << "the answer waits for a press";
    Hold({button});
    Frame();
    Hold({});
    EXPECT_EQ(CurrentMessageEntry(), -1) << "answer confirmed";
  }
}

TEST_F(MessageWindowTest, ConfirmFollowsNextAndAChoiceReachedThatWayShowsNoSelection) {
  LoadText("q" + Q + "a" + Q + "b\nr" + Q + "c\n");
  gs.eventText.entries[0].next[1] = 2;  // option 1 leads to the second choice
  OpenMessage(-1, 4, 0, 0, -1, -1, -1, 0, 0);
  Frames(30);
  w.cursor = 1;
  Hold({ACTION_ATTRACT});
  MoveMessageWindows();
  EXPECT_EQ(w.currentEntry, 2);
  EXPECT_EQ(w.cursor, -1);
  EXPECT_EQ(w.revealed, 0);
  EXPECT_EQ(w.lastEntry, 0);
  EXPECT_EQ(w.lastOption, 1);
}

struct BubbleCase {
  const char* name;
  int style, placement;
  bool speaker;
  float x, y;  // expected bubble position
};

TEST_F(MessageWindowTest, BubblesHangBySpeakerOrByTheirPoint) {
  const BubbleCase cases[] = {
      {"above left of speaker", 0, 3, true, 1000 - 38, 2000 - 120},
      {"above right of speaker", 0, 5, true, 1000 + 38, 2000 - 120},
      {"below left of speaker", 0, 1, true, 1000 - 38, 2000 + 120},
      {"below right of speaker", 2, 7, true, 1000 + 38, 2000 + 120},
      {"no speaker, above", 0, 3, false, 500, 600 - 65},
      {"no speaker, below", 0, 7, false, 500, 600 + 65},
      {"style 1 keeps its point", 1, 3, false, 500, 600},
  };
  for (const BubbleCase& c : cases) {
    SCOPED_TRACE(c.name);
    InitGameStateBlock();
    LoadText("hello\n");
    int speaker = -1;
    if (c.speaker) {
      SpawnObject(16, 0, 1000, 2000, 0, -1, -1, -1, -1, -1, -1, -1, 0);
      speaker = 0;
    }
    OpenMessage(c.style, c.placement, 0, 0, 19, 0, speaker, 500, 600);
    const int bubble = w.linkedEffect;
    ASSERT_GE(bubble, 0);
    Frames(3);
    EXPECT_EQ(gs.effects[bubble].type, EFFECT_BUBBLE);
    EXPECT_FLOAT_EQ(gs.effects[bubble].x, c.x);
    EXPECT_FLOAT_EQ(gs.effects[bubble].y, c.y);
  }
}

TEST_F(MessageWindowTest, BubbleTrailsAWalkingSpeakerWithinNinetyPixels) {
  LoadText("hello\n");
  SpawnObject(16, 0, 1000, 2000, 0, -1, -1, -1, -1, -1, -1, -1, 0);
  OpenMessage(0, 5, 0, 0, 19, 0, 0, 0, 0);
  const int bubble = w.linkedEffect;
  Frames(2);
  gs.objects[0].x += 300;
  Frames(1);
  EXPECT_FLOAT_EQ(gs.effects[bubble].x, 1300 - 90);
  CloseMessage(0);
  Frames(1);
  for (int i = 0; i <= gs.effectHighIndex; ++i) EXPECT_LT(gs.effects[i].type, 0);
}

// A bubble never hangs over Ruka: where its own place would cover her it
// goes below what it speaks for, or sideways within its tail's reach.
// Signs hang theirs from 30 px above the board's middle (the reading of a
// sign), speakers 120 px above themselves.
TEST_F(MessageWindowTest, BubblesMoveOffThePlayer) {
  struct Case {
    const char* name;
    bool speaker;
    float playerX, playerY;
    float x, y;  // expected bubble centre
    bool above;
  };
  // The sign or the speaker stands at (1000, 1000).
  const Case cases[] = {
      {"sign, Ruka below it", false, 1000, 1250, 1000, 1000 - 95, true},
      {"sign, Ruka far above it", false, 1000, 700, 1000, 1000 - 95, true},
      {"sign, Ruka above it", false, 1000, 850, 1000, 1000 + 125, false},
      {"sign, Ruka just above it", false, 1000, 900, 1000, 1000 + 125, false},
      {"sign, Ruka level on its left", false, 880, 1000, 1000 + 90, 1000 - 95, true},
      {"sign, Ruka level on its right", false, 1120, 1000, 1000 - 90, 1000 - 95, true},
      {"sign, Ruka level far off", false, 1300, 1000, 1000, 1000 - 95, true},
      {"Hiyo, Ruka north of her", true, 1020, 850, 1000 - 38, 1000 + 120, false},
      {"Hiyo, Ruka south of her", true, 1020, 1150, 1000 - 38, 1000 - 120, true},
      {"Hiyo, Ruka beside her", true, 940, 1000, 1000 - 38, 1000 - 120, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InitGameStateBlock();
    LoadText("hello\n");
    SpawnObject(PLAYER, 0, c.playerX, c.playerY, 0, -1, -1, -1, -1, -1, -1, -1, 0);
    gs.playerIndex = 0;
    if (c.speaker) {
      SpawnObject(COMPANION, 0, 1000, 1000, 0, -1, -1, -1, -1, -1, -1, -1, 0);
      OpenMessage(0, 3, 0, 0, 19, 0, 1, 0, 0);
    } else {
      OpenMessage(0, 5, 0, 0, 26, 0, -1, 1000, 1000 - 30);
    }
    const int bubble = w.linkedEffect;
    Frames(3);
    const EffectEntry& b = gs.effects[bubble];
    EXPECT_FLOAT_EQ(b.x, c.x);
    EXPECT_FLOAT_EQ(b.y, c.y);
    EXPECT_FLOAT_EQ(BubbleCover(b.x, b.y, c.playerX, c.playerY), 0.0f);
    int tail = -1;
    for (int i = 0; i <= gs.effectHighIndex; ++i)
      if (gs.effects[i].type == EFFECT_BUBBLE_TAIL) tail = i;
    ASSERT_GE(tail, 0);
    const EffectEntry& t = gs.effects[tail];
    EXPECT_FLOAT_EQ(t.y, c.y + (c.above ? 65 : -65)) << "the tail joins the bubble";
    EXPECT_NEAR(t.rotation, c.above ? 3.14159f : 0.0f, 1e-4) << "and points at its anchor";
  }
}

TEST_F(MessageWindowTest, VoiceBlipsEveryFourthFrameButNotAfterAComma) {
  LoadText(A + A + A + "\x81\x41" + A + A + A + A + "\n");
  const std::string wav = ProcessScratchDir() + "story_voice.wav";
  std::FILE* out = std::fopen(wav.c_str(), "wb");
  std::fwrite("RIFF\x04\x00\x00\x00WAVE", 1, 12, out);
  std::fclose(out);
  gs.seHandles[33] = LoadSound(wav.c_str(), 3);
  std::remove(wav.c_str());
  const int voice = gs.seHandles[33];
  OpenMessage(0, 1, 0, 33, 19, 0, -1, 500, 600);
  int blips = 0, quietBlips = 0;
  for (int f = 0; f < 40; ++f) {
    kit.sounds.clear();
    Frame();
    const bool afterComma = w.revealed >= 7 && w.revealed <= 8;
    for (const SoundCall& s : kit.sounds)
      if (s.kind == SoundCall::PLAY && s.handle == voice) {
        ++blips;
        quietBlips += afterComma;
        EXPECT_EQ(gs.messageDrawFrames % 4, 0);
      }
  }
  EXPECT_GT(blips, 0);
  EXPECT_EQ(quietBlips, 0);
}

TEST_F(MessageWindowTest, ClosingSignalsOnlyAWindowPicture) {
  LoadText("hello\n");
  OpenMessage(-1, 4, 0, 0, -1, -1, -1, 0, 0);
  const int frame = w.linkedEffect;
  Frames(1);
  CloseMessage(0);
  Frames(1);
  EXPECT_LT(gs.effects[frame].type, 0);
  // A stale link into a slot now held by another kind leaves that entry alone.
  SpawnEffect(16, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1);
  w.linkedEffect = frame;
  gs.effects[frame].age = 3;
  w.FirstDoMess();
  EXPECT_EQ(gs.effects[frame].age, 3);
}

}  // namespace
