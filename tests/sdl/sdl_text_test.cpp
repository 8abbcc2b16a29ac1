#include <gtest/gtest.h>

#include <filesystem>

#include "backends/sdl/font_lookup.h"
#include "sdl/sdl_test_support.h"

namespace {

// "MS P明朝", "MS ゴシック", "メイリオ" as the game passes them (cp932).
const char MINCHO[] = "\x4d\x53\x20\x50\x96\xbe\x92\xa9";
const char GOTHIC[] = "\x4d\x53\x20\x83\x53\x83\x56\x83\x62\x83\x4e";
const char MEIRYO[] = "\x83\x81\x83\x43\x83\x8a\x83\x49";
// "ルカの灯" (cp932).
const char TITLE_WORDS[] = "\x83\x8b\x83\x4a\x82\xcc\x93\x94";

TEST(SdlFonts, TheGamesFacesResolveToTheIpaFonts) {
  struct Case {
    const char* face;
    const char* file;
  } cases[] = {{"MS P明朝", "ipam.ttf"}, {"MS ゴシック", "ipag.ttf"}, {"メイリオ", "ipaexg.ttf"}};
  for (const Case& c : cases) {
    std::string file = std::filesystem::canonical(FindFontFile(c.face)).string();
    EXPECT_NE(file.find(c.file), std::string::npos) << c.face << " -> " << file;
  }
  // An unknown face still gets a Japanese font.
  EXPECT_FALSE(FindFontFile("No Such Face").empty());
  // The packaged files taken without asking fontconfig are its own answers.
  for (const char* face : {"MS P明朝", "MS 明朝", "MS ゴシック", "MS Pゴシック", "メイリオ"})
    EXPECT_EQ(std::filesystem::canonical(FindFontFile(face)),
              std::filesystem::canonical(FindFontFileThroughFontconfig(face)))
        << face;
}

class SdlText : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDummyDrivers();
    kit = StartOffscreenKit();
    ASSERT_TRUE(kit);
  }
  std::unique_ptr<SdlKit> kit;
};

TEST_F(SdlText, JapaneseTextDrawsAndGlyphsAreCachedOnce) {
  int font = kit->CreateFont(MINCHO, 25, 5, 1, -1);
  kit->DrawString(10, 10, TITLE_WORDS, 0xFFFFFF, font);
  int lit = LitPixels(*kit);
  EXPECT_GT(lit, 100);
  EXPECT_EQ(kit->GlyphCount(), 4u);
  kit->DrawString(10, 100, TITLE_WORDS, 0xFFFFFF, font);
  EXPECT_EQ(kit->GlyphCount(), 4u) << "the second drawing reuses the glyphs";
  EXPECT_NEAR(LitPixels(*kit), 2 * lit, lit / 10);
}

// The title: "ルカの灯～ミヤビ特別仕様～" at x 120 in the title font fits the screen.
TEST_F(SdlText, TitleFitsTheScreen) {
  int font = kit->CreateFont(MEIRYO, 70, 20, 3, 1);
  kit->DrawString(120, 10,
                  "\x83\x8b\x83\x4a\x82\xcc\x93\x94\x81\x60\x83\x7e\x83\x84\x83\x72\x93\xc1"
                  "\x95\xca\x8e\x64\x97\x6c\x81\x60",
                  0xFAFAFA, font);
  EXPECT_GT(LitPixels(*kit), 1000);
  EXPECT_EQ(CountPixels(*kit, {1000, 0, 24, 120}, [](uint32_t rgb) { return rgb != 0; }), 0);
}

TEST_F(SdlText, EdgedFontsAddABlackOutline) {
  // White text on a grey field: the outline shows as black pixels around it.
  auto darkPixels = [&](int font) {
    kit->ClearScreen();
    kit->DrawRect(0, 0, 300, 100, 0x808080, 1);
    kit->DrawString(20, 20, TITLE_WORDS, 0xFFFFFF, font);
    return CountPixels(*kit, {10, 10, 270, 70}, [](uint32_t rgb) { return rgb < 0x404040; });
  };
  int plain = kit->CreateFont(MEIRYO, 40, 4, 2, -1);
  int edged = kit->CreateFont(MEIRYO, 40, 20, 3, 2);
  EXPECT_EQ(darkPixels(plain), 0);
  EXPECT_GT(darkPixels(edged), 50);
}

TEST_F(SdlText, InvalidShiftJisDrawsNothing) {
  int font = kit->CreateFont(GOTHIC, 23, 20, 1, 1);
  const char* pieces[] = {
      "\x83",      // a lead byte with nothing after it
      "\x83\x20",  // a lead byte before a byte that cannot follow it
      "\xff\xff",  // bytes that are no character
      "a\x81",     // half of a character after a valid one
      "\x85\x40",  // an unassigned code
  };
  for (const char* p : pieces) {
    kit->DrawString(10, 10, p, 0xFFFFFF, font);
    kit->DrawString(10, 10, p, 0xFFFFFF, KIT_DEFAULT_FONT);
  }
  kit->DrawString(10, 10, "", 0xFFFFFF, font);
  kit->DrawString(10, 10, nullptr, 0xFFFFFF, font);
  kit->DrawString(10, 10, "abc", 0xFFFFFF, 99);  // a font never created
  EXPECT_EQ(LitPixels(*kit), 0);
  kit->DrawString(10, 10, "abc", 0xFFFFFF, KIT_DEFAULT_FONT);
  EXPECT_GT(LitPixels(*kit), 0) << "the default font draws";
}

}  // namespace
