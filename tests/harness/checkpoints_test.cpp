// The milestones written beside a golden replay: each scene, stage and
// event start noted once, on the frame it happens, and the first line that
// moved named when two lists differ.
#include "harness/checkpoints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/game_state.h"
#include "loop/game_start.h"

namespace {

TEST(Checkpoints, EachSceneStageAndEventStartIsNotedOnceOnItsFrame) {
  InitGameStateBlock();
  gs.sceneState = SCENE_TITLE;
  gs.stageNumber = 0;
  gs.eventActive = 0;
  gs.eventId = -1;
  CheckpointLog log;
  struct Step {
    int32_t scene, stage, eventActive, eventId;
  };
  const std::vector<Step> steps = {
      {SCENE_TITLE, 0, 0, -1},                              // frame 0: where the run starts
      {SCENE_TITLE, 0, 0, -1},                              // nothing new
      {SCENE_PLAY, 8, 0, -1},                               // a new game: the prologue's stage
      {SCENE_PLAY, 8, 1, 0},                                // its event starts
      {SCENE_PLAY, 8, 1, 0},                                // and runs
      {SCENE_PLAY, 8, 1, 3},                                // another event follows at once
      {SCENE_PLAY, 1, 0, -1},                               // the next stage
      {SCENE_GAME_OVER, 1, 0, -1}, {SCENE_PLAY, 1, 0, -1},  // continued on the same stage
      {SCENE_ENDING, 13, 0, -1},
  };
  for (size_t f = 0; f < steps.size(); ++f) {
    gs.sceneState = steps[f].scene;
    gs.stageNumber = steps[f].stage;
    gs.eventActive = steps[f].eventActive;
    gs.eventId = steps[f].eventId;
    log.Observe(int64_t(f));
  }
  EXPECT_EQ(log.Text(),
            "frame 0: scene title\n"
            "frame 0: stage 0\n"
            "frame 2: scene play\n"
            "frame 2: stage 8\n"
            "frame 3: event 0\n"
            "frame 5: event 3\n"
            "frame 6: stage 1\n"
            "frame 7: scene game over\n"
            "frame 8: scene play\n"
            "frame 9: scene ending\n"
            "frame 9: stage 13\n");
}

TEST(Checkpoints, TheFirstLineThatMovedIsNamed) {
  struct Case {
    const char *expected, *actual, *difference;
  };
  const Case cases[] = {
      {"frame 0: stage 0\nframe 9: stage 1\n", "frame 0: stage 0\nframe 9: stage 1\n", ""},
      {"", "", ""},
      {"frame 0: stage 0\nframe 9: stage 1\n", "frame 0: stage 0\nframe 12: stage 1\n",
       "line 2: expected 'frame 9: stage 1', now 'frame 12: stage 1'"},
      {"frame 0: stage 0\nframe 9: stage 1\n", "frame 0: stage 0\n",
       "line 2: expected 'frame 9: stage 1', now '(none)'"},
      {"frame 0: stage 0\n", "frame 0: stage 0\nframe 40: scene game over\n",
       "line 2: expected '(none)', now 'frame 40: scene game over'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actual);
    EXPECT_EQ(FirstCheckpointDifference(c.expected, c.actual), c.difference);
  }
}

}  // namespace
