// The long scripts played through the real frame loop with the default
// data: the game starts as the program does, a reader presses the confirm
// key once each text is fully shown, and the scripts must run every step to
// their stage change or the ending.
#include <unistd.h>

#include <cmath>
#include <set>
#include <vector>

#include "backends/headless/headless_kit.h"
#include "characters/object_types.h"
#include "event_text.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/settings.h"
#include "frontend/event_pause.h"
#include "gtest/gtest.h"
#include "harness/run_start.h"
#include "loop/game_start.h"
#include "loop/main_loop.h"
#include "objects/effect_kinds.h"
#include "objects/geometry.h"
#include "objects/object_pool.h"
#include "replays/run_folder.h"
#include "scratch_dir.h"
#include "story/event_text.h"
#include "story/message_window.h"
#include "story/messages.h"

namespace {

class StoryScenario : public ::testing::Test {
 protected:
  HeadlessKit kit;
  char oldDir[4096] = {};
  int tappedKey = -1;    // a key held for one frame, released on the next
  int choiceOption = 0;  // the option the reader picks in a choice
  std::set<int> stepsSeen;
  std::vector<int> entriesOpened;                     // the entry of each message as it opens
  std::set<std::pair<int, TextWindow>> windowsShown;  // and where it was shown
  int lastEntry = -1;

  void SetUp() override {
    InitGameStateBlock();
    kit.recordCalls = false;
    KitUseBackend(&kit);
    ASSERT_NE(getcwd(oldDir, sizeof oldDir), nullptr);
    // A stage change writes the save file: the scripts run in a scratch
    // folder linking the data.
    const std::string folder = ProcessScratchDir() + "story_run";
    std::string error;
    ASSERT_TRUE(MakeCleanRunFolder(RUKA_RUN_DIR, folder, error)) << error;
    ASSERT_EQ(chdir(folder.c_str()), 0) << folder;
    ASSERT_EQ(GameStartUp(), 0);
  }
  void TearDown() override {
    GameShutDown();
    KitUseBackend(nullptr);
    if (oldDir[0] && chdir(oldDir) != 0) ADD_FAILURE() << "cannot return to " << oldDir;
  }

  bool FullyShown(int isChoice) const {
    const CMessage& w = gs.messageWindows[0];
    const MessageEntry* e = EventEntry(w.currentEntry);
    return e && e->isChoice == isChoice && w.revealed >= e->text.length;
  }
  bool TextFullyShown() const { return FullyShown(0); }

  // The key the reader taps next: confirm under a shown text; in a shown
  // choice a direction first (a choice starts with no selection), then the
  // arrows to `choiceOption` on the 2 x 2 grid, then confirm.
  int NextKey() const {
    if (TextFullyShown()) return KEY_RETURN;
    if (!FullyShown(1)) return -1;
    const int cursor = gs.messageWindows[0].cursor;
    if (cursor == -1) return KEY_DOWN;
    if (cursor / 2 < choiceOption / 2) return KEY_DOWN;
    if (cursor % 2 < choiceOption % 2) return KEY_RIGHT;
    return KEY_RETURN;
  }

  // One frame of the program; the reader taps one key at a time (one frame
  // down, one up) whenever a text or a choice is fully shown.
  void Frame() {
    if (tappedKey != -1) {
      kit.SetKey(tappedKey, false);
      tappedKey = -1;
    } else if ((tappedKey = NextKey()) != -1) {
      kit.SetKey(tappedKey, true);
    }
    if (gs.eventActive == 1) stepsSeen.insert(gs.eventId * 1000 + gs.eventStep);
    ASSERT_TRUE(GameFrame());
    if (gs.eventActive == 1) stepsSeen.insert(gs.eventId * 1000 + gs.eventStep);
    const int entry = CurrentMessageEntry();
    if (entry != -1 && entry != lastEntry) {
      entriesOpened.push_back(entry);
      windowsShown.insert({entry, WindowShowing()});
    }
    lastEntry = entry;
  }
  // The window the open message shows its entry in.
  static TextWindow WindowShowing() {
    const CMessage& w = gs.messageWindows[0];
    const int linked = w.linkedEffect;
    if (linked >= 0 && gs.effects[linked].type == EFFECT_BUBBLE) {
      if (w.textSize == TEXT_SIZE_HUKIDASI_SMALL) return TextWindow::Bubble19;
      if (w.textSize == TEXT_SIZE_HUKIDASI_BIG) return TextWindow::Bubble26;
      return TextWindow::Bubble38;
    }
    const MessageEntry* e = EventEntry(w.currentEntry);
    return e && e->isChoice == 1 ? TextWindow::Question : TextWindow::Bottom;
  }
  // The text generator lays each entry out for the windows it knows of; the
  // scripts show no entry anywhere else.
  void ExpectOnlyKnownPlaces() const {
    std::set<std::pair<int, TextWindow>> known;
    for (const TextPlace& p : TextPlaces()) known.insert({p.entry, p.window});
    for (const auto& [entry, window] : windowsShown)
      EXPECT_TRUE(known.count({entry, window}))
          << "entry " << entry << " in the " << NameOf(window);
  }
  // Frames until the event `id` is no longer running (at most `limit`).
  void PlayEvent(int id, int limit) {
    for (int f = 0; f < limit && gs.eventActive == 1 && gs.eventId == id; ++f) {
      Frame();
      if (HasFatalFailure()) return;
    }
    if (gs.eventActive == 1 && gs.eventId == id) {
      const int p = gs.playerIndex;
      ADD_FAILURE() << "event " << id << " stuck at step " << gs.eventStep << " timer "
                    << gs.eventTimer << "/" << gs.eventWait << " message " << CurrentMessageEntry()
                    << " pan " << gs.cameraPanSpeed << " player walking "
                    << (p >= 0 ? int(gs.objects[p].scriptedWalk) : -1);
    }
  }
  std::set<int> Steps(int id, int first, int last) const {
    std::set<int> s;
    for (int k = first; k <= last; ++k) s.insert(id * 1000 + k);
    return s;
  }
  std::set<int> StepsOf(int id) const {
    std::set<int> s;
    for (int k : stepsSeen)
      if (k / 1000 == id) s.insert(k);
    return s;
  }
};

TEST_F(StoryScenario, PrologueRunsEveryStepToStageOne) {
  LaunchRun(8, -1);
  ASSERT_EQ(gs.eventId, 0);
  PlayEvent(0, 20000);
  EXPECT_EQ(gs.eventActive, 0);
  EXPECT_EQ(gs.eventId, -1);
  EXPECT_EQ(gs.stageNumber, 1);
  EXPECT_EQ(gs.sceneState, SCENE_PLAY);
  std::set<int> expected = Steps(0, 0, 45);
  for (int k : Steps(0, 51, 77)) expected.insert(k);
  EXPECT_EQ(StepsOf(0), expected);
  EXPECT_EQ(entriesOpened, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 15, 16, 17}));
  ExpectOnlyKnownPlaces();
  // Stage 1 is playable: the fade-in ends and the keys come back.
  for (int f = 0; f < 120; ++f) Frame();
  EXPECT_EQ(gs.inputEnabled, 1);
  EXPECT_EQ(gs.cameraFollowIndex, gs.playerIndex);
}

TEST_F(StoryScenario, FirstStorySceneRunsEveryStepToStageThree) {
  // Stage 9 places the player and the companion where the scene plays.
  LaunchRun(9, 1);
  PlayEvent(1, 40000);
  EXPECT_EQ(gs.eventActive, 0);
  EXPECT_EQ(gs.eventId, -1);
  EXPECT_EQ(gs.stageNumber, 3);
  EXPECT_EQ(StepsOf(1), Steps(1, 0, 136));
  EXPECT_EQ(entriesOpened, (std::vector<int>{18, 19, 20, 21, 23, 31, 35, 37, 38, 40, 41, 43,
                                             44, 45, 47, 48, 51, 52, 53, 54, 55, 56, 58, 59,
                                             60, 61, 63, 64, 66, 68, 69, 71, 73, 75, 77}));
  ExpectOnlyKnownPlaces();
}

// The short scripts, started where a trigger would start them, run to
// their end with the default text: the remark (events 2 and 18, the same
// script), the dimmed narration and the narration whose choice steers the
// step. Option 0 adds the narration, option 1 only lightens, option 2 goes
// straight to the companion's remark.
TEST_F(StoryScenario, ShortEventsRunToTheirEnd) {
  struct Case {
    int event, option;
    std::vector<int> steps, entries;
  };
  const Case cases[] = {
      {2, 0, {0, 1, 2, 3, 4}, {6, 8, 12}},
      {18, 0, {0, 1, 2, 3, 4}, {6, 8, 12}},
      {17, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {83, 84, 85}},
      {19, 0, {0, 1, 2, 3, 4, 5, 6}, {14, 16, 17}},
      {19, 1, {0, 1, 2, 4, 5, 6}, {14, 17}},
      {19, 2, {0, 1, 2, 5, 6}, {14, 17}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "event " << c.event << " option " << c.option);
    stepsSeen.clear();
    entriesOpened.clear();
    choiceOption = c.option;
    LaunchRun(3, c.event);
    PlayEvent(c.event, 3000);
    EXPECT_EQ(gs.eventActive, 0);
    EXPECT_EQ(gs.eventId, -1);
    EXPECT_EQ(gs.stageNumber, 3);
    std::set<int> steps;
    for (int k : c.steps) steps.insert(c.event * 1000 + k);
    EXPECT_EQ(StepsOf(c.event), steps);
    EXPECT_EQ(entriesOpened, c.entries);
    ExpectOnlyKnownPlaces();
    EXPECT_EQ(gs.cameraFollowIndex, gs.playerIndex) << "the camera follows the player again";
    if (c.event == 17 || c.event == 19) {
      ASSERT_GE(gs.dimOverlay, 0);
      EXPECT_EQ(gs.effects[gs.dimOverlay].blendParam, 0) << "the screen is clear again";
    }
  }
}

// The event pause menu through real key presses: pause in the middle of a
// dialogue, choose the skip row, and the follow-on stage is built behind the
// fade with the window closed.
TEST_F(StoryScenario, SkippingALongEventLandsWhereFinishingItDoes) {
  struct Case {
    int stage, event, followOn;
    int opening;  // the scene the follow-on stage opens with, -1 none
  };
  for (const Case c : {Case{8, 0, 1, -1}, Case{9, 1, 3, -1}, Case{12, 3, 5, -1}}) {
    SCOPED_TRACE(c.event);
    LaunchRun(c.stage, c.event);
    for (int f = 0; f < 3000 && !TextFullyShown(); ++f) {
      ASSERT_TRUE(GameFrame());
    }
    ASSERT_TRUE(TextFullyShown()) << "a dialogue is showing";
    auto tap = [&](int key) {
      kit.SetKey(key, true);
      ASSERT_TRUE(GameFrame());
      kit.SetKey(key, false);
      ASSERT_TRUE(GameFrame());
    };
    tap(KEY_SPACE);
    ASSERT_EQ(gs.paused, 1);
    EXPECT_EQ(gs.fadeLevel, 154);
    tap(KEY_DOWN);
    tap(KEY_Z);
    for (int f = 0; f < 200 && gs.eventActive == 1 && gs.eventId == c.event; ++f)
      ASSERT_TRUE(GameFrame());
    for (int f = 0; f < 10; ++f) ASSERT_TRUE(GameFrame());  // a trigger at the start fires
    EXPECT_EQ(gs.eventActive == 1 ? gs.eventId : -1, c.opening);
    EXPECT_EQ(gs.stageNumber, c.followOn);
    EXPECT_EQ(gs.paused, 0);
    EXPECT_EQ(CurrentMessageEntry(), -1);
    for (int f = 0; f < 120; ++f) ASSERT_TRUE(GameFrame());
    EXPECT_EQ(gs.inputEnabled, 1) << "the fade-in ends and play goes on";
    EXPECT_EQ(gs.sceneState, SCENE_PLAY);
  }
}

// The waking scene ends by itself as its skip does: the narration read, a
// rest, the fade to black, and the desert of stage 5 built the same way.
TEST_F(StoryScenario, WakingSceneEndsInTheDesertAsItsSkipDoes) {
  struct Landing {
    int stage, objects, follow, bgm, fade;
    float playerX, playerY, companionX, companionY;
    bool operator==(const Landing&) const = default;
  };
  auto landing = [] {
    const ObjectRecord& p = gs.objects[gs.playerIndex];
    const ObjectRecord& c = gs.objects[gs.companionIndex];
    return Landing{gs.stageNumber,
                   gs.objectHighIndex,
                   gs.cameraFollowIndex,
                   gs.bgmEnabled,
                   gs.fadeDirection,
                   p.x,
                   p.y,
                   c.x,
                   c.y};
  };
  LaunchRun(12, -1);
  ASSERT_EQ(gs.eventId, 3);
  PlayEvent(3, 3000);
  EXPECT_EQ(gs.eventActive, 0);
  EXPECT_EQ(gs.eventId, -1);
  EXPECT_EQ(StepsOf(3), Steps(3, 0, 4));
  EXPECT_EQ(entriesOpened, (std::vector<int>{78}));
  ExpectOnlyKnownPlaces();
  ASSERT_EQ(gs.stageNumber, 5);
  ASSERT_GE(gs.companionIndex, 0);
  const Landing finished = landing();

  LaunchRun(12, -1);
  for (int f = 0; f < 200; ++f) Frame();
  SkipEventIntoFadeIn();
  ASSERT_GE(gs.companionIndex, 0);
  EXPECT_TRUE(landing() == finished)
      << "skipped: player at " << landing().playerX << ", " << landing().playerY;
  for (int f = 0; f < 120; ++f) Frame();
  EXPECT_EQ(gs.inputEnabled, 1) << "the fade-in ends and play goes on";
}

// The boss falls from full health to fifty counters, through all four
// phases of its barrage: in each of its open windows a heavy shot of its
// own reaches the player where she stands, the reflect key throws it back
// and the contact rules stun the boss for 10 health. The player walks to the companion
// whenever the barrage makes her panic. The defeat event plays to the ending
// screen, and the pause key returns to the title.
TEST_F(StoryScenario, BossFallsToCountersThenTheEndingReturnsToTheTitle) {
  LaunchRun(7, -1);
  ASSERT_EQ(gs.eventId, 15);
  PlayEvent(15, 3000);
  ASSERT_EQ(gs.eventActive, 0);
  EXPECT_EQ(StepsOf(15), Steps(15, 0, 8));
  EXPECT_EQ(entriesOpened, (std::vector<int>{79, 80, 81})) << "the lesson of the counter";
  EXPECT_EQ(gs.cameraFollowIndex, gs.playerIndex);
  entriesOpened.clear();

  const int boss = gs.bossIndex, player = gs.playerIndex;
  ASSERT_GE(boss, 0);
  ASSERT_GE(player, 0);
  ASSERT_EQ(gs.objects[boss].hpMax, 500);
  ASSERT_EQ(gs.objects[boss].hp, 500);
  int stuns = 0, shot = -1, lastAction = gs.objects[boss].action;
  std::set<int> barragePhases;  // by health share: 0 from 80 %, 1 from 60 %, 2 from 30 %, 3 below
  bool reflectDown = false;
  for (int f = 0; f < 120000 && gs.eventActive == 0; ++f) {
    ObjectRecord& b = gs.objects[boss];
    if (b.action == 6 && lastAction != 6) ++stuns;
    lastAction = b.action;
    if (b.action == 4) {
      const float h = float(b.hp) / float(b.hpMax);
      barragePhases.insert(h >= 0.8f ? 0 : h >= 0.6f ? 1 : h >= 0.3f ? 2 : 3);
    }
    if (shot == -1 && b.action == 5 && b.guard == 0) {
      // The shot comes down the line from the boss and reaches the player.
      const ObjectRecord& p = gs.objects[player];
      const float heading = std::atan2(p.y - b.y, p.x - b.x);
      shot = 0;
      while (shot <= gs.objectHighIndex && gs.objects[shot].type != -1) ++shot;
      SpawnObject(ENEMY_ATTACK, 5, p.x - 60.0f * std::cos(heading), p.y - 60.0f * std::sin(heading),
                  0, BOSS, 0.0f, 2.0f, heading, 2.0f, boss, b.spawnTag, 0.0f);
      ASSERT_EQ(gs.objects[shot].type, ENEMY_ATTACK);
    }
    // A companion hit by the barrage panics: walk to her with the arrow keys
    // to calm her, as a player would.
    const ObjectRecord& c = gs.objects[gs.companionIndex];
    const ObjectRecord& p = gs.objects[player];
    const bool panicking = gs.companionIndex >= 0 && c.action == 2;
    kit.SetKey(KEY_LEFT, panicking && c.x < p.x - 8.0f);
    kit.SetKey(KEY_RIGHT, panicking && c.x > p.x + 8.0f);
    kit.SetKey(KEY_UP, panicking && c.y < p.y - 8.0f);
    kit.SetKey(KEY_DOWN, panicking && c.y > p.y + 8.0f);
    // Tap the reflect key until the shot is on its way back.
    const bool waiting =
        shot >= 0 && gs.objects[shot].type == ENEMY_ATTACK && gs.objects[shot].reflected == 0;
    reflectDown = waiting && !reflectDown;
    kit.SetKey(KEY_Z, reflectDown);
    if (shot >= 0 && !waiting && b.action != 5) shot = -1;
    Frame();
    if (HasFatalFailure()) return;
    ASSERT_NE(gs.sceneState, SCENE_GAME_OVER) << "frame " << f;
  }
  kit.ReleaseAll();
  EXPECT_EQ(stuns, 50);
  EXPECT_EQ(barragePhases, (std::set<int>{0, 1, 2, 3}));
  ASSERT_EQ(gs.eventId, 16);
  EXPECT_LE(gs.objects[boss].hp, 0);

  PlayEvent(16, 5000);
  // Step 0 runs in the very frame of the defeat, before any frame ends in it.
  EXPECT_EQ(StepsOf(16), Steps(16, 1, 11));
  EXPECT_EQ(gs.sceneState, SCENE_ENDING);
  EXPECT_EQ(gs.eventActive, 0);
  EXPECT_EQ(gs.objects[boss].type, -1) << "the boss left the field";
  EXPECT_EQ(entriesOpened, (std::vector<int>{0, 1}));
  ExpectOnlyKnownPlaces();

  for (int f = 0; f < 30; ++f) Frame();
  EXPECT_EQ(gs.sceneState, SCENE_ENDING) << "the ending waits for the pause key";
  kit.SetKey(KEY_SPACE, true);
  Frame();
  kit.SetKey(KEY_SPACE, false);
  EXPECT_EQ(gs.sceneState, SCENE_TITLE);
}

// Left alone under the boss's fastest barrage the companion panics and
// falls: the game-over screen darkens, its continue row restarts the stage
// with a fresh boss and a full companion, and play goes on without the
// introduction.
TEST_F(StoryScenario, GameOverUnderTheBarrageContinuesTheStage) {
  LaunchRun(7, -1);
  PlayEvent(15, 3000);
  ASSERT_GE(gs.bossIndex, 0);
  gs.objects[gs.bossIndex].hp = 30;
  for (int f = 0; f < 6000 && gs.sceneState == SCENE_PLAY; ++f) Frame();
  ASSERT_EQ(gs.sceneState, SCENE_GAME_OVER);
  for (int f = 0; f < 60 && gs.fadeLevel < 200; ++f) Frame();
  EXPECT_GE(gs.fadeLevel, 200);
  EXPECT_LT(gs.fadeLevel, 205) << "darkens in steps of 5 and stops";
  Frame();
  kit.SetKey(KEY_Z, true);
  Frame();
  kit.SetKey(KEY_Z, false);
  for (int f = 0; f < 200 && gs.sceneState != SCENE_PLAY; ++f) Frame();
  ASSERT_EQ(gs.sceneState, SCENE_PLAY);
  for (int f = 0; f < 60; ++f) Frame();
  EXPECT_EQ(gs.stageNumber, 7);
  EXPECT_EQ(gs.eventActive, 0);
  ASSERT_GE(gs.bossIndex, 0);
  EXPECT_EQ(gs.objects[gs.bossIndex].hp, 500);
  ASSERT_GE(gs.companionIndex, 0);
  EXPECT_EQ(gs.objects[gs.companionIndex].hp, 10);
  EXPECT_EQ(gs.inputEnabled, 1);
}

// After a loss at the boss the game-over menu has a third row that switches
// the gentle assist on and retries; with the assist already on it has two.
TEST_F(StoryScenario, GameOverAtTheBossOffersTheGentleAssist) {
  struct Case {
    uint8_t gentleBefore;
    int downs;
    uint8_t gentleAfter;
  } cases[] = {{0, 0, 0}, {0, 2, 1}, {1, 2, 1}, {0, 3, 0}};
  for (const Case& c : cases) {
    SetUp();
    playerSettings.assists.gentleBoss = c.gentleBefore;
    LaunchRun(7, -1);
    PlayEvent(15, 3000);
    ASSERT_GE(gs.companionIndex, 0);
    gs.objects[gs.companionIndex].hp = 0;
    for (int f = 0; f < 600 && gs.sceneState == SCENE_PLAY; ++f) Frame();
    ASSERT_EQ(gs.sceneState, SCENE_GAME_OVER);
    for (int f = 0; f < 60 && gs.fadeLevel < 200; ++f) Frame();
    Frame();
    for (int k = 0; k < c.downs; ++k) {
      kit.SetKey(KEY_DOWN, true);
      Frame();
      kit.SetKey(KEY_DOWN, false);
      Frame();
    }
    kit.SetKey(KEY_Z, true);
    Frame();
    kit.SetKey(KEY_Z, false);
    for (int f = 0; f < 200 && gs.sceneState != SCENE_PLAY; ++f) Frame();
    EXPECT_EQ(gs.sceneState, SCENE_PLAY) << int(c.gentleBefore) << "/" << c.downs;
    EXPECT_EQ(gs.stageNumber, 7);
    EXPECT_EQ(playerSettings.assists.gentleBoss, c.gentleAfter)
        << int(c.gentleBefore) << "/" << c.downs;
  }
  playerSettings.assists = {};
}

// The last stage only waits, then shows the ending.
TEST_F(StoryScenario, LastStageWaitsThenShowsTheEnding) {
  LaunchRun(13, -1);
  ASSERT_EQ(gs.eventId, 28);
  for (int f = 0; f < 79; ++f) Frame();
  EXPECT_EQ(gs.sceneState, SCENE_PLAY);
  for (int f = 0; f < 5 && gs.sceneState == SCENE_PLAY; ++f) Frame();
  EXPECT_EQ(gs.sceneState, SCENE_ENDING);
  EXPECT_EQ(gs.eventActive, 0);
  EXPECT_EQ(gs.bgmEnabled, 0);
}

}  // namespace
