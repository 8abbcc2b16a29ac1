/*
 * Plays the title, pause, game-over and ending screens through simulated keys, one frame at a
 * time, and checks the outcome in the global state gs and in the draws and sounds the test kit
 * records. A fixture first puts gs into its scene, then a test presses keys, runs frames and reads
 * back the cursor, fade, volume or scene. A pressed key stays down until it is released, which the
 * hold-to-repeat tests rely on. Scene changes wait for the overlay to reach black, so several
 * tests count frames up to the switch.
 */
#include "frontend/menu.h"

#include <string>

#include <vector>

#include "../frame/frame_fixture.h"
#include "frame/kit.h"
#include "frontend/key_config.h"
#include "frontend/key_legend.h"

class TitleMenu : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    gs.sceneState = SCENE_TITLE;
  }
};

// Moving up from row 0 lands on the quit row, and moving down from there lands on row 0. Each move
// must click once; the sound count does not add up over the test, so the second check expects 1
// again.
TEST_F(TitleMenu, CursorWrapsBothWaysWithAClick) {
  Press(KEY_UP);
  Frames();
  EXPECT_EQ(gs.menuCursor, TITLE_QUIT_ROW);
  EXPECT_EQ(Plays(SE_TEXT_PUSH), 1);
  EXPECT_TRUE(Drew("\x81\x84\x83\x51\x81\x5b\x83\x80\x8f\x49\x97\xb9"));  // ＞ゲーム終了
  Release(KEY_UP);
  Frames();
  Press(KEY_DOWN);
  Frames();
  EXPECT_EQ(gs.menuCursor, 0);
  EXPECT_EQ(Plays(SE_TEXT_PUSH), 1);
}

// Rows 1-1 to 1-6 open each at its own stage number, 1-7 to 1-10 at 12.
TEST_F(TitleMenu, HeldRightStepsStagesAtFrame1Then25And30UpToTheLastOpenRow) {
  // The cursor steps on frame 1, waits until frame 25, then repeats every 5 frames. Index 9 is the
  // last row, so a fully open list takes nine steps and ends at frame 60. With 11 unlocked it
  // stops after five steps at index 5, the row labelled 1-6.
  struct Case {
    int unlocked;
    std::vector<int> stepFrames;
  } cases[] = {{20, {1, 25, 30, 35, 40, 45, 50, 55, 60}},
               {0, {}},
               {2, {1, 25}},
               {11, {1, 25, 30, 35, 40}},
               {12, {1, 25, 30, 35, 40, 45, 50, 55, 60}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unlocked);
    gs.menuCursor = 1;
    gs.stageSelect = 0;
    gs.unlockedStage = c.unlocked;
    Press(KEY_RIGHT);
    std::vector<int> steps;
    for (int f = 1; f <= 60; ++f) {
      const int before = gs.stageSelect;
      Frames();
      if (gs.stageSelect != before) {
        steps.push_back(f);
        EXPECT_EQ(Plays(SE_TEXT_PUSH), 1);
      }
    }
    // The frame after the release lets the menu see the key up; the next case then starts with a
    // fresh press that steps on its first frame again.
    Release(KEY_RIGHT);
    Frames();
    EXPECT_EQ(steps, c.stepFrames);
  }
  // Left walks back and shows the chosen stage.
  gs.stageSelect = 3;
  // The index counts from 0 and the label from 1, so index 2 reads as stage 1-3.
  Tap(KEY_LEFT);
  EXPECT_EQ(gs.stageSelect, 2);
  EXPECT_TRUE(
      Drew("\x81\x84\x82\xc2\x82\xc3\x82\xab\x82\xa9\x82\xe7\x81\x79\x83\x58\x83\x65\x81"
           "\x5b\x83\x57\x20\x31\x2d\x33\x81\x7a"));  // ＞つづきから【ステージ 1-3】
}

// New game starts the prologue's meadow; a continue row starts its stage,
// the later rows those of the journey's second half.
struct TitleStartCase {
  // An event of -1 means that no event may be running after the start.
  int row, select, stage, event;
};
class TitleStart : public TitleMenu, public ::testing::WithParamInterface<TitleStartCase> {};

TEST_P(TitleStart, StartsItsStageAfterTheFadeOut) {
  const TitleStartCase& c = GetParam();
  gs.menuCursor = c.row;
  gs.stageSelect = c.select;
  Tap(KEY_Z);
  EXPECT_EQ(gs.inputEnabled, 0);
  // The overlay darkens by 15 a frame and 17 * 15 = 255 is full black. The scene must still be the
  // title then, and changes on the following frame.
  Frames(15);  // the 17th overlay step reaches black
  EXPECT_EQ(gs.sceneState, SCENE_TITLE);
  Frames();
  EXPECT_EQ(gs.sceneState, SCENE_PLAY);
  EXPECT_EQ(gs.stageNumber, c.stage);
  // The id counts only while the event is active; an inactive one is read as -1, whatever id is
  // left in gs.
  EXPECT_EQ(gs.eventActive == 1 ? gs.eventId : -1, c.event);
  EXPECT_EQ(gs.fadeDirection, FADE_IN);
  EXPECT_EQ(gs.carriedSlots[1], 0);
  EXPECT_EQ(gs.carriedSlots[2], 1);
}

// Index and stage number agree for the early rows (2 starts stage 2) but part later: index 6,
// labelled 1-7, starts stage 10, and index 9 starts stage 7 with event 15.
INSTANTIATE_TEST_SUITE_P(Rows, TitleStart,
                         ::testing::Values(TitleStartCase{0, 0, 8, 0}, TitleStartCase{1, 2, 2, -1},
                                           TitleStartCase{1, 6, 10, -1},
                                           TitleStartCase{1, 9, 7, 15}));

// Without a joypad the row shows a message and no fade begins. With one connected the same key
// starts the fade, and 20 frames are more than it needs to reach black and switch.
TEST_F(TitleMenu, ButtonSettingsNeedAJoypad) {
  gs.menuCursor = 2;
  Tap(KEY_Z);
  EXPECT_EQ(gs.fadeDirection, FADE_IDLE);
  EXPECT_TRUE(
      Drew("\x81\x40\x83\x51\x81\x5b\x83\x80\x83\x70\x83\x62\x83\x68\x82\xaa\x90\xda\x91"
           "\xb1\x82\xb3\x82\xea\x82\xc4\x82\xa2\x82\xdc\x82\xb9\x82\xf1\x81\x40"));
  kit.input.padCount = 1;
  Tap(KEY_Z);
  EXPECT_EQ(gs.fadeDirection, FADE_OUT);
  Frames(20);
  EXPECT_EQ(gs.sceneState, SCENE_KEY_CONFIG);
  EXPECT_EQ(gs.fadeDirection, FADE_IN);
}

// The title names the keys; with a joypad connected it adds the buttons of
// the key configuration in force.
TEST_F(TitleMenu, KeyLegendNamesTheKeysAndTheConfiguredButtons) {
  // はんしゃ・けってい：Z　すいよせ：X／Enter　ポーズ：Space／Esc
  const std::string keys =
      "\x82\xcd\x82\xf1\x82\xb5\x82\xe1\x81\x45\x82\xaf\x82\xc1\x82\xc4\x82\xa2\x81\x46Z\x81\x40"
      "\x82\xb7\x82\xa2\x82\xe6\x82\xb9\x81\x46X\x81\x5e"
      "Enter\x81\x40\x83\x7c\x81\x5b\x83\x59\x81\x46Space\x81\x5e"
      "Esc";
  // パッド　はんしゃ：B　すいよせ：A　ポーズ：START
  const std::string pad =
      "\x83\x70\x83\x62\x83\x68\x81\x40\x82\xcd\x82\xf1\x82\xb5\x82\xe1\x81\x46"
      "B\x81\x40\x82\xb7\x82\xa2\x82\xe6\x82\xb9\x81\x46"
      "A\x81\x40\x83\x7c\x81\x5b\x83\x59\x81\x46START";
  const std::string padWord = "\x83\x70\x83\x62\x83\x68";  // パッド
  // Looks for the joypad word at the very start of a text, so a joypad line with other button
  // names is found too and the check for its absence stays strict.
  auto drewPadLine = [&] {
    for (const DrawCall& c : kit.draws)
      if (c.kind == DrawCall::TEXT && c.text.rfind(padWord, 0) == 0) return true;
    return false;
  };
  SetDefaultPadMasks();
  Frames();
  EXPECT_TRUE(Drew(keys));
  EXPECT_FALSE(drewPadLine()) << "no joypad, no joypad line";
  kit.input.padCount = 1;
  // Changed after the defaults are set, so that the legend has to show B for this action while the
  // other two keep their default buttons.
  gs.padMask[ACTION_REFLECT] = int32_t(PadButton(1));
  Frames();
  EXPECT_TRUE(Drew(keys));
  EXPECT_TRUE(Drew(pad)) << "the binding in force, not the default";
}

// A mask with several bits takes the name of the lowest: buttons 2 and 5 together read X. Both 0
// and -1 mean no button, so -1 has to be told apart although all its bits are set. An index
// without a name of its own is shown as a number counted from 1, so 13 gives 14.
TEST(PadButtonNames, LowestBitNamesTheButton) {
  const struct {
    int32_t mask;
    const char* name;
  } cases[] = {
      {-1, "\x82\xc8\x82\xb5"},  // なし
      {0, "\x82\xc8\x82\xb5"},
      {int32_t(PAD_DOWN), "\x81\xab"},  // ↓
      {int32_t(PAD_UP), "\x81\xaa"},    // ↑
      {int32_t(PadButton(0)), "A"},
      {int32_t(PadButton(2) | PadButton(5)), "X"},
      {int32_t(PadButton(8)), "START"},
      {int32_t(PadButton(11)), "R3"},
      {int32_t(PadButton(13)),
       "\x83\x7b\x83\x5e\x83\x93"
       "14"},  // ボタン14
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    char name[32];
    PadButtonName(c.mask, name, sizeof name);
    EXPECT_STREQ(name, c.name);
  }
}

// Frames() returns whether the loop goes on, so quitting shows up as false one frame after the
// key.
TEST_F(TitleMenu, QuitEndsTheLoop) {
  gs.menuCursor = TITLE_QUIT_ROW;
  Press(KEY_Z);
  EXPECT_TRUE(Frames());  // the quit frame is still drawn and presented
  EXPECT_FALSE(Frames());
}

using TitlePushKit = FrameFixtureT<LongSoundsKit>;

TEST_F(TitlePushKit, ConfirmSoundIsNotRestartedWhilePlaying) {
  gs.menuCursor = 0;
  int plays = 0;
  for (int i = 0; i < 3; ++i) {
    // Set by hand on each pass, because the menu is run directly here and no key is read; 1 is the
    // value of a key's first frame down, so each pass looks like a new press.
    gs.actionHeld[ACTION_REFLECT] = 1;
    // Emptied before each pass, or a sound started in an earlier pass would be counted again.
    kit.sounds.clear();
    RunMenu(MENU_TITLE, 4);
    plays += Plays(SE_TITLE_PUSH);
  }
  EXPECT_EQ(plays, 1);
}

class PauseMenu : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    gs.sceneState = SCENE_PLAY;
    Tap(KEY_SPACE);
  }
};

TEST_F(PauseMenu, HeldRightOnVolumeRows) {
  struct Case {
    int row;
    // A pointer to the member lets the same steps run on either volume.
    int32_t GameStateBlock::*volume;
    int perFrameHeld;
  } cases[] = {{1, &GameStateBlock::bgmVolume, 3}, {2, &GameStateBlock::seVolume, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    gs.menuCursor = c.row;
    gs.*c.volume = 100;
    Press(KEY_RIGHT);
    Frames();
    EXPECT_EQ(gs.*c.volume, 101);
    // A held key adds 1 at once, then nothing up to frame 20; the faster change sets in on frame
    // 21, taking music from 101 to 104 and effects to 103.
    Frames(19);
    EXPECT_EQ(gs.*c.volume, 101);
    Frames();
    EXPECT_EQ(gs.*c.volume, 101 + c.perFrameHeld);
    // Long enough to reach the limit from either value. In steps of 3 the music volume comes to
    // 254 and would pass 255, so this row also checks the clamp.
    Frames(200);
    EXPECT_EQ(gs.*c.volume, 255);
    EXPECT_EQ(Plays(SE_TEXT_PUSH), 0);  // nothing sounds at the limit
    Release(KEY_RIGHT);
    Press(KEY_LEFT);
    Frames();
    EXPECT_EQ(gs.*c.volume, 254);
    Release(KEY_LEFT);
    Frames();
  }
}

// The width is volume * 80 / 255 rounded down: 128 gives 40, and 3 gives 0.94 and so 0.
TEST_F(PauseMenu, VolumeBarsFillEightyPixelsAtFull) {
  struct Case {
    int volume, width;
  } cases[] = {{255, 80}, {3, 0}, {128, 40}};
  for (const Case& c : cases) {
    gs.bgmVolume = c.volume;
    Frames();
    // Stays -1 if no bar is drawn, which sets a missing bar apart from one drawn with width 0.
    int filled = -1;
    for (const DrawCall& d : kit.draws)
      if (d.kind == DrawCall::RECT && d.fill && d.y == 153) filled = d.x2 - int(d.x);
    EXPECT_EQ(filled, c.width) << c.volume;
  }
}

TEST_F(PauseMenu, ReturnToTitleAsksFirstAndBlocksThePauseButton) {
  gs.menuCursor = PAUSE_RETURN_ROW;
  Tap(KEY_Z);
  EXPECT_EQ(gs.confirmState, 1);
  EXPECT_EQ(gs.actionEnabled[ACTION_PAUSE], 0);
  Tap(KEY_SPACE);  // does nothing during the question
  EXPECT_EQ(gs.paused, 1);
  // The question opens on the second answer, so the cursor has to move before the key confirms the
  // return.
  Tap(KEY_DOWN);
  EXPECT_TRUE(Drew("\x81\x84\x82\xcd\x82\xa2"));          // ＞はい
  EXPECT_TRUE(Drew("\x81\x40\x82\xa2\x82\xa2\x82\xa6"));  // 　いいえ
  Tap(KEY_Z);
  EXPECT_EQ(gs.fadeDirection, FADE_OUT);
  EXPECT_EQ(gs.actionEnabled[ACTION_PAUSE], 1);
  // Counts frames until the switch. Five more steps of 15 go from 199 to 259, past black, and the
  // sixth frame changes the scene. Should the loop end early, the added 30 stops the wait and
  // fails the count.
  int frames = 0;
  while (gs.sceneState != SCENE_TITLE && frames < 30) frames += Frames() ? 1 : 30;
  EXPECT_EQ(frames,
            6);  // from the pause dimming (154): 169, 184, then 199 .. 259, switch next frame
  EXPECT_EQ(gs.confirmState, 0);
}

TEST_F(PauseMenu, AnsweringNoReturnsToTheMenu) {
  gs.menuCursor = PAUSE_RETURN_ROW;
  Tap(KEY_Z);
  Tap(KEY_Z);  // いいえ
  EXPECT_EQ(gs.confirmState, 0);
  EXPECT_EQ(gs.actionEnabled[ACTION_PAUSE], 1);
  EXPECT_EQ(gs.paused, 1);
  EXPECT_EQ(gs.sceneState, SCENE_PLAY);
}

class GameOver : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    gs.sceneState = SCENE_GAME_OVER;
  }
};

TEST_F(GameOver, DarkensToTwoHundredThenContinueRestartsTheStage) {
  // Values unlike those of a fresh start, so the reset shows: health goes back to 10, damage to 0
  // and the event to -1, while the stage number must survive.
  gs.stageNumber = 4;
  gs.carriedCompanionHp = 2;
  gs.carriedPlayerDamage = 7;
  gs.eventId = 9;
  // The screen darkens by 5 a frame: 39 frames give 195 and the 40th gives 200, where the menu can
  // be used.
  Frames(39);
  EXPECT_EQ(gs.fadeLevel, 195);
  Frames();
  EXPECT_EQ(gs.fadeLevel, 200);
  Tap(KEY_Z);
  // Bounded, so a fade that never ends fails the next check instead of hanging the test.
  for (int f = 0; f < 30 && gs.sceneState != SCENE_PLAY; ++f) Frames();
  EXPECT_EQ(gs.sceneState, SCENE_PLAY);
  EXPECT_EQ(gs.stageNumber, 4);
  EXPECT_EQ(gs.carriedCompanionHp, 10);
  EXPECT_EQ(gs.carriedPlayerDamage, 0);
  EXPECT_EQ(gs.eventId, -1);
  EXPECT_EQ(gs.fadeDirection, FADE_IN);
}

// The ending changes to the title in the very frame of the press, without waiting for a fade.
TEST_F(GameOver, EndingReturnsToTheTitleOnThePauseButton) {
  gs.sceneState = SCENE_ENDING;
  Frames(3);
  EXPECT_TRUE(Drew("\x82\xa8\x82\xed\x82\xe8\x81\x5b"));  // おわりー
  Press(KEY_SPACE);
  Frames();
  EXPECT_EQ(gs.sceneState, SCENE_TITLE);
}
