#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frame/frame_fixture.h"
#include "frame/kit.h"
#include "frontend/key_config.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

const int32_t DEFAULTS[ACTION_COUNT] = {8, 1, 2, 4, 16, 64, 4096};
const char* const DEFAULT_FILE =
    " 00000008\n00000001\n00000002\n00000004\n00000016\n00000064\n00004096\n";

std::string ReadRaw(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
void WriteRaw(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Runs in a folder of its own, so the screen's ./mydat/save/KeyConfig.pkd
// lands there.
class KeyConfigTest : public FrameFixture {
 protected:
  fs::path dir, oldDir;
  fs::path file;

  void SetUp() override {
    FrameFixture::SetUp();
    oldDir = fs::current_path();
    dir = fs::path(ProcessScratchDir()) /
          ("keycfg_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::current_path(dir);
    file = dir / "mydat" / "save" / "KeyConfig.pkd";
  }
  void TearDown() override {
    fs::current_path(oldDir);
    std::error_code ec;
    fs::remove_all(dir, ec);
    FrameFixture::TearDown();
  }

  void EnterScreen() {
    kit.input.padCount = 1;
    gs.sceneState = SCENE_KEY_CONFIG;
    gs.menuCursor = 0;
    gs.fadeLevel = 0;
    gs.fadeDirection = FADE_IDLE;
  }
  void Pad(uint32_t state) { kit.input.pad = state; }
  // Press and release a joypad state: one row captured.
  void Click(uint32_t state) {
    Pad(state);
    Frames();
    Pad(0);
    Frames();
  }
  void CaptureAll(const uint32_t (&states)[ACTION_COUNT]) {
    for (uint32_t s : states) Click(s);
  }
  // Frames until the screen returns to the title; false if it never does.
  bool RunToTitle() {
    for (int i = 0; i < 60 && gs.sceneState == SCENE_KEY_CONFIG; ++i) Frames();
    return gs.sceneState == SCENE_TITLE;
  }
  void ExpectMasks(const int32_t (&want)[ACTION_COUNT]) {
    for (int k = 0; k < ACTION_COUNT; ++k) EXPECT_EQ(gs.padMask[k], want[k]) << "action " << k;
  }
};

const uint32_t CUSTOM[ACTION_COUNT] = {PAD_UP,       PAD_DOWN,     PAD_LEFT,     PAD_RIGHT,
                                       PadButton(2), PadButton(0), PadButton(11)};
const int32_t CUSTOM_MASKS[ACTION_COUNT] = {8, 1, 2, 4, 64, 16, 32768};

TEST_F(KeyConfigTest, DefaultMasksWriteTheFileByteForByteAndReadBack) {
  SetDefaultPadMasks();
  for (int k = 0; k < ACTION_COUNT; ++k) ASSERT_TRUE(SaveKeyConfigEntry(gs.padMask[k], k));
  EXPECT_EQ(ReadRaw(file), DEFAULT_FILE);
  EXPECT_FALSE(fs::exists(file.string() + ".tmp"));

  for (int32_t& m : gs.padMask) m = 0;
  EXPECT_EQ(LoadKeyConfig(), 0);
  ExpectMasks(DEFAULTS);

  // -1 is written with its sign inside the 8 characters and reads back.
  const int32_t none[ACTION_COUNT] = {-1, -1, -1, -1, -1, -1, -1};
  for (int k = 0; k < ACTION_COUNT; ++k) ASSERT_TRUE(SaveKeyConfigEntry(none[k], k));
  EXPECT_EQ(ReadRaw(file).substr(0, 19), " -0000001\n-0000001\n");
  EXPECT_EQ(LoadKeyConfig(), 0);
  ExpectMasks(none);
}

TEST_F(KeyConfigTest, LoadFillsOnlyTheRecordsTheFileHolds) {
  struct Case {
    const char* name;
    const char* bytes;
    int32_t want[ACTION_COUNT];
  } cases[] = {
      {"empty", "", {5, 5, 5, 5, 5, 5, 5}},
      {"two records", " 00000008\n00000001\n", {8, 1, 5, 5, 5, 5, 5}},
      {"record cut short", " 00000008\n0000", {8, 0, 5, 5, 5, 5, 5}},
      {"no final LF",
       " 00000008\n00000001\n00000002\n00000004\n00000016\n00000064\n00004096",
       {8, 1, 2, 4, 16, 64, 4096}},
      {"junk and signs", " 12ab4567\n+0000032\n       7\nxxxxxxxx\n", {12, 32, 7, 0, 5, 5, 5}},
      {"nine digits", "999999999-99999999", {999999999, -99999999, 5, 5, 5, 5, 5}},
  };
  for (const Case& c : cases) {
    WriteRaw(file, c.bytes);
    for (int32_t& m : gs.padMask) m = 5;
    EXPECT_EQ(LoadKeyConfig(), 0) << c.name;
    for (int k = 0; k < ACTION_COUNT; ++k)
      EXPECT_EQ(gs.padMask[k], c.want[k]) << c.name << " " << k;
  }
  fs::remove(file);
  for (int32_t& m : gs.padMask) m = 5;
  EXPECT_EQ(LoadKeyConfig(), -1);
  EXPECT_EQ(gs.padMask[0], 5);
}

TEST_F(KeyConfigTest, AnUnfinishedSaveKeepsTheOldFile) {
  WriteRaw(file, DEFAULT_FILE);
  for (int k = 0; k < 4; ++k) ASSERT_TRUE(SaveKeyConfigEntry(-1, k));
  EXPECT_EQ(ReadRaw(file), DEFAULT_FILE);
  // A record out of order is refused rather than written into a broken file.
  EXPECT_FALSE(SaveKeyConfigEntry(1, 6));
  EXPECT_FALSE(SaveKeyConfigEntry(1, 7));
  EXPECT_EQ(ReadRaw(file), DEFAULT_FILE);
}

TEST_F(KeyConfigTest, FullCaptureSavesAppliesAndReturnsToTheTitle) {
  SetDefaultPadMasks();
  EnterScreen();
  CaptureAll(CUSTOM);
  EXPECT_EQ(gs.menuCursor, 7);
  EXPECT_EQ(gs.inputEnabled, 0);
  ASSERT_TRUE(RunToTitle());
  ExpectMasks(CUSTOM_MASKS);
  EXPECT_EQ(ReadRaw(file),
            " 00000008\n00000001\n00000002\n00000004\n00000064\n00000016\n00032768\n");
  for (int32_t m : gs.capturedMask) EXPECT_EQ(m, -1);
  EXPECT_EQ(gs.configCommit, 0);

  // The joypad now drives the new bindings.
  Pad(PadButton(11));
  gs.sceneState = SCENE_NONE;
  gs.inputEnabled = 1;
  Frames();
  EXPECT_EQ(gs.actionHeld[ACTION_PAUSE], 1);
}

TEST_F(KeyConfigTest, CaptureTakesTheLowestBitAndWaitsForTheRelease) {
  EnterScreen();
  gs.fadeLevel = 200;  // still fading in: a held button is captured at once
  gs.fadeDirection = FADE_IN;
  Pad(PadButton(0) | PadButton(5) | PAD_LEFT);
  Frames();
  EXPECT_EQ(gs.capturedMask[0], int32_t(PAD_LEFT));
  EXPECT_EQ(gs.captureLatch, 1);
  // Held, or with another button added: still latched on row 0.
  Pad(PAD_DOWN | PAD_LEFT);
  Frames(5);
  EXPECT_EQ(gs.menuCursor, 0);
  EXPECT_EQ(gs.capturedMask[0], int32_t(PAD_LEFT));
  EXPECT_EQ(Plays(SE_TEXT_PUSH), 0);
  Pad(0);
  Frames();
  EXPECT_EQ(gs.menuCursor, 1);
  EXPECT_EQ(gs.captureLatch, 0);
  EXPECT_EQ(Plays(SE_TEXT_PUSH), 1);
}

TEST_F(KeyConfigTest, AButtonWiderThanTheFileFieldIsRefused) {
  EnterScreen();
  Pad(1u << 27);
  Frames(3);
  EXPECT_EQ(gs.captureLatch, 0);
  EXPECT_EQ(gs.capturedMask[0], 0);
  Pad(1u << 31);
  Frames();
  EXPECT_EQ(gs.captureLatch, 0);
  Pad((1u << 26) | (1u << 30));
  Frames();
  EXPECT_EQ(gs.capturedMask[0], int32_t(1u << 26));
}

TEST_F(KeyConfigTest, RowsShowTheCursorAndWhatIsSet) {
  EnterScreen();
  Click(PAD_UP);
  // ＞【↓】　　　　　　　　　　未設定 and 　【↑】　…ＯＫ！
  EXPECT_TRUE(
      Drew("\x81\x40\x81\x79\x81\xaa\x81\x7a\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40"
           "\x81\x40\x81\x40\x81\x40\x81\x40\x82\x6e\x82\x6a\x81\x49"));
  EXPECT_TRUE(
      Drew("\x81\x84\x81\x79\x81\xab\x81\x7a\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40"
           "\x81\x40\x81\x40\x81\x40\x81\x40\x96\xa2\x90\xdd\x92\xe8"));
  Click(PAD_DOWN);
  Click(PAD_LEFT);
  // Cursor on row 3: the attract row has a tab for its last space.
  EXPECT_TRUE(
      Drew("\x81\x40\x81\x79\x8b\x7a\x82\xa2\x8a\xf1\x82\xb9\x81\x7a\x81\x40\x81\x40\x81\x40"
           "\x81\x40\x81\x40\x81\x40\t\x96\xa2\x90\xdd\x92\xe8"));
}

// Backspace cancels: the masks come back from the file (or the defaults)
// and nothing is written, also after all seven were captured.
TEST_F(KeyConfigTest, CancelSavesNothingEvenDuringTheClosingFade) {
  for (bool afterCapture : {false, true}) {
    SCOPED_TRACE(afterCapture ? "after a full capture" : "half way");
    WriteRaw(file, DEFAULT_FILE);
    for (int32_t& m : gs.padMask) m = 77;
    EnterScreen();
    if (afterCapture) {
      CaptureAll(CUSTOM);
      Frames(2);
      ASSERT_EQ(gs.fadeDirection, FADE_OUT);
    } else {
      Click(PAD_RIGHT);
      Click(PAD_UP);
    }
    Press(KEY_BACKSPACE);
    Frames();
    Release(KEY_BACKSPACE);
    // Buttons pressed while the screen closes are not captured.
    for (uint32_t s : CUSTOM) Click(s);
    ASSERT_TRUE(RunToTitle());
    EXPECT_EQ(ReadRaw(file), DEFAULT_FILE);
    ExpectMasks(DEFAULTS);
  }
  // No file: the defaults, and still no file.
  fs::remove(file);
  EnterScreen();
  Tap(KEY_BACKSPACE);
  ASSERT_TRUE(RunToTitle());
  ExpectMasks(DEFAULTS);
  EXPECT_FALSE(fs::exists(file));
}

// Esc leaves the screen as Backspace does, and the screen says so.
TEST_F(KeyConfigTest, EscCancelsLikeBackspace) {
  WriteRaw(file, DEFAULT_FILE);
  for (int32_t& m : gs.padMask) m = 77;
  EnterScreen();
  Click(PAD_RIGHT);
  EXPECT_TRUE(
      Drew("\x82\x64\x82\x93\x82\x83\x83\x4c\x81\x5b\x81\x46\x92\x86\x8e\x7e\x82\xb5\x82\xc4"
           "\x83\x5e\x83\x43\x83\x67\x83\x8b\x89\xe6\x96\xca\x82\xc9\x96\xdf\x82\xe9"));
  Tap(KEY_ESCAPE);
  ASSERT_TRUE(RunToTitle());
  EXPECT_EQ(ReadRaw(file), DEFAULT_FILE);
  ExpectMasks(DEFAULTS);
}

// Space restarts the capture; during the closing fade it cannot bring back
// the screen, so nothing is committed: no -1 for the rows it cleared.
TEST_F(KeyConfigTest, RestartDuringTheClosingFadeDoesNotSaveClearedRows) {
  WriteRaw(file, DEFAULT_FILE);
  SetDefaultPadMasks();
  EnterScreen();
  CaptureAll(CUSTOM);
  Frames(3);
  Tap(KEY_SPACE);
  EXPECT_EQ(gs.menuCursor, 0);
  ASSERT_TRUE(RunToTitle());
  EXPECT_EQ(ReadRaw(file), DEFAULT_FILE);
  ExpectMasks(DEFAULTS);

  // Before the end Space simply starts again at row 0.
  EnterScreen();
  Click(PAD_UP);
  Click(PAD_DOWN);
  Tap(KEY_SPACE);
  EXPECT_EQ(gs.menuCursor, 0);
  EXPECT_EQ(gs.capturedMask[0], -1);
  CaptureAll(CUSTOM);
  ASSERT_TRUE(RunToTitle());
  ExpectMasks(CUSTOM_MASKS);
}

}  // namespace
