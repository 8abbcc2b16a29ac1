// The two long scripts played through the play scene with the default data,
// each message closed by a scripted key press.
#include <unistd.h>

#include "frame/play_scene.h"
#include "frontend/stage_setup.h"
#include "story/event_dispatch.h"
#include "story/messages.h"
#include "story_fixture.h"

namespace {

class StoryScenarioTest : public StoryTest {
 protected:
  char oldDir[4096] = {};
  void SetUp() override {
    StoryTest::SetUp();
    ASSERT_NE(getcwd(oldDir, sizeof oldDir), nullptr);
    ASSERT_EQ(chdir(RUKA_RUN_DIR), 0) << "generate the data set first (make data)";
    LoadMessageSystem();
  }
  void TearDown() override {
    if (oldDir[0] && chdir(oldDir) != 0) ADD_FAILURE() << "cannot return to " << oldDir;
    StoryTest::TearDown();
  }
  // Plays until the event ends; a message is closed by the script once fully
  // shown, as a player would read it and go on.
  void PlayEvent(int maxFrames) {
    for (int f = 0; f < maxFrames && gs.eventActive == 1; ++f) {
      gs.sceneState = SCENE_PLAY;
      if (gs.fadeDirection == FADE_OUT) gs.fadeLevel = 255;
      RunPlayScene();
      const CMessage& w = gs.messageWindows[0];
      const MessageEntry* e = EventEntry(w.currentEntry);
      if (e && e->isChoice == 0 && w.revealed >= e->text.length) CloseMessage(0);
    }
  }
};

// Disabled until the camera pan and the field map land: with their stubs the
// pan never arrives and the prologue waits at its first pan step.
TEST_F(StoryScenarioTest, DISABLED_PrologueRunsToStageOne) {
  gs.stageNumber = 8;
  SetUpStage();
  ASSERT_EQ(gs.eventId, 0);
  PlayEvent(20000);
  EXPECT_EQ(gs.eventActive, 0);
  EXPECT_EQ(gs.stageNumber, 1);
}

// Disabled for the same reason as the prologue.
TEST_F(StoryScenarioTest, DISABLED_FirstStorySceneRunsToStageThree) {
  gs.stageNumber = 3;
  SetUpStage();
  StartEvent(1);
  PlayEvent(30000);
  EXPECT_EQ(gs.eventActive, 0);
  EXPECT_EQ(gs.stageNumber, 3);
  EXPECT_EQ(gs.eventId, -1);
}

}  // namespace
