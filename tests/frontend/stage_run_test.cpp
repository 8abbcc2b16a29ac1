#include "characters/object_types.h"
#include "characters/world_fixture.h"
#include "field/map_file.h"
#include "frontend/stage_setup.h"

namespace {

class StageRunTest : public WorldTest {};

// Disabled until the exit contact rule and the first maps have landed: with
// the contact and map stubs the player walks through the exit untouched.
// Walks the player from the start of stage 0 to its first exit and on into
// stage 1, standing in for the fade by jumping it to black when asked.
TEST_F(StageRunTest, DISABLED_WalkFromStage0IntoStage1) {
  ResetGame();
  gs.stageNumber = 0;
  LoadStageMap();
  SetUpStage();
  gs.fadeDirection = FADE_IDLE;
  gs.fadeLevel = 0;
  for (int frame = 0; frame < 600 && gs.stageNumber == 0; ++frame) {
    const ObjectRecord& p = gs.objects[gs.playerIndex < 0 ? 0 : gs.playerIndex];
    if (p.x < 9160) {
      Hold({ACTION_RIGHT, ACTION_DOWN});
    } else {
      Hold({ACTION_DOWN});
    }
    UpdateAllObjects();
    if (gs.fadeDirection == FADE_OUT) gs.fadeLevel = 255;
  }
  EXPECT_EQ(gs.stageNumber, 1);
  EXPECT_EQ(gs.unlockedStage, 1);
  ASSERT_EQ(gs.playerIndex, 0);
  EXPECT_FLOAT_EQ(gs.objects[0].x, 1000);
  EXPECT_FLOAT_EQ(gs.objects[0].y, 15040);
  EXPECT_EQ(gs.fadeDirection, FADE_IN);
}

}  // namespace
