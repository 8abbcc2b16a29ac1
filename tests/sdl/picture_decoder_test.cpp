#include "backends/sdl/picture_decoder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <sstream>
#include <thread>

#include "sdl/sdl_test_support.h"

namespace {

const SheetGrid kGrid{4, 2, 8, 8, 256, 256};

// Sheets come back whole whichever way they are asked for: stolen from the
// queue before the worker begins them, waited for, or picked up finished.
TEST(PictureDecoder, EverySheetComesBackOnceWhicheverWayItIsTaken) {
  const std::vector<uint8_t> png = GridPng(2, 2, 8, 8);
  PictureDecoder decoder;
  for (int id = 0; id < 6; ++id) decoder.Submit(id, png, kGrid);
  std::vector<int> seen(6, 0);
  for (int id : {5, 0, 3}) {  // out of order: the later ones are taken from the queue
    std::unique_ptr<DecodedSheet> sheet = decoder.Take(id);
    ASSERT_TRUE(sheet && sheet->pixels) << id;
    EXPECT_EQ(sheet->parts.size(), 4u);
    ++seen[size_t(id)];
  }
  for (int id : {1, 2, 4}) {
    int finishedId = -1;
    std::unique_ptr<DecodedSheet> sheet;
    if (!decoder.TakeFinished(finishedId, sheet)) sheet = decoder.Take(finishedId = id);
    ASSERT_TRUE(sheet && sheet->pixels);
    ++seen[size_t(finishedId)];
  }
  EXPECT_EQ(seen, std::vector<int>(6, 1));
  EXPECT_EQ(decoder.Take(3), nullptr) << "taken already";
  EXPECT_EQ(decoder.Take(99), nullptr) << "never submitted";
}

TEST(PictureDecoder, BrokenFilesSayWhyAndStopDropsWhatIsLeft) {
  PictureDecoder decoder;
  decoder.Submit(1, {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}, kGrid);
  std::unique_ptr<DecodedSheet> broken = decoder.Take(1);
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->pixels, nullptr);
  EXPECT_FALSE(broken->error.empty());

  const std::vector<uint8_t> png = GridPng(2, 2, 8, 8);
  for (int id = 10; id < 20; ++id) decoder.Submit(id, png, kGrid);
  decoder.Stop();
  int id = -1;
  std::unique_ptr<DecodedSheet> sheet;
  EXPECT_FALSE(decoder.TakeFinished(id, sheet));
  EXPECT_EQ(decoder.Take(15), nullptr);
  decoder.Submit(30, png, kGrid);  // a stopped decoder starts again
  ASSERT_TRUE(decoder.Take(30));
}

// Without a worker nothing decodes until asked: a sheet after each
// DecodeOneHere, or at once when it is taken.
TEST(PictureDecoder, WithoutAWorkerSheetsDecodeOnlyWhenAsked) {
  const std::vector<uint8_t> png = GridPng(2, 2, 8, 8);
  PictureDecoder decoder(false);
  for (int id = 0; id < 4; ++id) decoder.Submit(id, png, kGrid);
  int id = -1;
  std::unique_ptr<DecodedSheet> sheet;
  EXPECT_FALSE(decoder.TakeFinished(id, sheet)) << "decoded behind the caller's back";

  ASSERT_TRUE(decoder.DecodeOneHere());
  ASSERT_TRUE(decoder.TakeFinished(id, sheet));
  EXPECT_EQ(id, 0);
  ASSERT_TRUE(sheet && sheet->pixels);
  EXPECT_FALSE(decoder.TakeFinished(id, sheet)) << "one sheet per call";

  sheet = decoder.Take(3);  // drawn before its turn: decoded at once
  ASSERT_TRUE(sheet && sheet->pixels);
  ASSERT_TRUE(decoder.DecodeOneHere());
  ASSERT_TRUE(decoder.Take(1));
  ASSERT_TRUE(decoder.DecodeOneHere());
  ASSERT_TRUE(decoder.TakeFinished(id, sheet));
  EXPECT_EQ(id, 2);
  EXPECT_FALSE(decoder.DecodeOneHere()) << "nothing left";

  // The sheet drawn first goes ahead of those submitted before it.
  for (int later = 4; later < 8; ++later) decoder.Submit(later, png, kGrid);
  decoder.Prefer(6);
  decoder.Prefer(99);  // never submitted: nothing moves
  for (int expected : {6, 4, 5, 7}) {
    ASSERT_TRUE(decoder.DecodeOneHere());
    ASSERT_TRUE(decoder.TakeFinished(id, sheet));
    EXPECT_EQ(id, expected);
  }

  PictureDecoder threaded;
  threaded.Submit(0, png, kGrid);
  EXPECT_FALSE(threaded.DecodeOneHere()) << "the worker decodes";
  EXPECT_TRUE(threaded.Take(0));
}

// A cell larger than the largest texture cannot be packed: the sheet fails
// to decode rather than draw from outside its texture.
TEST(PictureDecoder, CellsLargerThanATextureAreRefused) {
  const SheetGrid tiny{1, 1, 16, 16, 8, 8};
  std::unique_ptr<DecodedSheet> sheet = DecodePictureSheet(GridPng(1, 1, 16, 16), tiny);
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->pixels, nullptr);
  EXPECT_FALSE(sheet->error.empty());
}

// libpng warns about each of these chunks (a text chunk with a wrong
// checksum) in two pieces; while the decoding thread warns, the game's
// thread writes its own lines. Each must stay a line of its own, led by
// the file it is about.
TEST(PictureDecoder, LibpngMessagesFromTheWorkerAreWholeLines) {
  // The chunks go before the pixels: the decoder reads no further than them.
  std::vector<uint8_t> png = GridPng(1, 1, 8, 8);
  constexpr size_t AFTER_HEADER = 8 + 25;
  constexpr int WARNINGS = 20;
  for (int i = 0; i < WARNINGS; ++i) {
    const char chunk[] = "\0\0\0\x0DtEXtComment\0hello\0\0\0\0";
    png.insert(png.begin() + AFTER_HEADER, chunk, chunk + sizeof chunk - 1);
  }

  constexpr int DECODES = 200;
  testing::internal::CaptureStderr();
  std::atomic<bool> done{false};
  std::thread worker([&] {
    for (int i = 0; i < DECODES; ++i)
      EXPECT_TRUE(DecodePictureSheet(png, kGrid, "pict/x.png")->pixels);
    done = true;
  });
  while (!done) std::fprintf(stderr, "the game's own line\n");
  worker.join();
  std::istringstream said(testing::internal::GetCapturedStderr());

  int warnings = 0, broken = 0;
  for (std::string line; std::getline(said, line);) {
    if (line == "kit: pict/x.png: libpng warning: tEXt: CRC error")
      ++warnings;
    else if (line != "the game's own line" && ++broken <= 3)
      ADD_FAILURE() << "a line run together: " << line;
  }
  EXPECT_EQ(broken, 0);
  EXPECT_EQ(warnings, WARNINGS * DECODES);
}

}  // namespace
