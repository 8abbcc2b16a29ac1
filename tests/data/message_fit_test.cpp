// Every text the game shows, drawn off screen through the real message
// window with the default data: each text pixel (and the page prompt) lies
// on the body of its window or bubble, with a margin, and off the bubble's
// tail. One table over every (entry, window) the signs and scripts show.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/generated_data.h"
#include "event_text.h"
#include "field/scene.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "loop/game_start.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "pictures_sheets.h"
#include "sdl/sdl_test_support.h"
#include "story/event_text.h"
#include "story/message_window.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t BACKDROP = 0xFF00FF;
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr int MARGIN = 2;  // pixels of body around every text pixel
constexpr int SCREEN_W = 1024, SCREEN_H = 768;
// The bottom window's frame picture: 736 x 192 centred on (512, 554).
constexpr int FRAME_LEFT = 512 - 368, FRAME_TOP = 554 - 96, FRAME_W = 736, FRAME_H = 192;
constexpr float CAMERA_X = 6000.0f, CAMERA_Y = 6000.0f;
constexpr int SPEAKER = 1;  // an object slot standing in for the speaker

using Pixels = std::vector<uint32_t>;

struct Showing {
  int entry;
  TextWindow window;
  int style;      // -1 bottom window, 0 round bubble, 2 shout
  int placement;  // 3 or 5 above the speaker, 1 or 7 below
  float walk;     // how far the speaker walked off after the bubble opened
};

std::string Describe(const Showing& s) {
  return std::string(NameOf(s.window)) + ", entry " + std::to_string(s.entry) + ", style " +
         std::to_string(s.style) + ", placement " + std::to_string(s.placement) + ", walk " +
         std::to_string(int(s.walk));
}

int SizeOf(TextWindow w) {
  switch (w) {
    case TextWindow::Bubble19: return TEXT_SIZE_HUKIDASI_SMALL;
    case TextWindow::Bubble26: return TEXT_SIZE_HUKIDASI_BIG;
    case TextWindow::Bubble38: return TEXT_SIZE_HUKIDASI_HUGE;
    default: return -1;
  }
}

class MessageFit : public ::testing::Test {
 protected:
  std::unique_ptr<SdlKit> kit;
  char oldDir[4096] = {};

  void SetUp() override {
    // The default text and the window, cursor, bubble and tail pictures.
    const std::string mydat = GeneratedMydat();
    ASSERT_FALSE(mydat.empty());
    for (int i = 0; i < kPictureFileCount; ++i) {
      for (int slot : {4, 5, 6, 7}) {
        if (std::string(SheetRow(slot).path).ends_with(kPictureFiles[i].path)) {
          ASSERT_TRUE(WriteSheet(mydat, kPictureFiles[i]));
        }
      }
    }
    ASSERT_NE(getcwd(oldDir, sizeof oldDir), nullptr);
    ASSERT_EQ(chdir(fs::path(mydat).parent_path().c_str()), 0);
    UseDummyDrivers();
    kit = StartOffscreenKit();
    ASSERT_TRUE(kit);
    KitUseBackend(kit.get());
    InitGameStateBlock();
    gs.messageWindows[0].FirstDoMassageIn();
    for (int slot : {4, 5, 6, 7}) {
      const SheetSpec& s = SheetRow(slot);
      LoadImageSheet(s.path, s.cells, s.columns, s.rows, s.cellW, s.cellH, gs.imageSheets[slot]);
    }
    gs.cameraX = CAMERA_X;
    gs.cameraY = CAMERA_Y;
  }
  void TearDown() override {
    KitUseBackend(nullptr);
    kit.reset();
    if (oldDir[0] && chdir(oldDir) != 0) ADD_FAILURE() << "cannot return to " << oldDir;
  }

  static const SheetSpec& SheetRow(int slot) {
    for (int i = 0; i < SHEET_TABLE_SIZE; ++i)
      if (SHEET_TABLE[i].slot == slot) return SHEET_TABLE[i];
    return SHEET_TABLE[0];
  }

  Pixels Screen() {
    SDL_Surface* s = kit->Canvas().ReadBack();
    Pixels out(SCREEN_W * SCREEN_H, 0);
    if (!s) return out;
    for (int y = 0; y < SCREEN_H && y < s->h; ++y)
      for (int x = 0; x < SCREEN_W && x < s->w; ++x)
        out[y * SCREEN_W + x] = static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & WHITE;
    SDL_FreeSurface(s);
    return out;
  }

  // Draws one picture entry alone over the backdrop.
  Pixels PictureAlone(int slot) {
    kit->ClearScreen();
    DrawRect(0, 0, SCREEN_W, SCREEN_H, BACKDROP, 1);
    if (slot >= 0) DrawEffectSprite(slot);
    return Screen();
  }

  int FindEffect(int type) const {
    for (int i = 0; i <= gs.effectHighIndex && i < EFFECT_CAPACITY; ++i)
      if (gs.effects[i].type == type) return i;
    return -1;
  }

  // Opens the showing as the scripts and signs do, lets the pictures place
  // themselves, and returns "" when every text pixel sits on the body and
  // off the tail, or what went wrong.
  std::string Check(const Showing& s) {
    CMessage& w = gs.messageWindows[0];
    ClearEffectPool();
    gs.objects[SPEAKER].type = -1;
    if (w.windowSlot != -1) w.FirstDoMess();
    const bool above = s.placement == 3 || s.placement == 5;
    if (s.style == -1) {
      w.MessageInHere(-1, 4, s.entry, 0, -1, -1, -1, 0.0f, 0.0f);
    } else {
      ObjectRecord& speaker = gs.objects[SPEAKER];
      speaker.type = 1;
      speaker.x = CAMERA_X;
      speaker.y = CAMERA_Y + (above ? 150.0f : -150.0f);
      w.MessageInHere(s.style, s.placement, s.entry, 0, SizeOf(s.window), 0, SPEAKER, speaker.x,
                      speaker.y);
    }
    UpdateEffects();
    UpdateEffects();
    if (s.walk != 0.0f) {
      gs.objects[SPEAKER].x += s.walk;  // the bubble trails 90 px behind the tail
      UpdateEffects();
    }
    const int picture = s.style == -1 ? -1 : FindEffect(EFFECT_BUBBLE);
    int frame = -1;
    for (int i = 0; s.style == -1 && i <= gs.effectHighIndex; ++i)
      if (gs.effects[i].type == EFFECT_WINDOW_FRAME && gs.effects[i].variant == 0) frame = i;
    if (s.style == -1 && frame < 0) return "no window frame";
    if (s.style != -1 && picture < 0) return "no bubble";
    const Pixels body = PictureAlone(s.style == -1 ? frame : picture);
    const Pixels tail = PictureAlone(s.style == -1 ? -1 : FindEffect(EFFECT_BUBBLE_TAIL));

    // The text fully shown and waiting for the page to turn, so that the
    // page prompt is lit too.
    const MessageEntry* e = EventEntry(s.entry);
    if (!e) return "no entry";
    w.revealed = e->text.length;
    w.textColour = int(WHITE);
    gs.eventActive = 1;
    gs.messageDrawFrames = 31;
    kit->ClearScreen();
    w.MessageDraw();
    const bool promptLit = w.ShowsPagePrompt();
    gs.eventActive = 0;
    if (e->isChoice != 1 && !promptLit) return "the page prompt is not lit";
    const Pixels text = Screen();

    auto onBody = [&](int x, int y) {
      if (x < 0 || y < 0 || x >= SCREEN_W || y >= SCREEN_H) return false;
      const uint32_t p = body[y * SCREEN_W + x];
      if (s.style == -1)  // inside the frame's opening
        return p == BACKDROP && x >= FRAME_LEFT && x < FRAME_LEFT + FRAME_W && y >= FRAME_TOP &&
               y < FRAME_TOP + FRAME_H;
      return ((p >> 16) & 255) >= 0xE0 && ((p >> 8) & 255) >= 0xE0 && (p & 255) >= 0xD0;
    };
    int bad = 0, lit = 0;
    std::string first;
    for (int y = 0; y < SCREEN_H; ++y)
      for (int x = 0; x < SCREEN_W; ++x) {
        if (text[y * SCREEN_W + x] == 0) continue;
        ++lit;
        bool ok = tail[y * SCREEN_W + x] == BACKDROP || s.style == -1;
        for (int dy = -MARGIN; ok && dy <= MARGIN; ++dy)
          for (int dx = -MARGIN; ok && dx <= MARGIN; ++dx) ok = onBody(x + dx, y + dy);
        if (!ok && bad++ == 0) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    if (lit == 0) return "nothing drawn";
    if (bad > 0)
      return std::to_string(bad) + " text pixels off the body or on the tail, first at " + first;
    return "";
  }

  // Every way the default data shows each of its texts.
  static std::vector<Showing> Showings() {
    std::set<std::pair<int, TextWindow>> seen;
    std::vector<Showing> out;
    for (const TextPlace& p : TextPlaces()) {
      if (!seen.insert({p.entry, p.window}).second) continue;
      if (SizeOf(p.window) == -1) {
        out.push_back({p.entry, p.window, -1, 4, 0.0f});
        continue;
      }
      for (int style : {0, 2}) {
        out.push_back({p.entry, p.window, style, 3, -200.0f});
        out.push_back({p.entry, p.window, style, 7, 200.0f});
      }
    }
    return out;
  }
};

TEST_F(MessageFit, EveryShownTextStaysOnItsWindowOrBubbleAndOffTheTail) {
  const std::vector<Showing> showings = Showings();
  ASSERT_GT(showings.size(), 100u);
  for (const Showing& s : showings) EXPECT_EQ(Check(s), "") << Describe(s);
}

// The check itself catches a text that runs out of its window: an entry of
// five bubble lines, and one of five bottom-window lines.
TEST_F(MessageFit, AnOverLongTextFailsTheCheck) {
  std::string longLine;
  for (int i = 0; i < 5 * 29; ++i) longLine += "\x82\xa0";  // "あ"
  const std::string path = (fs::current_path() / "over_long_event_text.pkd").string();
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  const std::string file = longLine + "\n";
  std::fwrite(file.data(), 1, file.size(), f);
  std::fclose(f);
  LoadEventText(path.c_str());
  for (const Showing& s :
       {Showing{0, TextWindow::Bubble26, 0, 5, 0.0f}, Showing{0, TextWindow::Bubble19, 2, 3, 0.0f},
        Showing{0, TextWindow::Bottom, -1, 4, 0.0f}})
    EXPECT_NE(Check(s), "") << Describe(s);
  std::remove(path.c_str());
}

}  // namespace
