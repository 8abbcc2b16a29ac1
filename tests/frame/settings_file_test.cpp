// The settings file: what it keeps across a restart, what a damaged one
// costs (itself only: defaults, one line, the save untouched), and the one
// parser the file, the command line and the replays share.
#include "frame/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frame/data_folders.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "frontend/save_data.h"
#include "scratch_dir.h"

namespace fs = std::filesystem;

namespace {

// Every setting away from its default.
PlayerSettings Changed() {
  PlayerSettings s;
  s.bgmVolume = 17;
  s.seVolume = 0;
  s.fullscreen = 1;
  s.smoothScaling = 0;
  s.keys[ACTION_UP][0] = 17;  // W
  // The default first key for up moves to the second slot, so a reader that mixes up the slots is
  // caught.
  s.keys[ACTION_UP][1] = KEY_UP;
  s.keys[ACTION_REFLECT][0] = 30;  // A
  // The default here is Enter (the file shows X,Enter). An emptied second slot has to read back as
  // empty, not fall back to that default.
  s.keys[ACTION_ATTRACT][1] = NO_KEY;
  s.lanternCue = 0;
  s.screenShake = 0;
  s.reduceFlashes = 1;
  s.gameSpeed = 60;
  s.assists.gentleBoss = 1;
  s.assists.slowHiyoHearts = 1;
  return s;
}

// The text comparison covers whatever the formatter writes. The direct field checks are still
// needed: a field the formatter left out would give equal texts for two different settings.
void ExpectSame(const PlayerSettings& a, const PlayerSettings& b) {
  EXPECT_EQ(FormatSettingsText(a), FormatSettingsText(b));
  EXPECT_EQ(a.bgmVolume, b.bgmVolume);
  EXPECT_EQ(a.gameSpeed, b.gameSpeed);
  EXPECT_EQ(a.assists.gentleBoss, b.assists.gentleBoss);
  for (int k = 0; k < ACTION_COUNT; ++k)
    for (int s = 0; s < KEYS_PER_ACTION; ++s) EXPECT_EQ(a.keys[k][s], b.keys[k][s]) << k << s;
}

// Binary mode keeps the bytes exact, so line ends and stray bytes compare as written. A file that
// cannot be opened reads as an empty string, the same as an empty file.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The unnamed stream closes at the end of the statement, so the bytes are in the file before a
// loader opens it. Old content is replaced, not appended to.
void WriteAll(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// playerSettings is a global, and loading and saving take no path. The fixture therefore sets both
// the folders and the settings before each test and puts them back after it, so that nothing leaks
// into other tests.
class SettingsFileTest : public ::testing::Test {
 protected:
  fs::path dir = fs::path(ProcessScratchDir()) / "settings";
  void SetUp() override {
    // TearDown leaves the files in place, so this clears what an earlier test left, such as the
    // folder made at settings.txt.
    fs::remove_all(dir);
    fs::create_directories(dir / "save");
    UseDataFolders({(dir / "data").string(), (dir / "save").string()});
    playerSettings = PlayerSettings{};
  }
  void TearDown() override {
    ForgetDataFolders();
    playerSettings = PlayerSettings{};
  }
};

}  // namespace

TEST_F(SettingsFileTest, EverySettingSurvivesARestart) {
  // The game's own file, beside the save: written, forgotten, read back.
  playerSettings = Changed();
  LoadSettingsFile();  // none yet: the settings in force stay
  ExpectSame(playerSettings, Changed());
  playerSettings = Changed();
  SaveSettingsFile();
  ASSERT_TRUE(fs::is_regular_file(dir / "save" / "settings.txt"));
  EXPECT_FALSE(fs::exists(dir / "save" / "settings.txt.tmp"));
  // Back to the defaults first, so that a match after loading can only have come from the file.
  playerSettings = PlayerSettings{};
  LoadSettingsFile();
  ExpectSame(playerSettings, Changed());
  // The defaults written and read are the defaults again.
  playerSettings = PlayerSettings{};
  SaveSettingsFile();
  // Starting from changed values proves that defaults are written out too: a setting missing from
  // the file would keep its changed value here.
  playerSettings = Changed();
  LoadSettingsFile();
  ExpectSame(playerSettings, PlayerSettings{});
}

TEST_F(SettingsFileTest, TheFileIsDocumentedTextUnderAVersionLine) {
  const std::string text = FormatSettingsText(PlayerSettings{});
  std::istringstream lines(text);
  std::string line, firstSetting;
  int settings = 0, comments = 0;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    if (line[0] == '#') {
      ++comments;
      continue;
    }
    // The first line that is neither blank nor a comment has to be the version line, so comments
    // may stand above it.
    if (firstSetting.empty()) firstSetting = line;
    if (line.find(" = ") != std::string::npos) ++settings;
  }
  EXPECT_EQ(firstSetting, SETTINGS_VERSION_LINE);
  EXPECT_GT(comments, settings);  // every setting says what it does
  // The line feed in each wanted text pins the end of the value: 255 must not be the start of a
  // longer number.
  for (const char* want :
       {"music-volume = 255\n", "key.attract = X,Enter\n", "key.pause = Space,Esc\n",
        "game-speed = 100\n", "display = window\n", "scaling = smooth\n", "gentle-boss = off\n"})
    EXPECT_NE(text.find(want), std::string::npos) << want;
}

TEST_F(SettingsFileTest, ADamagedFileCostsOnlyItself) {
  const fs::path file = dir / "save" / "settings.txt";
  const fs::path save = dir / "save" / "saveData.pkd";
  const std::string saveBytes = " 0042\n0004\n0004\n0004\n";
  const std::string good = FormatSettingsText(Changed());
  std::string binary = std::string(SETTINGS_VERSION_LINE) + "\ngame-speed = 80\n";
  // The length is given because the bytes contain a NUL: 15 characters up to the space after the
  // equals sign plus 4 raw bytes make 19. Without it the string would end at the NUL, after 17.
  binary += std::string("music-volume = \x01\xff\x00\x7f", 19) + "\n";
  // gameSpeed shows how far the damage reached. A good speed line stands after the bad line in
  // some cases and before it in others, and counts in both; with 100 the file was refused whole or
  // the speed itself was bad.
  struct Case {
    const char* name;
    std::string bytes;
    const char* said;  // in the one line; nullptr: nothing said
    int gameSpeed;     // what the file still gave (100: nothing)
  } cases[] = {
      {"garbage", "\x12\x34 not a settings file at all\n", "not a settings file of this version",
       100},
      {"wrong version", "ruka-settings 2\ngame-speed = 80\n", "not a settings file of this version",
       100},
      {"no version line", "# only a comment\n", "no version line", 100},
      {"empty", "", "no version line", 100},
      {"unknown key", std::string(SETTINGS_VERSION_LINE) + "\nturbo = on\ngame-speed = 80\n",
       "unknown setting 'turbo'", 80},
      {"out of range",
       std::string(SETTINGS_VERSION_LINE) + "\nmusic-volume = 256\ngame-speed = 80\n",
       "bad value '256' for music-volume", 80},
      {"speed not offered", std::string(SETTINGS_VERSION_LINE) + "\ngame-speed = 75\n",
       "bad value '75' for game-speed", 100},
      {"unknown key name",
       std::string(SETTINGS_VERSION_LINE) + "\nkey.up = Banana\ngame-speed = 60\n", "for key.up",
       60},
      {"not an assignment", std::string(SETTINGS_VERSION_LINE) + "\nfullscreen\ngame-speed = 60\n",
       "is not NAME = VALUE", 60},
      {"binary bytes", binary, "not text", 80},
      {"huge line",
       std::string(SETTINGS_VERSION_LINE) +
           "\ngame-speed = 80\nkey.up = " + std::string(5000, 'A') + "\n",
       "too long", 80},
      {"huge file", std::string(SETTINGS_VERSION_LINE) + "\n" + std::string(200000, '#'),
       "larger than a settings file", 100},
      {"good", good, nullptr, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteAll(save, saveBytes);
    WriteAll(file, c.bytes);
    playerSettings = PlayerSettings{};
    testing::internal::CaptureStderr();
    LoadSettingsFile();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(playerSettings.gameSpeed, c.gameSpeed);
    if (c.said) {
      // One line per damaged file, even when the bad line holds 5000 letters or raw bytes.
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
      EXPECT_NE(said.find(c.said), std::string::npos) << said;
      EXPECT_NE(said.find(file.string()), std::string::npos) << said;
      // What was bad keeps its default; nothing else moved.
      EXPECT_EQ(playerSettings.bgmVolume, 255);
      // Matters for the key.up cases: a refused key list must not clear or half replace the
      // binding.
      EXPECT_EQ(playerSettings.keys[ACTION_UP][0], KEY_UP);
    } else {
      EXPECT_EQ(said, "");
      ExpectSame(playerSettings, Changed());
    }
    // The damaged file stays for the player to see; the save is untouched
    // and still reads.
    EXPECT_EQ(ReadAll(file), c.bytes);
    EXPECT_EQ(ReadAll(save), saveBytes);
    // Zeroed so that the 4 expected below has to come from the save file.
    gs.unlockedStage = 0;
    LoadSaveData();
    EXPECT_EQ(gs.unlockedStage, 4);
  }
}

TEST_F(SettingsFileTest, AFolderInThePlaceOfTheFileKeepsTheDefaults) {
  fs::create_directories(dir / "save" / "settings.txt");
  // Changed values, not defaults, show that a failed load leaves the settings in force alone
  // instead of resetting them.
  playerSettings = Changed();
  testing::internal::CaptureStderr();
  LoadSettingsFile();
  const std::string said = testing::internal::GetCapturedStderr();
  ExpectSame(playerSettings, Changed());
  EXPECT_NE(said.find("is a folder"), std::string::npos) << said;
  testing::internal::CaptureStderr();
  SaveSettingsFile();  // cannot replace a folder: said, nothing lost
  EXPECT_NE(testing::internal::GetCapturedStderr().find("settings"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(dir / "save" / "settings.txt"));
}

TEST(SettingAssignment, TheParserOfTheFileAndTheCommandLine) {
  struct Case {
    const char* assignment;
    bool ok;
  } cases[] = {
      {"music-volume=0", true},      {"music-volume=254", true},   {"music-volume=-1", false},
      {"effect-volume=12x", false},  {"display=fullscreen", true}, {"display=on", false},
      {"scaling=sharp", true},       {"scaling=blurry", false},    {"game-speed=80", true},
      {"game-speed=0", false},       {"key.pause=P", true},        {"key.pause=p,escape", false},
      {"key.pause=P,Esc", true},     {"key.pause=P,P", false},     {"key.pause=", false},
      {"key.pause=P,", false},       {"key.up=KP8,Up", true},      {"key.up=F11", false},
      {"lantern-cue=off", true},     {"lantern-cue=0", false},     {"slow-hiyo-hearts=on", true},
      {" gentle-boss = on ", true},  {"gentle-boss", false},       {"=on", false},
      {"no-such-setting=on", false},
  };
  // An accepted case must name a value other than the default, because the text has to differ
  // afterwards: 254 is used for the volume, as 255 would change nothing and fail. Each case starts
  // from fresh settings, so none depends on the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.assignment);
    PlayerSettings s;
    const std::string before = FormatSettingsText(s);
    std::string why;
    EXPECT_EQ(ApplySettingAssignment(s, c.assignment, why), c.ok);
    if (c.ok) {
      EXPECT_NE(FormatSettingsText(s), before);
      EXPECT_EQ(why, "");
    } else {
      EXPECT_EQ(FormatSettingsText(s), before);  // a refused value changes nothing
      EXPECT_NE(why, "");
      // The reason has to fit in the single line that the loader prints for a damaged file.
      EXPECT_EQ(why.find('\n'), std::string::npos);
    }
  }
  // Key names read in any case and write in one.
  PlayerSettings s;
  std::string why;
  // ApplySetting takes the name and value already split, where ApplySettingAssignment takes them
  // joined by an equals sign.
  ASSERT_TRUE(ApplySetting(s, "key.reflect", "a,enter", why));
  EXPECT_EQ(SettingValueText(s, "key.reflect"), "A,Enter");
}
