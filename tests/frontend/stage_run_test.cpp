#include <filesystem>
#include <iterator>

#include "characters/object_types.h"
#include "characters/world_fixture.h"
#include "field/map_file.h"
#include "frontend/stage_setup.h"
#include "scratch_dir.h"

namespace {

class StageRunTest : public WorldTest {};

// Walks the player from the start of stage 0 the way to its first exit,
// then on into stage 1, standing in for
// the fade by jumping it to black when asked. Runs in a scratch folder with a
// copy of the generated maps (open floor inside a wall border), so the save
// file the stage change writes lands there.
TEST_F(StageRunTest, WalkFromStage0IntoStage1) {
  namespace fs = std::filesystem;
  const fs::path maps = fs::path(RUKA_RUN_DIR) / "mydat" / "map";
  ASSERT_TRUE(fs::is_directory(maps)) << "run make data first";
  struct ScratchRunDir {
    fs::path before = fs::current_path();
    fs::path dir = fs::path(ProcessScratchDir()) / "stage_run";
    explicit ScratchRunDir(const fs::path& from) {
      fs::remove_all(dir);
      fs::create_directories(dir / "mydat" / "save");
      fs::copy(from, dir / "mydat" / "map");
      fs::current_path(dir);
    }
    ~ScratchRunDir() {
      fs::current_path(before);
      fs::remove_all(dir);
    }
  } scratch(maps);
  ResetGame();
  gs.stageNumber = 0;
  LoadStageMap();
  ASSERT_NE(gs.fieldMap[0][0].terrainClass, 6) << "the stage 0 map was not read";
  SetUpStage();
  gs.fadeDirection = FADE_IDLE;
  gs.fadeLevel = 0;
  // East past the signs, south, back west below the hall, up, and east
  // along the corridor into the exit.
  struct Leg {
    int action;
    float until;  // x or y (by the direction) where the next leg starts
  };
  const Leg legs[] = {{ACTION_RIGHT, 11600},
                      {ACTION_DOWN, 15640},
                      {ACTION_LEFT, 8720},
                      {ACTION_UP, 15360},
                      {ACTION_RIGHT, 1e9f}};
  size_t leg = 0;
  for (int frame = 0; frame < 2400 && gs.stageNumber == 0; ++frame) {
    const ObjectRecord& p = gs.objects[gs.playerIndex < 0 ? 0 : gs.playerIndex];
    const Leg& l = legs[leg];
    const bool done = (l.action == ACTION_RIGHT && p.x >= l.until) ||
                      (l.action == ACTION_DOWN && p.y >= l.until) ||
                      (l.action == ACTION_LEFT && p.x <= l.until) ||
                      (l.action == ACTION_UP && p.y <= l.until);
    if (done && leg + 1 < std::size(legs)) ++leg;
    Hold({legs[leg].action});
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
