// The replay hash covers the whole live state: one changed byte anywhere in
// it shows on the very frame it changes, while free slots past a pool's
// high index stay out until the pool grows over them, and the kit's handles
// of pictures and sounds stay out always (new art renumbers them).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "backends/headless/headless_kit.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "harness/run_start.h"
#include "harness/state_hash.h"
#include "loop/game_start.h"
#include "loop/main_loop.h"
#include "replays/run_folder.h"
#include "scratch_dir.h"

namespace {

// The prologue: a stage full of objects and effects, and its first message
// window opens within these frames.
constexpr int STAGE = 8, EVENT = 0;
constexpr int FRAMES_CHECKED = 600;
constexpr int CHANGED_AFTER = 200;

// A byte of the game state, found once the run has reached the frame of the
// change.
struct LivePlace {
  const char* name;
  std::function<unsigned char*()> byte;
};

template <typename T>
unsigned char* FirstByte(T& field) {
  return reinterpret_cast<unsigned char*>(&field);
}
template <typename T>
unsigned char* LastByte(T& whole) {
  return reinterpret_cast<unsigned char*>(&whole + 1) - 1;
}

const std::vector<LivePlace>& LivePlaces() {
  static const std::vector<LivePlace> places = {
      {"a field of the player", [] { return FirstByte(gs.objects[gs.playerIndex].x); }},
      {"the last byte of the last live object",
       [] { return LastByte(gs.objects[gs.objectHighIndex]); }},
      {"a hit mark of a live object on a slot past the high index",
       [] { return FirstByte(gs.objects[0].hitList[OBJECT_CAPACITY - 1]); }},
      {"a field of the first effect", [] { return FirstByte(gs.effects[0].frame); }},
      {"the last byte of the last live effect",
       [] { return LastByte(gs.effects[gs.effectHighIndex]); }},
      {"the last open message window",
       [] { return LastByte(gs.messageWindows[gs.messageWindowLast]); }},
      {"the last used byte of the event text",
       [] { return FirstByte(gs.eventText.pool[gs.eventText.poolUsed - 1]); }},
      {"the last event text entry",
       [] { return LastByte(gs.eventText.entries[gs.eventText.entryCount - 1]); }},
      {"a wall cell of the map", [] { return FirstByte(gs.fieldMap[0][0].terrainClass); }},
      {"the last byte of the map", [] { return LastByte(gs.fieldMap); }},
      {"a scalar: the camera", [] { return FirstByte(gs.cameraX); }},
      {"a scalar: a one-byte flag", [] { return FirstByte(gs.frozenFlag); }},
      {"a scalar: the last key counter", [] { return FirstByte(gs.keyHeld[255]); }},
      {"a footprint", [] { return LastByte(gs.footprints[FOOTPRINT_CAPACITY - 1]); }},
      {"the last byte of the state block", [] { return LastByte(gs); }},
  };
  return places;
}

class StateHashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    const std::string folder = ProcessScratchDir() + "state_hash_run";
    if (!MakeCleanRunFolder(RUKA_RUN_DIR, folder, error)) GTEST_SKIP() << error;
    oldDir_ = std::filesystem::current_path();
    std::filesystem::current_path(folder);
  }
  void TearDown() override {
    if (!oldDir_.empty()) std::filesystem::current_path(oldDir_);
  }

  // Plays the prologue from a fresh start, calling `afterFrame(f)` after each
  // frame's update; returns the state hash of every frame.
  std::vector<uint64_t> Run(const std::function<void(int)>& afterFrame) {
    std::filesystem::remove_all("mydat/save");
    std::filesystem::create_directories("mydat/save");
    InitGameStateBlock();
    HeadlessKit kit;
    kit.recordCalls = false;
    KitUseBackend(&kit);
    std::vector<uint64_t> hashes;
    if (GameStartUp() == 0) {
      LaunchRun(STAGE, EVENT);
      for (int f = 0; f < FRAMES_CHECKED && GameFrame(); ++f) {
        afterFrame(f);
        hashes.push_back(GameStateHash());
      }
      GameShutDown();
    }
    KitUseBackend(nullptr);
    return hashes;
  }

 private:
  std::filesystem::path oldDir_;
};

TEST_F(StateHashTest, ARunRepeatsItsHashesFrameByFrame) {
  const std::vector<uint64_t> first = Run([](int) {});
  ASSERT_EQ(first.size(), size_t(FRAMES_CHECKED));
  EXPECT_EQ(Run([](int) {}), first);
}

TEST_F(StateHashTest, OneChangedByteAnywhereLiveShowsOnTheFrameItChanges) {
  // The change comes on the first frame with a message window open.
  int changeFrame = -1;
  const std::vector<uint64_t> reference = Run([&changeFrame](int f) {
    if (changeFrame < 0 && gs.messageWindowLast >= 0) changeFrame = f;
  });
  ASSERT_EQ(reference.size(), size_t(FRAMES_CHECKED));
  ASSERT_GT(changeFrame, 0) << "no message window opened";
  Run([changeFrame](int f) {
    if (f != changeFrame) return;
    // The places of the table are live at this frame.
    EXPECT_GT(gs.eventText.poolUsed, 0);
    EXPECT_GE(gs.playerIndex, 0);
    EXPECT_GT(gs.objectHighIndex, 0);
    EXPECT_GT(gs.effectHighIndex, 0);
  });

  for (const LivePlace& place : LivePlaces()) {
    SCOPED_TRACE(place.name);
    const std::vector<uint64_t> changed = Run([&place, changeFrame](int f) {
      if (f == changeFrame) *place.byte() ^= 0x10;
    });
    ASSERT_EQ(changed.size(), reference.size());
    int firstDifferent = -1;
    for (size_t f = 0; f < changed.size() && firstDifferent < 0; ++f)
      if (changed[f] != reference[f]) firstDifferent = int(f);
    EXPECT_EQ(firstDifferent, changeFrame);
  }
}

// Handles the kit hands out as it loads pictures and sounds.
const std::vector<LivePlace>& HandlePlaces() {
  static const std::vector<LivePlace> places = {
      {"the first picture handle", [] { return FirstByte(gs.imageSheets[0][0]); }},
      {"the last picture handle", [] { return LastByte(gs.imageSheets); }},
      {"a sound effect handle", [] { return FirstByte(gs.seHandles[SE_COUNT / 2]); }},
      {"the last music handle", [] { return LastByte(gs.bgmHandles); }},
  };
  return places;
}

TEST_F(StateHashTest, HandlesOfPicturesAndSoundsStayOutWhileSimulatedFieldsCount) {
  Run([](int f) {
    if (f != CHANGED_AFTER) return;
    for (const LivePlace& place : HandlePlaces()) {
      SCOPED_TRACE(place.name);
      const uint64_t before = GameStateHash();
      *place.byte() ^= 0x10;
      EXPECT_EQ(GameStateHash(), before);
      // A simulated field beside it still counts.
      gs.objects[gs.playerIndex].x += 1.0f;
      EXPECT_NE(GameStateHash(), before);
      gs.objects[gs.playerIndex].x -= 1.0f;
      *place.byte() ^= 0x10;
      EXPECT_EQ(GameStateHash(), before);
    }
  });
}

// As when a new picture sheet is loaded before the others: every handle
// renumbered, the same hashes frame by frame.
TEST_F(StateHashTest, ARunWithEveryHandleRenumberedRepeatsItsHashes) {
  const std::vector<uint64_t> reference = Run([](int) {});
  ASSERT_EQ(reference.size(), size_t(FRAMES_CHECKED));
  const std::vector<uint64_t> renumbered = Run([](int f) {
    if (f != 0) return;
    for (auto& sheet : gs.imageSheets)
      for (int32_t& handle : sheet)
        if (handle != 0) handle += 1000;
    for (int32_t& handle : gs.seHandles)
      if (handle != 0) handle += 1000;
    for (int32_t& handle : gs.bgmHandles)
      if (handle != 0) handle += 1000;
  });
  EXPECT_EQ(renumbered, reference);
}

TEST_F(StateHashTest, TheKitsRandomStateCounts) {
  Run([](int f) {
    if (f != CHANGED_AFTER) return;
    const uint64_t before = GameStateHash();
    KitSeedRandom(KitRandomState() + 1);
    EXPECT_NE(GameStateHash(), before);
  });
}

TEST_F(StateHashTest, AFreeSlotPastTheHighIndexCountsOnceThePoolReachesIt) {
  Run([](int f) {
    if (f != CHANGED_AFTER) return;
    const int past = gs.objectHighIndex + 1;
    ASSERT_LT(past, OBJECT_CAPACITY);
    const uint64_t before = GameStateHash();
    gs.objects[past].x += 1.0f;
    EXPECT_EQ(GameStateHash(), before);
    ++gs.objectHighIndex;
    const uint64_t grown = GameStateHash();
    gs.objects[past].x -= 1.0f;
    EXPECT_NE(GameStateHash(), grown);
    --gs.objectHighIndex;
  });
}

}  // namespace
