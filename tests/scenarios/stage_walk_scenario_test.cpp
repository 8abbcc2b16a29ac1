// The first stage walked through as a player would: a sign read, the biting
// sign, and the exit into stage 1 behind the fade with the progress saved.
// The game runs in a private copy of the run folder, since it writes there.
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "frame/fade.h"
#include "scenarios/scenario_fixture.h"

namespace {

namespace fs = std::filesystem;

class StageWalkScenario : public ScenarioTest {
 protected:
  fs::path RunFolder() override {
    copy_ = fs::temp_directory_path() / ("ruka-stage-walk-" + std::to_string(::getpid()));
    fs::remove_all(copy_);
    fs::create_directories(copy_);
    fs::copy(fs::path(RUKA_RUN_DIR) / "mydat", copy_ / "mydat", fs::copy_options::recursive);
    fs::remove(copy_ / "mydat" / "save" / "saveData.pkd");
    return copy_;
  }
  void TearDown() override {
    ScenarioTest::TearDown();
    std::error_code ec;
    if (!copy_.empty()) fs::remove_all(copy_, ec);
  }
  static int SignWithMessage(int message) {
    for (int i = 0; i <= gs.objectHighIndex; ++i)
      if (Obj(i).type == TRIGGER && Obj(i).variant == 3 && int(Obj(i).param2) == message) return i;
    return -1;
  }
  std::string SaveFile() const {
    std::ifstream in(copy_ / "mydat" / "save" / "saveData.pkd", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path copy_;
};

TEST_F(StageWalkScenario, SignsThenTheExitIntoStage1WithTheSaveWritten) {
  Launch(0);
  ASSERT_EQ(gs.unlockedStage, 0);
  const int firstSign = SignWithMessage(0);
  const int bitingSign = SignWithMessage(4);
  ASSERT_NE(firstSign, -1);
  ASSERT_NE(bitingSign, -1);

  // Walking right along the row of signs opens the first one's bubble.
  Keys({KEY_RIGHT});
  ASSERT_TRUE(RunUntil([&] { return Obj(firstSign).action == 1; }, 200));
  EXPECT_EQ(Player().hp, 0);

  // On to the fifth sign, which bites once: 8 points of damage.
  ASSERT_TRUE(RunUntil([&] { return Obj(bitingSign).action == 1; }, 900));
  EXPECT_EQ(Player().hp, 8);
  EXPECT_EQ(Obj(bitingSign).param3, 1.0f);
  Keys({});
  Frames(30);
  EXPECT_EQ(Player().hp, 8) << "the sign bites only once";

  // On to the first exit: south after the biting sign, back west below the
  // hall, up, and east along the corridor; the fade takes the party to
  // stage 1 and the save file records it.
  ASSERT_TRUE(WalkTo(11600.0f, 15040.0f, 6.0f, 400));
  ASSERT_TRUE(WalkTo(11600.0f, 15640.0f, 6.0f, 400));
  ASSERT_TRUE(WalkTo(8720.0f, 15640.0f, 6.0f, 1000));
  ASSERT_TRUE(WalkTo(8720.0f, 15360.0f, 6.0f, 400));
  Keys({KEY_RIGHT});
  ASSERT_TRUE(RunUntil([] { return gs.stageNumber == 1; }, 400)) << "never left stage 0";
  Keys({});
  EXPECT_EQ(gs.unlockedStage, 1);
  const std::string save = SaveFile();
  ASSERT_EQ(save.size(), 21u);
  EXPECT_EQ(save.substr(6), "0001\n0001\n0001\n");
  EXPECT_EQ(Player().x, 1000.0f);
  EXPECT_EQ(Player().y, 15040.0f);
  ASSERT_TRUE(RunUntil([] { return gs.fadeDirection == FADE_IDLE; }, 300));
  EXPECT_EQ(gs.inputEnabled, 1);
  EXPECT_EQ(Player().hp, 0) << "stage 1 starts with an unhurt player";
  EXPECT_EQ(Player().guard, 0);
}

}  // namespace
