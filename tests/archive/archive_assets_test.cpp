/*
 * Builds one asset tree as loose files, packs its picture and sound folders into two archives, and
 * checks that the game's load gets the same from both. AssetPaths lists what to read, LoadFrom
 * records the bytes and the paths behind the handles, and the test compares the two records. Each
 * load switches the current folder and resets the shared game state, so the loads must run one
 * after the other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "archive/archive_fixture.h"
#include "backends/headless/headless_kit.h"
#include "data/generated_data.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/kit_files.h"
#include "loop/game_start.h"
#include "mkdata.h"

namespace {

namespace fs = std::filesystem;

// Every file the game's asset load opens.
std::vector<std::string> AssetPaths() {
  std::vector<std::string> paths;
  RegisterLayerHooks();
  for (int i = 0; i < SheetRowCount(); ++i) paths.push_back(SheetRow(i).path);
  for (int i = 0; i < SE_COUNT; ++i)
    if (*SoundEffectPath(i)) paths.push_back(SoundEffectPath(i));
  paths.push_back("./mydat/sound/bgm/BGM_BATTLE1.mp3");
  return paths;
}

struct Loaded {
  std::map<std::string, std::vector<uint8_t>> bytes;
  std::vector<std::string> sheetPaths, soundPaths;  // per handle slot, as the kit saw them
};

// Reads every asset through the kit's file layer and runs the game's asset
// load on the headless kit, from `runDir`.
Loaded LoadFrom(const fs::path& runDir) {
  const fs::path old = fs::current_path();
  // Asset paths such as "./mydat/..." are relative, so the current folder decides which tree is
  // read. The old one is restored at the end for the next load.
  fs::current_path(runDir);
  Loaded loaded;
  for (const std::string& p : AssetPaths()) {
    std::vector<uint8_t> out;
    EXPECT_TRUE(KitLoadFile(p.c_str(), out)) << runDir << " " << p;
    loaded.bytes[p] = out;
  }
  HeadlessKit kit;
  InitGameStateBlock();
  KitUseBackend(&kit);
  kit.Startup();
  LoadAssets();
  for (int s = 0; s < SHEET_SLOTS; ++s)
    loaded.sheetPaths.push_back(kit.ImagePath(gs.imageSheets[s][0]));
  for (int i = 0; i < SE_COUNT; ++i) loaded.soundPaths.push_back(kit.SoundPath(gs.seHandles[i]));
  // The kit is a local object, so the backend must be detached before it goes out of scope.
  KitUseBackend(nullptr);
  fs::current_path(old);
  return loaded;
}

TEST_F(ArchiveTest, GameAssetsLoadTheSameFromArchivesAsFromLooseFiles) {
  const fs::path loose = dir / "loose", packed = dir / "packed";
  ASSERT_TRUE(WritePictures((loose / "mydat").string()));
  fs::copy(fs::path(GeneratedMydat()) / "sound", loose / "mydat" / "sound",
           fs::copy_options::recursive);
  fs::create_directories(packed / "mydat");
  for (const char* folder : {"pict", "sound"}) {
    PackEntry tree;
    std::string error;
    std::vector<uint8_t> archive;
    ASSERT_TRUE(ReadPackFolder((loose / "mydat" / folder).string(), tree, error)) << error;
    ASSERT_TRUE(WriteArchiveBytes(tree, DefaultOptions(), archive, error)) << error;
    WriteFile("packed/mydat/" + std::string(folder) + ".pkd", archive);
  }
  // With no loose picture folder here, pictures that load from this tree must come from the
  // archive.
  ASSERT_FALSE(fs::exists(packed / "mydat" / "pict"));

  const Loaded a = LoadFrom(loose), b = LoadFrom(packed);
  for (const auto& [path, bytes] : a.bytes) {
    EXPECT_FALSE(bytes.empty()) << path;
    EXPECT_TRUE(bytes == b.bytes.at(path)) << path;
  }
  // The same sheets and sounds got handles (the kit names them by path).
  EXPECT_EQ(a.sheetPaths, b.sheetPaths);
  EXPECT_EQ(a.soundPaths, b.soundPaths);
  // Two loads that failed alike would also compare equal; a named title sheet rules that out.
  EXPECT_FALSE(b.sheetPaths[SHEET_TITLE].empty());
}

}  // namespace
