#include "backends/headless/media_check.h"

#include <gtest/gtest.h>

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
