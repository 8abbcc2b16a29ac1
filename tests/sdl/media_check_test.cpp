#include "backends/headless/media_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "sdl/sdl_test_support.h"

namespace {

std::vector<uint8_t> Bytes(std::initializer_list<int> list) {
  std::vector<uint8_t> b;
  for (int v : list) b.push_back(uint8_t(v));
  return b;
}

std::vector<uint8_t> Text(const char* s) { return std::vector<uint8_t>(s, s + strlen(s)); }

TEST(MediaCheck, PicturesAreAcceptedByContentAndWholeness) {
  std::vector<uint8_t> png = GridPng(2, 1, 4, 4);
  std::vector<uint8_t> bmp = GridBmp(2, 1, 4, 4);
  std::vector<uint8_t> truncated(png.begin(), png.end() - 10);
  std::vector<uint8_t> lengthPastEnd = png;
  lengthPastEnd[8] = 0x7F;  // IHDR length far beyond the file
  std::vector<uint8_t> bmpBadOffset = bmp;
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

std::vector<uint8_t> BmpClaiming(int32_t w, int32_t h) {
  std::vector<uint8_t> bmp = GridBmp(1, 1, 8, 8);
  for (int i = 0; i < 4; ++i) {
    bmp[size_t(18 + i)] = uint8_t(uint32_t(w) >> (8 * i));
    bmp[size_t(22 + i)] = uint8_t(uint32_t(h) >> (8 * i));
  }
  return bmp;
}

// Read from the header, before any decoding: a picture up to twice its
// sheet's grid each way is taken, one far larger is refused with one line.
TEST(MediaCheck, PicturesFarLargerThanTheirGridAreRefusedBeforeDecoding) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int cells, columns, rows, cellW, cellH;
    bool accepted;
  } cases[] = {
      {"the grid's size", GridPng(2, 1, 8, 8), 2, 2, 1, 8, 8, true},
      {"twice the grid each way", GridPng(2, 2, 8, 8), 1, 1, 1, 8, 8, true},
      {"three times as wide", GridPng(3, 1, 8, 8), 1, 1, 1, 8, 8, false},
      {"cells past the grid's rows count", GridPng(1, 4, 8, 8), 4, 1, 1, 8, 8, true},
      {"title picture of 20000 x 20000", PngClaiming(20000, 20000), 1, 1, 1, 800, 600, false},
      {"4 gigapixels in the header", PngClaiming(0x7FFFFFFF, 0x7FFFFFFF), 1, 1, 1, 800, 600, false},
      {"bmp of the grid's size", GridBmp(1, 1, 8, 8), 1, 1, 1, 8, 8, true},
      {"bmp of 30000 x 30000", BmpClaiming(30000, 30000), 1, 1, 1, 64, 64, false},
      {"bmp stored top-down, far too high", BmpClaiming(8, -30000), 1, 1, 1, 8, 8, false},
      {"not a picture", Text("not a picture at all"), 1, 1, 1, 8, 8, false},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(
        AcceptPictureForSheet("pict/x.png", c.bytes, c.cells, c.columns, c.rows, c.cellW, c.cellH),
        c.accepted)
        << c.name;
    const std::string said = testing::internal::GetCapturedStderr();
    const bool tooLarge = !c.accepted && LooksLikePicture(c.bytes);
    EXPECT_EQ(said.empty(), !tooLarge) << c.name << ": " << said;
    if (tooLarge) {
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
      EXPECT_NE(said.find("pict/x.png"), std::string::npos) << said;
      EXPECT_NE(said.find("far larger"), std::string::npos) << said;
    }
  }
}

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

}  // namespace
