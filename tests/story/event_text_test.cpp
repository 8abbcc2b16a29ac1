#include "story/event_text.h"

#include "story_fixture.h"

namespace {

using EventTextTest = StoryTest;

TEST_F(EventTextTest, PagesChainAndChoicesRepeatTheirQuestion) {
  LoadText("a" + P + "b" + P + "c\n" +            // 0, 1, 2
           "q" + P + "r" + Q + "x" + Q + "y\n" +  // 3 choice, 4, 5 pages
           "z" + Q + "\n" +                       // 6 choice without options, 7
           P + P + "s" + P + "\n");               // 8: runs and ends make no empty page
  EXPECT_EQ(Text(0), "a");
  EXPECT_EQ(EventEntry(0)->next[0], 1);
  EXPECT_EQ(EventEntry(1)->next[0], 2);
  EXPECT_EQ(EventEntry(2)->next[0], -1);

  const MessageEntry& choice = *EventEntry(3);
  EXPECT_EQ(choice.isChoice, 1);
  EXPECT_EQ(Text(3), "q" + P + "r");
  EXPECT_EQ(Option(3, 0), "x");
  EXPECT_EQ(Option(3, 1), "y");
  EXPECT_EQ(choice.options[2].length, 0);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(choice.next[k], -1);
  EXPECT_EQ(Text(4), "q");
  EXPECT_EQ(EventEntry(4)->next[0], 5);
  EXPECT_EQ(Text(5), "r");
  EXPECT_EQ(EventEntry(5)->isChoice, 0);

  EXPECT_EQ(EventEntry(6)->isChoice, 1);
  EXPECT_EQ(EventEntry(6)->options[0].length, 0);
  EXPECT_EQ(Text(7), "z");
  EXPECT_EQ(Text(8), "s");
  EXPECT_EQ(gs.eventText.entryCount, 9);
}

TEST_F(EventTextTest, CarriageReturnsStayInTheLastPiece) {
  LoadText(A + P + A + "\r\n" + A + "\r\n");
  EXPECT_EQ(Text(0), A);
  EXPECT_EQ(Text(1), A + "\r");
  EXPECT_EQ(Text(2), A + "\r");
}

TEST_F(EventTextTest, SeparatorBytesInsideOtherCharactersDoNotSplit) {
  // "\x81\x81\x94": the first pair is one character, so the "＃" bytes
  // that straddle it are no separator.
  LoadText(std::string("\x81\x81\x94\x41") + "\n");
  EXPECT_EQ(EventEntry(0)->isChoice, 0);
  EXPECT_EQ(Text(0), "\x81\x81\x94\x41");
}

TEST_F(EventTextTest, MissingFileLeavesTheEmptyTable) {
  LoadEventText("/nonexistent/event01.pkd");
  EXPECT_EQ(EventEntry(0)->text.length, 0);
  EXPECT_EQ(EventEntry(999)->next[0], -1);
  EXPECT_EQ(EventEntry(1000), nullptr);
  EXPECT_EQ(EventEntry(-1), nullptr);
}

TEST_F(EventTextTest, LinesBeyondTheLimitsAreCutNeverOverrun) {
  std::string file(700, 'x');                       // a 700-byte line: cut at 499
  file += "\n" + std::string(498, 'y') + A + "\n";  // a character cut by the limit is dropped
  file += "q";
  for (int k = 0; k < 6; ++k) file += Q + char('0' + k);  // six options: four kept
  file += "\n";
  for (int i = 0; i < 1200; ++i) file += "n\n";  // more entries than the table holds
  LoadText(file);
  EXPECT_EQ(Text(0), std::string(499, 'x'));
  EXPECT_EQ(Text(1), std::string(498, 'y'));
  EXPECT_EQ(Option(2, 3), "3");
  EXPECT_EQ(Text(3), "q");
  EXPECT_EQ(Text(4), "n");
  EXPECT_EQ(gs.eventText.entryCount, MESSAGE_ENTRIES);
  EXPECT_EQ(Text(999), "n");
  EXPECT_EQ(EventEntry(999)->next[0], -1);
}

TEST_F(EventTextTest, TheLongestPagedLineAtTheEndOfTheTableStaysInside) {
  // 998 one-line entries, then a line of many pages: only two fit.
  std::string file;
  for (int i = 0; i < 998; ++i) file += "n\n";
  for (int k = 0; k < 100; ++k) file += "p" + P;
  LoadText(file + "\n");
  EXPECT_EQ(gs.eventText.entryCount, MESSAGE_ENTRIES);
  EXPECT_EQ(EventEntry(998)->next[0], 999);
  EXPECT_EQ(EventEntry(999)->next[0], -1);
}

}  // namespace
