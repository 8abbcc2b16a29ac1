// The texts drawn over the field keep a contrast of 4.5:1 against whatever
// lies behind them, from night to snow, as they are drawn.
#include <gtest/gtest.h>

#include "backends/headless/headless_kit.h"
#include "frame/kit.h"
#include "story/field_text.h"

TEST(FieldText, ContrastRatioOfKnownPairs) {
  struct Case {
    uint32_t a, b;
    double ratio;
  } cases[] = {
      {0xFFFFFF, 0x000000, 21.0}, {0x000000, 0xFFFFFF, 21.0},  // the order does not matter
      {0x777777, 0x777777, 1.0},  {0x767676, 0xFFFFFF, 4.54},  // the grey that just passes on white
      {0x0000FF, 0xFFFFFF, 8.59},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << std::hex << c.a << " on " << c.b;
}

TEST(FieldText, EveryTextKeepsItsContrastOverAnyField) {
  for (int t = 0; t < FIELD_TEXT_COUNT; ++t) {
    const FieldTextStyle& s = FieldTextStyleOf(t);
    const double drawn = DrawnContrast(s.colour, s.backdrop);
    RecordProperty(s.what, std::to_string(WorstPlainContrast(s.colour, s.backdrop)) + " -> " +
                               std::to_string(drawn));
    EXPECT_GE(drawn, READABLE_CONTRAST) << s.what;
  }
}

TEST(FieldText, PlainWhereItReadsRimmedWhereItWouldNot) {
  struct Case {
    const char* what;
    uint32_t colour;
    FieldBackdrop backdrop;
    bool rimmed;
  } cases[] = {
      // The narrator's blue on the translucent window over pale snow.
      {"narration on the window", FieldTextColour(FIELD_TEXT_NARRATION), BACKDROP_WINDOW, true},
      {"white on the window", FieldTextColour(FIELD_TEXT_WINDOW), BACKDROP_WINDOW, false},
      {"ink on the shout's paper", FieldTextColour(FIELD_TEXT_BUBBLE), BACKDROP_SHOUT, false},
      {"a sign on paper", FieldTextColour(FIELD_TEXT_SIGN), BACKDROP_PAPER, false},
      {"a pale yellow on paper", 0xFFE080, BACKDROP_PAPER, true},
      {"white on the field", 0xFFFFFF, BACKDROP_FIELD, true},
      {"black on the field", 0x000000, BACKDROP_FIELD, true},
  };
  HeadlessKit kit;
  KitUseBackend(&kit);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kit.draws.clear();
    DrawReadableText(100, 200, "A", c.colour, c.backdrop, KIT_DEFAULT_FONT);
    ASSERT_FALSE(kit.draws.empty());
    EXPECT_EQ(kit.draws.size() > 1, c.rimmed);
    // The text itself last, where it was asked, in its own colour.
    EXPECT_EQ(kit.draws.back().colour, c.colour & 0xFFFFFF);
    EXPECT_EQ(kit.draws.back().x, 100);
    EXPECT_EQ(kit.draws.back().y, 200);
    for (size_t i = 0; i + 1 < kit.draws.size(); ++i) {
      EXPECT_GE(ContrastRatio(kit.draws[i].colour, c.colour), READABLE_CONTRAST);
      EXPECT_LE(std::abs(kit.draws[i].x - 100), 1);
      EXPECT_LE(std::abs(kit.draws[i].y - 200), 1);
    }
  }
  KitUseBackend(nullptr);
}
