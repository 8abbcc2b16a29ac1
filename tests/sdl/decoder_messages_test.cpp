// The decoding libraries' own warnings say which file they are about: each
// line they write while a file decodes is written again led by its name.
#include "backends/sdl/decoder_messages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "backends/sdl/picture_decoder.h"
#include "backends/sdl/sdl_sound.h"
#include "backends/sdl/sound_decoder.h"
#include "data/generated_data.h"
#include "sdl/sdl_test_support.h"

namespace {

// `png` with a text chunk after its header whose check sum is wrong: libpng
// warns about it (an ancillary chunk) and decodes the rest.
std::vector<uint8_t> WithDamagedTextChunk(std::vector<uint8_t> png) {
  const uint8_t chunk[] = {0, 0, 0, 4, 't', 'E', 'X', 't', 'a', 0, 'b', 'c', 1, 2, 3, 4};
  png.insert(png.begin() + 33, chunk, chunk + sizeof chunk);  // after the 8 + 25 bytes of IHDR
  return png;
}

TEST(DecoderMessages, EachDecoderLineIsLedByItsFile) {
  UseDummyDrivers();
  SdlSound mixer;  // sounds decode for the open device
  ASSERT_TRUE(mixer.Open());
  std::vector<uint8_t> mp3 = ReadAll(GeneratedMydat() + "/sound/bgm/BGM_BATTLE1.mp3");
  ASSERT_GT(mp3.size(), 20000u);
  mp3.resize(mp3.size() / 2 + 77);  // cut in the middle of a frame
  const std::vector<uint8_t> png = WithDamagedTextChunk(GridPng(2, 1, 8, 8));
  struct Case {
    const char* name;
    const char* file;
    std::function<bool()> decode;  // true: decoded all the same
    const char* warning;
  } cases[] = {
      {"a PNG with a damaged text chunk", "pict/sheet.png",
       [&] {
         return DecodePictureSheet(png, SheetGrid{2, 2, 8, 8, 256, 256}, "pict/sheet.png")
                    ->pixels != nullptr;
       },
       "libpng warning"},
      {"an MP3 cut in the middle of a frame", "sound/bgm/cut.mp3",
       [&] {
         auto s = PrepareSound(mp3, "sound/bgm/cut.mp3", SoundDecoder::STREAM_SECONDS);
         return s->music || s->chunk;
       },
       "Xing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::internal::CaptureStderr();
    const bool decoded = c.decode();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(decoded);
    EXPECT_NE(said.find(c.warning), std::string::npos) << said;
    std::istringstream lines(said);
    for (std::string line; std::getline(lines, line);)
      EXPECT_EQ(line.rfind("kit: " + std::string(c.file) + ": ", 0), 0u) << line;
  }
  // A file that decodes cleanly says nothing.
  testing::internal::CaptureStderr();
  DecodePictureSheet(GridPng(2, 1, 8, 8), SheetGrid{2, 2, 8, 8, 256, 256}, "pict/clean.png");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
