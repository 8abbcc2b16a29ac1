/*
 * Reads files by their ordinary paths while they exist inside an archive named like their folder.
 * The tests pack a small tree, then load through the kit's file layer and compare bytes. They
 * cover format versions, path spelling, keys, which archive wins and stream access. Where a loose
 * file lies at the same path, its different content tells which source answered.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "archive/archive_fixture.h"
#include "frame/archive_cache.h"
#include "frame/kit.h"
#include "frame/kit_files.h"

namespace {

// Some names end in .pkd, the archives' own extension, and must still be served as plain entries.
// The empty file checks that zero bytes count as a successful load.
const std::vector<TreeFile> TREE = {
    {"エフェクト/footmark.pkd", Bytes("footmark")},
    {"エフェクト/壁6.png", std::vector<uint8_t>(5000, 0x42)},  // compresses
    {"キャラ/ruka.png", Bytes("ruka picture")},
    {"一枚絵/title800600.pkd", Bytes("title")},
    {"empty.bin", {}},
    {"ビ.txt", Bytes("bi")},
};

TEST_F(ArchiveTest, ServesAFolderFromTheArchiveNamedLikeIt) {
  for (uint32_t version : {0u, 1u, 2u, 3u}) {
    SCOPED_TRACE(version);
    PackOptions options = DefaultOptions();
    options.version = version;
    Pack("mydat/pict.pkd", TREE, options);
    WriteFile("mydat/map/zero.pkd", Bytes("plain map"));
    for (const TreeFile& f : TREE) {
      bool ok = false;
      EXPECT_EQ(Load("mydat/pict/" + f.path, &ok), f.bytes) << f.path;
      // For empty.bin the bytes alone can't tell success from failure, so the flag is checked too.
      EXPECT_TRUE(ok) << f.path;
      EXPECT_TRUE(KitFileExists(Path("mydat/pict/" + f.path).c_str())) << f.path;
    }
    // Other folders stay plain files.
    EXPECT_EQ(Load("mydat/map/zero.pkd"), Bytes("plain map"));
  }
}

TEST_F(ArchiveTest, PathsAreNormalisedAndAsciiCaseIsIgnored) {
  Pack("mydat/pict.pkd", TREE);
  const char* paths[] = {
      "mydat/pict/キャラ/RUKA.PNG",   "mydat/pict/キャラ/Ruka.png",
      "mydat\\pict/キャラ\\ruka.png", "mydat/./pict/エフェクト/../キャラ/ruka.png",
      "mydat/pict//キャラ/ruka.png",
  };
  for (const char* p : paths) EXPECT_EQ(Load(p), Bytes("ruka picture")) << p;
  // The game's relative paths resolve against the current folder.
  const std::string old = std::filesystem::current_path();
  // The load below uses a relative path, so the test folder has to be the current one until it's
  // done.
  std::filesystem::current_path(dir);
  std::vector<uint8_t> out;
  EXPECT_TRUE(KitLoadFile("./mydat\\pict/一枚絵/title800600.pkd", out));
  EXPECT_EQ(out, Bytes("title"));
  std::filesystem::current_path(old);
}

// The second byte of a double-byte character is never upper-cased: ビ
// (83 72) and コ (83 52) stay different names.
TEST_F(ArchiveTest, DoubleByteNamesKeepTheirCase) {
  // Upper-casing 72 gives 52, which would make the two names equal. Each archive holds one of
  // them, so a false match would show as a load that succeeds.
  Pack("mydat/pict.pkd", {{"ビ.txt", Bytes("bi")}});
  bool ok = true;
  EXPECT_EQ(Load("mydat/pict/ビ.txt"), Bytes("bi"));
  Load("mydat/pict/コ.txt", &ok);
  EXPECT_FALSE(ok);
  Pack("mydat/pict.pkd", {{"コ.txt", Bytes("ko")}});
  Load("mydat/pict/ビ.txt", &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Load("mydat/pict/コ.txt"), Bytes("ko"));
}

TEST_F(ArchiveTest, AFileMissingFromTheArchiveFailsWithTheKitsMessage) {
  Pack("mydat/pict.pkd", TREE);
  WriteFile("mydat/pict/other.png", Bytes("loose"));  // no fall-back to it
  testing::internal::CaptureStderr();
  bool ok = true;
  Load("mydat/pict/other.png", &ok);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(ok);
  EXPECT_FALSE(KitFileExists(Path("mydat/pict/other.png").c_str()));
  // The kit's message, and which file it is about.
  EXPECT_EQ(said, "アーカイブの中に指定のファイルは見つかりませんでした: " +
                      Path("mydat/pict/other.png") + "\n");
  // A folder name is not a file, nor a file a folder.
  Load("mydat/pict/キャラ", &ok);
  EXPECT_FALSE(ok);
  Load("mydat/pict/empty.bin/x", &ok);
  EXPECT_FALSE(ok);
}

TEST_F(ArchiveTest, KeysDerivedFallBackAndWrong) {
  struct Case {
    const char* name;
    const char* writerKey;
    bool fallback;
    const char* readerKey;
    bool fromArchive;
  } cases[] = {
      {"same key", "ABCDEF", false, "ABCDEF", true},
      {"key written twice", "ABCDEF", false, "ABCDEFABCDEF", true},
      {"fall-back key opens with any key", "", true, "QWERTY", true},
      {"no key on both sides", "", false, "", true},
      {"wrong key: unusable, the plain file serves", "ABCDEF", false, "ZYXWVU", false},
  };
  for (const Case& c : cases) {
    PackOptions options = DefaultOptions();
    options.keyString = c.writerKey;
    options.fallbackKey = c.fallback;
    Pack("mydat/pict.pkd", TREE, options);
    // The loose copy has other content, so a reader that falls back to it is told apart from one
    // that opened the archive.
    WriteFile("mydat/pict/キャラ/ruka.png", Bytes("loose ruka"));
    KitSetArchiveKey(c.readerKey);
    EXPECT_EQ(Load("mydat/pict/キャラ/ruka.png"),
              Bytes(c.fromArchive ? "ruka picture" : "loose ruka"))
        << c.name;
    // Clears the archive and the loose file so that the next case starts from an empty folder.
    std::filesystem::remove_all(dir / "mydat");
  }
}

TEST_F(ArchiveTest, TheFirstFolderWithAnArchiveServesTheRest) {
  // mydat.pkd holds pict/...; a deeper pict.pkd beside it is never reached.
  Pack("mydat.pkd", {{"pict/キャラ/ruka.png", Bytes("outer")}});
  // The outer archive wins although the inner one lies on the same path: the search goes from the
  // outermost folder inwards.
  Pack("mydat/pict.pkd", {{"キャラ/ruka.png", Bytes("inner")}});
  EXPECT_EQ(Load("mydat/pict/キャラ/ruka.png"), Bytes("outer"));
  // The extension is a setting; an empty one gives the default back.
  KitSetArchiveExtension("dat");
  // With the extension "dat", mydat.pkd no longer counts as an archive, though it's still there;
  // the last check finds it again.
  Pack("mydat.dat", {{"pict/キャラ/ruka.png", Bytes("dat archive")}});
  EXPECT_EQ(Load("mydat/pict/キャラ/ruka.png"), Bytes("dat archive"));
  KitSetArchiveExtension("");
  EXPECT_EQ(Load("mydat/pict/キャラ/ruka.png"), Bytes("outer"));
}

TEST_F(ArchiveTest, OpenFilesReadAsStreamsUpToTheLimit) {
  Pack("mydat/pict.pkd", TREE);
  const std::string path = Path("mydat/pict/キャラ/ruka.png");
  const int h = KitFileOpen(path.c_str());
  ASSERT_GE(h, 1);
  char buffer[8] = {};
  EXPECT_EQ(KitFileRead(h, buffer, 4), 4);
  EXPECT_EQ(std::string(buffer, 4), "ruka");
  // The content "ruka picture" has 12 bytes. From position 10 a read of 8 gets the last 2, leaves
  // the position at 12 and sets the end flag.
  EXPECT_EQ(KitFileSeek(h, 10), 0);
  EXPECT_EQ(KitFileRead(h, buffer, 8), 2);
  EXPECT_EQ(KitFileTell(h), 12);
  EXPECT_EQ(KitFileEof(h), 1);
  KitFileClose(h);
  EXPECT_EQ(KitFileRead(h, buffer, 1), -1);

  std::vector<int> handles;
  // The first handle was closed above, so the full limit is free. The same path is opened again
  // and again, which shows that the limit counts handles, not different files.
  for (int i = 0; i < KIT_OPEN_FILE_LIMIT; ++i) handles.push_back(KitFileOpen(path.c_str()));
  for (int handle : handles) EXPECT_GE(handle, 1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(KitFileOpen(path.c_str()), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "同時に開けるファイルの数が限界を超えました\n");
  for (int handle : handles) KitFileClose(handle);
  // Closing the handles must free their places, or this open would fail like the one over the
  // limit.
  EXPECT_GE(KitFileOpen(path.c_str()), 1);
}

}  // namespace
