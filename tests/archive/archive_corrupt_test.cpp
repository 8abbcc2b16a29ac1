/*
 * Damages a small valid archive in chosen places and checks what the kit's file layer does with
 * it. SetUp keeps a descrambled copy; the tests alter fields in copies of it, scramble them again
 * and load files by their usual paths. An archive that can't be used at all gives way to loose
 * files, whereas a bad entry in a usable one makes that file fail. Error output is captured to
 * check that an archive is reported once, with its name and a reason.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "archive/archive_fixture.h"
#include "frame/archive_bytes.h"
#include "frame/archive_format.h"
#include "frame/kit.h"
#include "frame/kit_files.h"

namespace {

// The long run of one byte gives the packer something to compress, which the packed size cases
// need.
const std::vector<TreeFile> TREE = {
    {"a/one.bin", Bytes("first file")},
    {"a/two.bin", std::vector<uint8_t>(3000, 'x')},
    {"three.bin", Bytes("third")},
};

class CorruptArchiveTest : public ArchiveTest {
 protected:
  std::vector<uint8_t> plain;  // descrambled
  ArchiveKey key = DeriveArchiveKey(RUKA_ARCHIVE_KEY);

  void SetUp() override {
    ArchiveTest::SetUp();
    plain = Pack("mydat/pict.pkd", TREE);
    // The same call scrambles and descrambles. Here it turns the packed bytes into plain ones, and
    // WriteScrambled applies it again, with the same key and start position 0, to make a damaged
    // copy readable.
    ScrambleArchiveBytes(plain.data(), plain.size(), 0, key);
  }
  uint32_t Field(size_t at) const { return ReadLe32(&plain[at]); }
  void WriteScrambled(std::vector<uint8_t> bytes) {
    ScrambleArchiveBytes(bytes.data(), bytes.size(), 0, key);
    WriteFile("mydat/pict.pkd", bytes);
  }
  // Every file either loads whole and right, or fails.
  void ExpectRightOrFailed(const char* what) {
    for (const TreeFile& f : TREE) {
      bool ok = false;
      const std::vector<uint8_t> got = Load("mydat/pict/" + f.path, &ok);
      // A failed load is accepted; what must not happen is success with wrong bytes.
      if (ok) {
        EXPECT_EQ(got, f.bytes) << what << " " << f.path;
      }
    }
  }
  // Field 12 is where the tables start in the file, and field 16 is the file table's offset within
  // them, so the two add up. The entry size is that of version 2, so the packed archive must have
  // that version.
  size_t FileEntry(int n) const {
    return Field(12) + Field(16) + size_t(n) * ArchiveFileEntryBytes(2);
  }
};

TEST_F(CorruptArchiveTest, BadFieldsFailCleanly) {
  const size_t tables = Field(12), files = Field(16), dirs = Field(20);
  struct Case {
    const char* name;
    size_t at;
    uint32_t value;
  } cases[] = {
      {"tablesSize past the file", 4, 0x7FFFFFF0u},
      {"tablesStart past the file", 12, 0xFFFFFF00u},
      {"file table outside the tables", 16, 0xFFFFFFF0u},
      {"directory table outside the tables", 20, 0xFFFFFFF0u},
      {"dataStart past the file", 8, 0x7FFFFFFFu},
      {"root file count huge", tables + dirs + 8, 0xFFFFFFFFu},
      {"root first file outside", tables + dirs + 12, 0x7FFFFFF0u},
      {"name offset outside", tables + files + 44, 0xFFFFFFF0u},
      {"folder entry offset outside", FileEntry(1) + 32, 0xFFFFFF00u},
      {"data offset past the file", FileEntry(3) + 32, 0xFFFFFF00u},
      {"stored size past the file", FileEntry(3) + 36, 0x7FFFFFFFu},
      {"packed size past the file", FileEntry(4) + 40, 0x7FFFFFFFu},
      {"packed size inside the block head", FileEntry(4) + 40, 4},
      {"decoded size wrong", FileEntry(4) + 36, 100000},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = plain;
    // Guards the test's own write: a wrong offset in the list stops here instead of writing
    // outside the buffer.
    ASSERT_LE(c.at + 4, bytes.size()) << c.name;
    WriteLe32(&bytes[c.at], c.value);
    WriteScrambled(bytes);
    ExpectRightOrFailed(c.name);
  }
  // A bad version or magic makes the archive unusable: the loose file serves.
  for (size_t at : {size_t(0), size_t(2)}) {
    std::vector<uint8_t> bytes = plain;
    // Offset 0 gets a wrong magic, offset 2 the version number 4.
    WriteLe16(&bytes[at], at == 0 ? 0x1234 : 4);
    WriteScrambled(bytes);
    WriteFile("mydat/pict/three.bin", Bytes("loose"));
    EXPECT_EQ(Load("mydat/pict/three.bin"), Bytes("loose")) << at;
  }
}

// An archive that cannot be used says so once, naming itself and why; the
// folder's files are then read as plain files, as before.
TEST_F(CorruptArchiveTest, UnusableArchiveSaysOnceWhichAndWhy) {
  std::vector<uint8_t> otherKey = plain;
  // Starts from the plain bytes, so the archive is sound in itself and differs in the key alone.
  ScrambleArchiveBytes(otherKey.data(), otherKey.size(), 0, DeriveArchiveKey("OTHERK"));
  std::vector<uint8_t> badVersion = plain;
  WriteLe16(&badVersion[2], 9);
  ScrambleArchiveBytes(badVersion.data(), badVersion.size(), 0, key);
  std::vector<uint8_t> whole = plain;
  // Scrambling the untouched copy gives back the good archive. Its first 10 and 40 bytes serve as
  // the cut cases, and the whole of it as the final check.
  ScrambleArchiveBytes(whole.data(), whole.size(), 0, key);
  struct Case {
    const char* name;
    std::vector<uint8_t> archive;
    const char* why;
  } cases[] = {
      {"empty", {}, "it is empty"},
      {"cut inside the header", std::vector<uint8_t>(whole.begin(), whole.begin() + 10),
       "truncated"},
      {"cut inside the tables", std::vector<uint8_t>(whole.begin(), whole.begin() + 40),
       "truncated"},
      {"written with another key", otherKey, "wrong key"},
      {"unknown version", badVersion, "bad header"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("mydat/pict.pkd", c.archive);
    WriteFile("mydat/pict/three.bin", Bytes("loose"));
    // The capture spans both loads, so the single line counted below shows that the second request
    // adds no message.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Load("mydat/pict/three.bin"), Bytes("loose"));
    EXPECT_EQ(Load("mydat/pict/a/one.bin"), std::vector<uint8_t>()) << "not loose either";
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(Path("mydat/pict.pkd")), std::string::npos) << said;
    EXPECT_NE(said.find(c.why), std::string::npos) << said;
  }
  // The good archive replaces a bad one at the same path. Reading "third" while the loose file
  // still says "loose" shows that the earlier refusal doesn't stick.
  WriteFile("mydat/pict.pkd", whole);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Load("mydat/pict/three.bin"), Bytes("third"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a good archive says nothing";
}

// Tables that name data the archive does not hold: the file is missing as
// any other, and one line per archive names it and the first file that
// cannot be read, and why.
TEST_F(CorruptArchiveTest, DataPastTheEndIsNamedOncePerArchive) {
  struct Case {
    const char* name;
    int entry;
    size_t field;
    uint32_t value;
    const char* why;
  } cases[] = {
      {"data offset past the end", 3, 32, 0x00FFFF00u, "past the end"},
      {"offset plus size wraps 32 bits", 3, 32, 0xFFFFFFF0u, "past the end"},
      {"stored size of 4 GiB", 3, 36, 0xFFFFFFFFu, "past the end"},
      {"packed size past the end", 4, 40, 0x7FFFFFFFu, "past the end"},
      {"packed data offset past the end", 4, 32, 0xFFFFFFF0u, "past the end"},
      {"packed size inside the block head", 4, 40, 4, "shorter than a block"},
      {"packed data that does not decode", 4, 36, 100000, "does not decode"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = plain;
    WriteLe32(&bytes[FileEntry(c.entry) + c.field], c.value);
    WriteScrambled(bytes);
    WriteFile("mydat/pict/a/two.bin", Bytes("loose"));  // never served instead
    WriteFile("mydat/pict/three.bin", Bytes("loose"));
    testing::internal::CaptureStderr();
    std::vector<std::string> failed;
    // The second round asks for the broken file again. Failures are collected in the first round
    // alone, so one name is expected, and the line count must still be one after both.
    for (int round = 0; round < 2; ++round)
      for (const TreeFile& f : TREE) {
        bool ok = false;
        const std::vector<uint8_t> got = Load("mydat/pict/" + f.path, &ok);
        if (ok) {
          EXPECT_EQ(got, f.bytes) << f.path;
        } else {
          EXPECT_TRUE(got.empty()) << f.path;
          if (round == 0) failed.push_back(f.path);
        }
      }
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_EQ(failed.size(), 1u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(Path("mydat/pict.pkd")), std::string::npos) << said;
    EXPECT_NE(said.find(failed[0]), std::string::npos) << said;
    EXPECT_NE(said.find(c.why), std::string::npos) << said;
  }
}

TEST_F(CorruptArchiveTest, EveryTruncationFailsAndNoFlippedByteCrashes) {
  // The capture keeps the many expected messages out of the test output; its text is not checked.
  testing::internal::CaptureStderr();  // one line per unusable archive
  for (size_t length = 0; length < plain.size(); ++length) {
    WriteScrambled(std::vector<uint8_t>(plain.begin(), plain.begin() + long(length)));
    ExpectRightOrFailed("truncated");
  }
  for (size_t at = 0; at < plain.size(); ++at) {
    std::vector<uint8_t> bytes = plain;
    // XOR with a nonzero value is sure to change the byte, and the fresh copy keeps the damage to
    // one byte at a time.
    bytes[at] ^= 0xA5;
    WriteScrambled(bytes);
    // Without a checksum a changed size may still load: only no crash.
    for (const TreeFile& f : TREE) Load("mydat/pict/" + f.path);
  }
  testing::internal::GetCapturedStderr();
}

}  // namespace
