#include "loop/play_scene.h"

#include <cstdio>
#include <string>

#include "characters/abilities.h"
#include "characters/object_types.h"
#include "field/open_floor.h"
#include "frame/frame_fixture.h"
#include "frame/kit.h"
#include "frontend/menu.h"
#include "objects/object_pool.h"
#include "story/event_text.h"
#include "story/messages.h"
#include "support/object_queries.h"

// Play frames with a running, never-ending shake: shakeFrames counts the
// frames whose updates ran.
class PlayScene : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    gs.sceneState = SCENE_PLAY;
    gs.shakeMode = 0;
    gs.shakePeriod = 1;
  }
  void PlacePlayer(int guard, int action) {
    gs.objectHighIndex = 0;
    gs.playerIndex = 0;
    gs.objects[0].type = 0;
    gs.objects[0].guard = guard;
    gs.objects[0].action = action;
  }
  static int Fields() { return CountObjects(OFFSET_FIELD, 1); }
  // A reflect press that closed something belongs to it: no field while it
  // stays held, one for a fresh press.
  void ExpectOnlyAFreshPressReflects(const char* closed) {
    Frames(3);
    EXPECT_EQ(Fields(), 0) << "the press that closed " << closed << " reflected while held";
    Release(KEY_Z);
    Frames();
    Press(KEY_Z);
    Frames();
    EXPECT_EQ(Fields(), 1) << "a fresh press after " << closed;
  }
};

TEST_F(PlayScene, HitStopOfNHoldsNPlusOneFrames) {
  for (int n : {0, 1, 2, 5}) {
    SCOPED_TRACE(n);
    gs.shakeFrames = 0;
    gs.hitStopFrames = n;
    Frames(n + 1);
    EXPECT_EQ(gs.hitStopFrames, -1);
    EXPECT_EQ(gs.shakeFrames, 0);
    Frames();
    EXPECT_EQ(gs.shakeFrames, 1);
  }
}

// Space or Esc: either pause key opens the menu and either closes it.
TEST_F(PlayScene, PauseButtonOpensDimmedMenuAndClosesIt) {
  for (int key : {KEY_SPACE, KEY_ESCAPE}) {
    SCOPED_TRACE(key);
    gs.shakeFrames = 0;
    Tap(key);
    EXPECT_EQ(gs.paused, 1);
    EXPECT_EQ(gs.fadeLevel, 154);
    EXPECT_TRUE(Drew("\x81\x84\x83\x51\x81\x5b\x83\x80\x8d\xc4\x8a\x4a"));  // ＞ゲーム再開
    Frames(5);
    EXPECT_EQ(gs.shakeFrames, 0);  // nothing updates while paused
    Tap(key == KEY_SPACE ? KEY_ESCAPE : KEY_SPACE);
    EXPECT_EQ(gs.paused, 0);
    EXPECT_EQ(gs.fadeLevel, 0);
    EXPECT_EQ(gs.shakeFrames, 2);
  }
}

TEST_F(PlayScene, PlayerStateCanForbidPausing) {
  struct Case {
    int guard, action;
    bool mayPause;
  } cases[] = {{5, 0, false}, {4, 6, false}, {4, 5, true}, {3, 6, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.guard * 10 + c.action);
    gs.paused = 0;
    PlacePlayer(c.guard, c.action);
    Tap(KEY_SPACE);
    EXPECT_EQ(gs.paused, c.mayPause ? 1 : 0);
  }
}

TEST_F(PlayScene, ResumeWithReflectIsNotAFreshReflect) {
  Tap(KEY_SPACE);
  Press(KEY_Z);  // row 0: resume
  Frames();
  EXPECT_EQ(gs.paused, 0);
  EXPECT_EQ(gs.actionHeld[ACTION_REFLECT], 2);
  EXPECT_EQ(gs.shakeFrames, 1);  // the rest of the frame ran
}

// The press that resumes belongs to the menu: no field in that frame nor
// while it stays held; a later press reflects, also one made while the
// player is blocked (it fires when the block ends).
TEST_F(PlayScene, ResumingWithReflectLeavesThePlayerToAFreshPress) {
  OpenFloor();
  gs.stageNumber = 1;
  SpawnObject(PLAYER, 0, 400.0f, 400.0f, 0, -1, 0.0f, 0.0f, 0.0f, 0.0f, -1, 1, 0.0f);
  Frames(2);  // the player initialises
  ASSERT_EQ(gs.objects[gs.playerIndex].age, 2);
  auto fields = [] { return CountObjects(OFFSET_FIELD, 1); };
  Tap(KEY_SPACE);
  ASSERT_EQ(gs.paused, 1);
  Press(KEY_Z);  // row 0: resume
  Frames();
  EXPECT_EQ(gs.paused, 0);
  EXPECT_EQ(fields(), 0) << "the resuming press reflected in its own frame";
  ExpectOnlyAFreshPressReflects("the menu");
  Release(KEY_Z);
  Frames(30);  // the pose and the field end

  ObjectRecord& player = gs.objects[gs.playerIndex];
  ASSERT_EQ(player.action, 0);
  const int before = fields();
  player.action = 5;  // knocked back
  player.hurtTimer = 0;
  Press(KEY_Z);
  Frames(3);
  EXPECT_EQ(fields(), before) << "no field while knocked back";
  Frames(6);
  EXPECT_EQ(player.action, PLAYER_REFLECTING) << "the press held through the block fires";
  EXPECT_EQ(fields(), before + 1);
}

// Z turns a scene's pages as X does; the press that closes the last text
// belongs to the text, so play resumes without a reflect field while it is
// held, and a fresh press reflects.
TEST_F(PlayScene, ClosingTheLastTextWithReflectDoesNotReflect) {
  const std::string text = ProcessScratchDir() + "play_scene_event_text.pkd";
  {
    std::FILE* f = std::fopen(text.c_str(), "wb");
    std::fputs("\x82\xa0\x82\xa0\x81\x47\x82\xa2\n", f);  // あ あ ; い: two pages
    std::fclose(f);
  }
  LoadEventText(text.c_str());
  OpenFloor();
  gs.stageNumber = 1;
  SpawnObject(PLAYER, 0, 400.0f, 400.0f, 0, -1, 0.0f, 0.0f, 0.0f, 0.0f, -1, 1, 0.0f);
  Frames(2);
  gs.eventActive = 1;  // a scene whose script waits for the window
  gs.eventId = -1;
  OpenMessage(-1, 4, 0, 0, -1, -1, -1, 0, 0);
  Frames(30);
  Tap(KEY_Z);
  EXPECT_EQ(CurrentMessageEntry(), 1) << "Z turns the page";
  Frames(30);
  Press(KEY_Z);
  Frames();
  EXPECT_EQ(CurrentMessageEntry(), -1) << "Z closes the last page";
  gs.eventActive = 0;  // the script ends the scene
  ExpectOnlyAFreshPressReflects("the last text");
  std::remove(text.c_str());
}

// Resuming a scene's pause with Z is not also a page turn in that frame.
TEST_F(PlayScene, ResumingASceneWithReflectDoesNotTurnItsPage) {
  gs.paused = 1;
  gs.menuCursor = 0;
  gs.actionHeld[ACTION_REFLECT] = 1;
  RunMenu(MENU_EVENT_PAUSE, 2);
  EXPECT_EQ(gs.paused, 0);
  EXPECT_EQ(gs.actionHeld[ACTION_REFLECT], 2);
}

TEST_F(PlayScene, EventPauseOnlyForSkippableEvents) {
  gs.eventActive = 1;
  gs.eventId = 2;
  Press(KEY_SPACE);
  Frames();
  EXPECT_EQ(Plays(SE_CANCEL), 1);
  EXPECT_EQ(gs.paused, 0);
  Release(KEY_SPACE);
  Frames();

  gs.eventId = 1;
  Press(KEY_SPACE);
  Frames();
  EXPECT_EQ(Plays(SE_CANCEL), 0);
  EXPECT_EQ(gs.paused, 1);
  EXPECT_TRUE(
      Drew("\x81\x40\x83\x43\x83\x78\x83\x93\x83\x67\x82\xf0\x83\x58\x83\x4c\x83\x62\x83"
           "\x76\x82\xb7\x82\xe9"));  // 　イベントをスキップする
}

TEST_F(PlayScene, EventSkipFadesOutThenBuildsTheFollowingStage) {
  gs.eventActive = 1;
  gs.eventId = 3;
  Tap(KEY_SPACE);
  Tap(KEY_DOWN);
  Tap(KEY_Z);
  EXPECT_EQ(gs.actionEnabled[ACTION_PAUSE], 1);
  EXPECT_EQ(gs.fadeDirection, FADE_OUT);
  Frames(17);
  EXPECT_EQ(gs.stageNumber, 5);
  EXPECT_EQ(gs.eventId, -1);
  EXPECT_EQ(gs.eventActive, 0);
  EXPECT_EQ(gs.paused, 0);
  EXPECT_EQ(gs.fadeDirection, FADE_IN);
  EXPECT_EQ(gs.confirmState, 0);
}

TEST_F(PlayScene, CompanionDownAtItsLastFrameEndsTheGame) {
  gs.objectHighIndex = 1;
  gs.companionIndex = 1;
  // A record with no behaviour of its own stands in for the companion, so
  // only the game-over test reads these fields.
  ObjectRecord& c = gs.objects[1];
  c.type = 14;
  c.age = 0;
  c.hp = 0;
  c.guard = 5;
  c.frame = 37;
  Frames();
  EXPECT_EQ(gs.sceneState, SCENE_PLAY);
  c.frame = 38;
  Frames();
  EXPECT_EQ(gs.sceneState, SCENE_GAME_OVER);
}
