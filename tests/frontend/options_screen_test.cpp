// The options screen over the title and the pause menu: keys rebound on it
// drive the actions and the legends, Esc cancels, a key another action
// holds changes places; the pause menu's bars are remembered.
#include "frontend/options_screen.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../frame/frame_fixture.h"
#include "frame/data_folders.h"
#include "frame/kit.h"
#include "frame/settings.h"
#include "frame/settings_file.h"
#include "frontend/key_legend.h"
#include "frontend/menu.h"

namespace fs = std::filesystem;

namespace {

constexpr int KEY_A = 30, KEY_P = 25;

class OptionsScreen : public FrameFixture {
 protected:
  fs::path dir = fs::path(ProcessScratchDir()) / "options";

  void SetUp() override {
    FrameFixture::SetUp();
    playerSettings = PlayerSettings{};
    fs::remove_all(dir);
    UseDataFolders({(dir / "data").string(), (dir / "save").string()});
    LoadSettingsFile();  // none: the defaults, and the game's file from now on
  }
  void TearDown() override {
    if (OptionsScreenOpen()) CloseByPause();
    ForgetDataFolders();
    playerSettings = PlayerSettings{};
    FrameFixture::TearDown();
  }

  void OpenFromTitle() {
    gs.sceneState = SCENE_TITLE;
    gs.menuCursor = TITLE_OPTIONS_ROW;
    Tap(KEY_Z);
    ASSERT_TRUE(OptionsScreenOpen());
  }
  void CloseByPause() {
    const int pause = playerSettings.keys[ACTION_PAUSE][0];
    Tap(pause);
  }
  // From the first row, down to `row` (the screen opens on the first).
  void Down(int rows) {
    for (int i = 0; i < rows; ++i) Tap(KEY_DOWN);
  }
  // Rebinds slot `slot` of the key row of `action` to `key`, the screen on
  // that row's first slot.
  void Rebind(int slot, int key) {
    if (slot == 1) Tap(KEY_RIGHT);
    Tap(playerSettings.keys[ACTION_REFLECT][0]);
    Tap(key);
  }
  std::string SettingsFileText() const {
    std::ifstream in(dir / "save" / "settings.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

}  // namespace

TEST_F(OptionsScreen, AReboundKeyDrivesItsActionTheLegendAndTheFile) {
  OpenFromTitle();
  Down(OPTIONS_FIRST_KEY_ROW + ACTION_REFLECT);
  Rebind(0, KEY_A);
  EXPECT_EQ(playerSettings.keys[ACTION_REFLECT][0], KEY_A);
  char names[32];
  ActionKeyNames(ACTION_REFLECT, names, sizeof names);
  EXPECT_STREQ(names, "A");
  EXPECT_NE(SettingsFileText().find("key.reflect = A\n"), std::string::npos);
  // Closed: back on the title's options row.
  CloseByPause();
  EXPECT_FALSE(OptionsScreenOpen());
  EXPECT_EQ(gs.menuCursor, TITLE_OPTIONS_ROW);
  // The old key does nothing now; the new one is the action.
  gs.sceneState = SCENE_NONE;
  Press(KEY_Z);
  Frames();
  EXPECT_EQ(gs.actionHeld[ACTION_REFLECT], 0);
  Release(KEY_Z);
  Press(KEY_A);
  Frames();
  EXPECT_EQ(gs.actionHeld[ACTION_REFLECT], 1);
  Release(KEY_A);
}

TEST_F(OptionsScreen, RebindingCancelsSwapsOrRefuses) {
  struct Case {
    const char* name;
    int action, slot, key;
    // Keys of the action and of `other` afterwards.
    int want[2];
    int other;
    int otherWant[2];
    bool clicked;  // SE_TEXT_PUSH, else SE_CANCEL
  } cases[] = {
      {"Esc cancels",
       ACTION_REFLECT,
       0,
       KEY_ESCAPE,
       {KEY_Z, NO_KEY},
       ACTION_PAUSE,
       {KEY_SPACE, KEY_ESCAPE},
       false},
      {"a free key",
       ACTION_PAUSE,
       1,
       KEY_P,
       {KEY_SPACE, KEY_P},
       ACTION_REFLECT,
       {KEY_Z, NO_KEY},
       true},
      {"another action's key changes places",
       ACTION_REFLECT,
       0,
       KEY_X,
       {KEY_X, NO_KEY},
       ACTION_ATTRACT,
       {KEY_Z, KEY_RETURN},
       true},
      {"a second key taken from a pair",
       ACTION_UP,
       1,
       KEY_RETURN,
       {KEY_UP, KEY_RETURN},
       ACTION_ATTRACT,
       {KEY_X, NO_KEY},
       true},
      {"never an action without a key",
       ACTION_DOWN,
       1,
       KEY_UP,
       {KEY_DOWN, NO_KEY},
       ACTION_UP,
       {KEY_UP, NO_KEY},
       false},
      {"Backspace clears a second key",
       ACTION_ATTRACT,
       1,
       KEY_BACKSPACE,
       {KEY_X, NO_KEY},
       ACTION_PAUSE,
       {KEY_SPACE, KEY_ESCAPE},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    playerSettings = PlayerSettings{};
    OpenFromTitle();
    Down(OPTIONS_FIRST_KEY_ROW + c.action);
    if (c.slot == 1) Tap(KEY_RIGHT);
    Tap(KEY_Z);
    Press(c.key);
    Frames();
    EXPECT_EQ(Plays(c.clicked ? SE_TEXT_PUSH : SE_CANCEL), 1);
    Release(c.key);
    Frames();
    EXPECT_EQ(playerSettings.keys[c.action][0], c.want[0]);
    EXPECT_EQ(playerSettings.keys[c.action][1], c.want[1]);
    EXPECT_EQ(playerSettings.keys[c.other][0], c.otherWant[0]);
    EXPECT_EQ(playerSettings.keys[c.other][1], c.otherWant[1]);
    EXPECT_TRUE(OptionsScreenOpen());  // the key taken is not also a press on the screen
    CloseByPause();
    ASSERT_FALSE(OptionsScreenOpen());
  }
}

TEST_F(OptionsScreen, SwitchesAndSpeedChangeAtOnceAndAreKept) {
  OpenFromTitle();
  Down(7);  // game speed
  Tap(KEY_RIGHT);
  EXPECT_EQ(playerSettings.gameSpeed, 80);
  Tap(KEY_RIGHT);
  EXPECT_EQ(playerSettings.gameSpeed, 60);
  Tap(KEY_RIGHT);
  EXPECT_EQ(playerSettings.gameSpeed, 100);
  Tap(KEY_LEFT);
  EXPECT_EQ(playerSettings.gameSpeed, 60);
  Tap(KEY_DOWN);  // やさしい
  Tap(KEY_Z);
  EXPECT_EQ(playerSettings.assists.gentleBoss, 1);
  EXPECT_TRUE(Drew("\x81\x84\x82\xe2\x82\xb3\x82\xb5\x82\xa2"));  // ＞やさしい
  PlayerSettings reread;
  LoadSettingsFrom((dir / "save" / "settings.txt").c_str(), reread);
  EXPECT_EQ(reread.gameSpeed, 60);
  EXPECT_EQ(reread.assists.gentleBoss, 1);
}

class PausedOptions : public OptionsScreen {
 protected:
  void SetUp() override {
    OptionsScreen::SetUp();
    gs.sceneState = SCENE_PLAY;
    Tap(KEY_SPACE);
    ASSERT_EQ(gs.paused, 1);
  }
};

TEST_F(PausedOptions, ThePauseMenusBarsAreRememberedOnceLetGo) {
  gs.menuCursor = 1;  // music
  Press(KEY_LEFT);
  for (int i = 0; i < 30; ++i) Frames();
  EXPECT_LT(gs.bgmVolume, 255);
  EXPECT_EQ(playerSettings.bgmVolume, gs.bgmVolume);
  EXPECT_EQ(SettingsFileText(), "");  // not written while held
  Release(KEY_LEFT);
  Frames();
  EXPECT_NE(SettingsFileText().find("music-volume = " + std::to_string(gs.bgmVolume) + "\n"),
            std::string::npos);
}

TEST_F(PausedOptions, ThePauseButtonClosesTheScreenNotThePause) {
  gs.menuCursor = PAUSE_OPTIONS_ROW;
  Tap(KEY_Z);
  ASSERT_TRUE(OptionsScreenOpen());
  Tap(KEY_DOWN);  // the screen's own cursor, not the menu's
  EXPECT_EQ(gs.menuCursor, PAUSE_OPTIONS_ROW);
  Tap(KEY_SPACE);
  EXPECT_FALSE(OptionsScreenOpen());
  EXPECT_EQ(gs.paused, 1);
  EXPECT_EQ(gs.menuCursor, PAUSE_OPTIONS_ROW);
  Tap(KEY_SPACE);
  EXPECT_EQ(gs.paused, 0);
}
