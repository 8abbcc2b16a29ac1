/*
 * Feeds hand-damaged pictures and sounds to the checks in media_check.h and pins both the verdict
 * and the exact wording on stderr. The damaged bytes come from small valid files with a few header
 * fields overwritten or the tail cut off, so each case differs from an accepted file in one
 * respect. The table tests call the checks directly on bytes in memory; the last two write files
 * to disk and load them through a headless kit, to show that the loaders apply the same checks.
 * Stderr is captured around each call whose message matters, and a capture has to be ended before
 * the next one starts.
 */
#include "backends/common/media_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "backends/headless/headless_kit.h"
#include "frame/kit.h"
#include "scratch_dir.h"
#include "sdl/sdl_test_support.h"

namespace {

// Takes ints so that character literals and hex values can share one list; each value keeps only
// its low 8 bits.
std::vector<uint8_t> Bytes(std::initializer_list<int> list) {
  std::vector<uint8_t> b;
  for (int v : list) b.push_back(uint8_t(v));
  return b;
}

// The length comes from strlen, so the copy ends before the first NUL and carries no terminator.
std::vector<uint8_t> Text(const char* s) { return std::vector<uint8_t>(s, s + strlen(s)); }

TEST(MediaCheck, PicturesAreAcceptedByContentAndWholeness) {
  std::vector<uint8_t> png = GridPng(2, 1, 4, 4);
  std::vector<uint8_t> bmp = GridBmp(2, 1, 4, 4);
  // The closing IEND chunk is 12 bytes long (length, type, checksum, no data), so this cut leaves
  // 2 bytes of it.
  std::vector<uint8_t> truncated(png.begin(), png.end() - 10);
  std::vector<uint8_t> lengthPastEnd = png;
  // Byte 8 follows the signature and is the high byte of a big-endian length: 13 becomes
  // 0x7F00000D.
  lengthPastEnd[8] = 0x7F;  // IHDR length far beyond the file
  std::vector<uint8_t> bmpBadOffset = bmp;
  // The pixel data offset is little-endian at bytes 10 to 13; filling the low three gives at least
  // 0xFFFFFF, about 16 MB into a tiny file.
  bmpBadOffset[10] = bmpBadOffset[11] = bmpBadOffset[12] = 0xFF;
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool accepted;
  } cases[] = {
      {"png", png, true},
      {"bmp", bmp, true},
      {"png cut short", truncated, false},
      {"png chunk past end", lengthPastEnd, false},
      {"bmp data offset past end", bmpBadOffset, false},
      {"signature only", std::vector<uint8_t>(png.begin(), png.begin() + 8), false},
      {"empty", {}, false},
      {"text", Text("not a picture at all"), false},
      {"wav", ToneWav(10), false},
  };
  for (const Case& c : cases) EXPECT_EQ(LooksLikePicture(c.bytes), c.accepted) << c.name;
}

// A real 8 x 8 BMP whose header claims another size, while the pixel data stays as small as it
// was. Width sits at byte 18 and height at 22, both little-endian. A negative height, which means
// rows stored top-down, goes through uint32_t: -30000 is 0xFFFF8AD0, written as D0 8A FF FF.
std::vector<uint8_t> BmpClaiming(int32_t w, int32_t h) {
  std::vector<uint8_t> bmp = GridBmp(1, 1, 8, 8);
  for (int i = 0; i < 4; ++i) {
    bmp[size_t(18 + i)] = uint8_t(uint32_t(w) >> (8 * i));
    bmp[size_t(22 + i)] = uint8_t(uint32_t(h) >> (8 * i));
  }
  return bmp;
}

// Read from the header, before any decoding: a picture up to twice its
// sheet's grid each way is taken; one far larger, or broken, is refused with
// one line naming the file and why.
TEST(MediaCheck, RefusedPicturesSayWhichAndWhyBeforeDecoding) {
  const std::vector<uint8_t> png = GridPng(2, 1, 8, 8);
  // Takes the 12 bytes of IEND and 8 more from the chunk before it, whose length then reaches past
  // the end.
  const std::vector<uint8_t> cutInData(png.begin(), png.end() - 20);
  const std::vector<uint8_t> cutAtChunk(png.begin(), png.end() - 12);  // IEND gone
  std::vector<uint8_t> chunkPastEnd = png;
  // 33 is the 8-byte signature plus the 25 bytes of IHDR (4 length, 4 type, 13 data, 4 checksum).
  chunkPastEnd[33] = 0x7F;  // the second chunk's length, far beyond the file
  std::vector<uint8_t> bmpBadOffset = GridBmp(1, 1, 8, 8);
  bmpBadOffset[10] = bmpBadOffset[11] = bmpBadOffset[12] = 0xFF;
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    // The sheet's grid, from which the size limit follows. With one 8 x 8 cell, 16 x 16 passes and
    // 24 wide does not. Cells can need more rows than `rows` says: 4 cells in 1 column make a
    // 32-pixel-high picture acceptable, though one row alone would allow only 16.
    int cells, columns, rows, cellW, cellH;
    const char* why;  // null: accepted
  } cases[] = {
      {"the grid's size", png, 2, 2, 1, 8, 8, nullptr},
      {"twice the grid each way", GridPng(2, 2, 8, 8), 1, 1, 1, 8, 8, nullptr},
      {"three times as wide", GridPng(3, 1, 8, 8), 1, 1, 1, 8, 8, "far larger"},
      {"cells past the grid's rows count", GridPng(1, 4, 8, 8), 4, 1, 1, 8, 8, nullptr},
      {"title picture of 20000 x 20000", PngClaiming(20000, 20000), 1, 1, 1, 800, 600,
       "far larger"},
      {"4 gigapixels in the header", PngClaiming(0x7FFFFFFF, 0x7FFFFFFF), 1, 1, 1, 800, 600,
       "far larger"},
      {"bmp of the grid's size", GridBmp(1, 1, 8, 8), 1, 1, 1, 8, 8, nullptr},
      {"bmp of 30000 x 30000", BmpClaiming(30000, 30000), 1, 1, 1, 64, 64, "far larger"},
      {"bmp stored top-down, far too high", BmpClaiming(8, -30000), 1, 1, 1, 8, 8, "far larger"},
      {"png cut short inside a chunk", cutInData, 2, 2, 1, 8, 8, "past the end of the file"},
      {"png cut short before its end chunk", cutAtChunk, 2, 2, 1, 8, 8, "no end chunk"},
      {"png chunk length past the end", chunkPastEnd, 2, 2, 1, 8, 8, "past the end of the file"},
      {"png signature only", std::vector<uint8_t>(png.begin(), png.begin() + 8), 2, 2, 1, 8, 8,
       "cut short"},
      {"bmp data offset past the end", bmpBadOffset, 1, 1, 1, 8, 8, "broken header"},
      {"not a picture", Text("not a picture at all"), 1, 1, 1, 8, 8, "neither a PNG nor a BMP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::internal::CaptureStderr();
    EXPECT_EQ(
        AcceptPictureForSheet("pict/x.png", c.bytes, c.cells, c.columns, c.rows, c.cellW, c.cellH),
        c.why == nullptr);
    // Ends the capture, so it must come before the `continue` below.
    const std::string said = testing::internal::GetCapturedStderr();
    if (!c.why) {
      EXPECT_EQ(said, "");
      continue;
    }
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("pict/x.png"), std::string::npos) << said;
    EXPECT_NE(said.find(c.why), std::string::npos) << said;
  }
}

// In the MP3 cases the third byte holds the bitrate index in its high half: 9 is valid, 15 is not.
// The ID3 header is 10 bytes and declares a body of 2, so the first frame is expected at byte 12.
TEST(MediaCheck, SoundsAreAcceptedByContent) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool accepted;
  } cases[] = {
      {"wav", ToneWav(10), true},
      {"riff that is not wave", Text("RIFF\x10\0\0\0AVI LIST"), false},
      {"ogg", Text("OggS\0\x02\0\0\0\0\0\0\0\0"), true},
      // MPEG-1 layer III, 128 kbit/s, 44.1 kHz.
      {"mp3 frame", Bytes({0xFF, 0xFB, 0x90, 0x64, 0, 0, 0, 0}), true},
      {"mp3 after id3", Bytes({'I', 'D', '3', 3, 0, 0, 0, 0, 0, 2, 0, 0, 0xFF, 0xFB, 0x90, 0x64}),
       true},
      {"id3 with nothing after", Bytes({'I', 'D', '3', 3, 0, 0, 0, 0, 0, 2, 0, 0}), false},
      {"bad bitrate", Bytes({0xFF, 0xFB, 0xF0, 0x64}), false},
      {"png", GridPng(1, 1, 2, 2), false},
      {"empty", {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(LooksLikeSound(c.bytes), c.accepted) << c.name;
}

// `wav` with the 4-byte size at `at` set to `size`.
std::vector<uint8_t> WithSize(std::vector<uint8_t> wav, size_t at, uint32_t size) {
  // RIFF sizes are little-endian. The vector was passed by value, so the caller's file stays as it
  // was.
  for (int i = 0; i < 4; ++i) wav[at + size_t(i)] = uint8_t(size >> (8 * i));
  return wav;
}

// `wav` with a chunk of `size` bytes (and its pad byte) added at the end.
std::vector<uint8_t> WithChunk(std::vector<uint8_t> wav, const char* tag, uint32_t size) {
  wav.insert(wav.end(), tag, tag + 4);
  for (int i = 0; i < 4; ++i) wav.push_back(uint8_t(size >> (8 * i)));
  // Chunks are padded to an even length, but the pad byte is not counted in the chunk's own size:
  // size 3 adds 4 bytes, size 6 adds 6.
  wav.resize(wav.size() + size + (size & 1), 0);
  // The RIFF size counts everything after its own 8-byte header, so it must grow for the new chunk
  // to lie inside it.
  return WithSize(wav, 4, uint32_t(wav.size() - 8));
}

TEST(MediaCheck, WavChunksClaimingMoreThanTheFileAreRefusedBeforeDecoding) {
  const std::vector<uint8_t> wav = ToneWav(10);  // RIFF size at 4, fmt at 12, data at 36
  // The samples start at 44, after the data chunk's tag at 36 and its size at 40.
  const uint32_t data = uint32_t(wav.size() - 44);
  std::vector<uint8_t> oddLast = WithChunk(wav, "note", 3);
  oddLast.pop_back();  // the last chunk's pad byte left out, and out of the RIFF size
  oddLast = WithSize(oddLast, 4, uint32_t(oddLast.size() - 8));
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    // The tag the message must name. For the oversized LIST, `wav.size()` is where the added chunk
    // begins, so its size field is 4 bytes further on; it claims 7 with 6 present.
    const char* refusedChunk;  // nullptr: accepted
  } cases[] = {
      {"whole", wav, nullptr},
      {"data chunk claiming 2 GiB", WithSize(wav, 40, 0x80000000u), "data"},
      {"data chunk one byte too long", WithSize(wav, 40, data + 1), "data"},
      {"data chunk shorter than its bytes", WithSize(wav, 40, data - 2), nullptr},
      {"fmt chunk claiming 4 GiB", WithSize(wav, 16, 0xFFFFFFFFu), "fmt "},
      {"riff claiming more than the file", WithSize(wav, 4, uint32_t(wav.size())), "RIFF"},
      {"riff claiming 4 GiB", WithSize(wav, 4, 0xFFFFFFFFu), "RIFF"},
      {"a chunk after the data", WithChunk(wav, "LIST", 6), nullptr},
      {"an odd last chunk without its pad byte", oddLast, nullptr},
      {"a chunk after the data claiming too much",
       WithSize(WithChunk(wav, "LIST", 6), wav.size() + 4, 7), "LIST"},
      {"header only", WithSize(std::vector<uint8_t>(wav.begin(), wav.begin() + 12), 4, 4), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::internal::CaptureStderr();
    const bool accepted = AcceptSound("./mydat/sound/se/x.wav", c.bytes);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(accepted, c.refusedChunk == nullptr);
    if (c.refusedChunk) {
      // rfind with position 0 matches only at the very start, so this is a "starts with" test.
      EXPECT_EQ(said.rfind("kit: sound ./mydat/sound/se/x.wav not loaded: its " +
                               std::string(c.refusedChunk) + " chunk claims ",
                           0),
                0u)
          << said;
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    } else {
      EXPECT_EQ(said, "");
    }
  }
  // Not a sound at all: refused without a word, as before.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(AcceptSound("x", Text("not a sound")));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(MediaCheck, TheKitLoadsNoWavWhoseDataChunkClaimsTwoGibibytes) {
  const std::string file = ProcessScratchDir() + "claims_2_gib.wav";
  const std::vector<uint8_t> wav = WithSize(ToneWav(10), 40, 0x80000000u);
  std::FILE* f = std::fopen(file.c_str(), "wb");
  ASSERT_TRUE(f);
  std::fwrite(wav.data(), 1, wav.size(), f);
  std::fclose(f);
  HeadlessKit kit;
  KitUseBackend(&kit);
  testing::internal::CaptureStderr();
  EXPECT_EQ(LoadSound(file.c_str(), 3), KIT_INVALID_HANDLE);
  const std::string said = testing::internal::GetCapturedStderr();
  // The backend is a local object, so it is unset before it goes out of scope.
  KitUseBackend(nullptr);
  // 0x80000000 must print as a positive number, and 440 is what remains after the 44 header bytes.
  EXPECT_EQ(said, "kit: sound " + file +
                      " not loaded: its data chunk claims 2147483648 bytes, more than the 440 "
                      "left in the file\n");
  std::remove(file.c_str());
}

// The game names the title picture "./mydat\\pict/..."; the kit's lines
// print every path with '/'.
TEST(MediaCheck, PathsInTheKitsLinesUseSlashes) {
  const std::filesystem::path dir = std::filesystem::path(ProcessScratchDir()) / "slashes";
  std::filesystem::create_directories(dir / "mydat/pict");
  std::filesystem::create_directories(dir / "mydat/sound");
  // ASSERT_TRUE returns from this lambda only; the test itself goes on after a failed open.
  const auto put = [&](const char* name, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen((dir / name).c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  };
  put("mydat/pict/big.png", PngClaiming(20000, 20000));
  put("mydat/sound/long.wav", WithSize(ToneWav(10), 40, 0x80000000u));
  const std::filesystem::path before = std::filesystem::current_path();
  // The paths under test are relative, so the working directory has to be the scratch folder while
  // they load.
  std::filesystem::current_path(dir);
  HeadlessKit kit;
  KitUseBackend(&kit);
  int handle = 0;
  testing::internal::CaptureStderr();
  LoadImageSheet("./mydat\\pict/big.png", 1, 1, 1, 800, 600, &handle);
  LoadSound(".\\mydat\\sound/long.wav", 3);
  const std::string said = testing::internal::GetCapturedStderr();
  KitUseBackend(nullptr);
  // Restored before the folder is removed, and ahead of the checks, so a failed expectation leaves
  // nothing behind for later tests.
  std::filesystem::current_path(before);
  std::filesystem::remove_all(dir);
  EXPECT_NE(said.find("kit: picture ./mydat/pict/big.png not loaded"), std::string::npos) << said;
  EXPECT_NE(said.find("kit: sound ./mydat/sound/long.wav not loaded"), std::string::npos) << said;
  // Covers the whole captured output, not just the two lines looked for above.
  EXPECT_EQ(said.find('\\'), std::string::npos) << said;
}

}  // namespace
