// The system layer's Shift-JIS conversion and path helpers, as the archive
// lookup and the kit's texts use them.
#include <gtest/gtest.h>

#include <string>

#include "frame/archive_paths.h"
#include "platform/cp932_text.h"
#include "platform/native_files.h"

namespace {

// "ルカの灯" in cp932 and in UTF-8.
const std::string CP932_TITLE = "\x83\x8b\x83\x4a\x82\xcc\x93\x94";
const std::string UTF8_TITLE = "ルカの灯";

TEST(Cp932Text, ConvertsBothWaysIntoTheCallersBuffer) {
  struct Case {
    Cp932Direction direction;
    std::string in, out;
  };
  const Case cases[] = {
      {Cp932Direction::TO_UTF8, CP932_TITLE, UTF8_TITLE},
      {Cp932Direction::FROM_UTF8, UTF8_TITLE, CP932_TITLE},
      {Cp932Direction::TO_UTF8, "abc/\\", "abc/\\"},
      // cp932's own extensions: the circled one and the half-width katakana.
      {Cp932Direction::TO_UTF8, "\x87\x40\xb1", "①ｱ"},
      {Cp932Direction::FROM_UTF8, "①ｱ", "\x87\x40\xb1"},
      {Cp932Direction::TO_UTF8, "", ""},
  };
  for (const Case& c : cases) {
    Cp932Converter converter(c.direction);
    char out[64];
    size_t length = 99;
    ASSERT_TRUE(converter.Convert(c.in.data(), c.in.size(), out, sizeof out, &length)) << c.out;
    EXPECT_EQ(std::string(out, length), c.out);
    EXPECT_EQ(out[length], 0);
  }
}

TEST(Cp932Text, RefusesBrokenTextAndTextThatDoesNotFit) {
  struct Case {
    Cp932Direction direction;
    std::string in;
    size_t outSize;
  };
  const Case cases[] = {
      {Cp932Direction::TO_UTF8, "\x83", 64},                // a lead byte without its trail
      {Cp932Direction::FROM_UTF8, "\xe3\x83", 64},          // a cut UTF-8 sequence
      {Cp932Direction::FROM_UTF8, "\xf0\x9f\x98\x80", 64},  // outside code page 932
      {Cp932Direction::TO_UTF8, CP932_TITLE, 12},           // 12 bytes and the NUL: one short
  };
  for (const Case& c : cases) {
    Cp932Converter converter(c.direction);
    char out[64] = "stale";
    size_t length = 99;
    EXPECT_FALSE(converter.Convert(c.in.data(), c.in.size(), out, c.outSize, &length)) << c.in;
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(length, 0u);
  }
}

TEST(PlatformPaths, JoinsComponentsFromTheRootOrADrive) {
  EXPECT_EQ(JoinPathComponents({"home", "ruka", "mydat"}, 2), "/home/ruka");
  EXPECT_EQ(JoinPathComponents({"C:", "Games", "mydat"}, 3), "C:/Games/mydat");
  EXPECT_EQ(JoinPathComponents({"C:"}, 5), "C:");
  EXPECT_EQ(JoinPathComponents({"x", "C:"}, 2), "/x/C:");
}

TEST(PlatformPaths, Utf8PathsSurviveTheFilesystemLibrary) {
  const std::string path = "mydat/pict/キャラ/ruka.png";
  EXPECT_EQ(PathToUtf8(PathFromUtf8(path)), path);
  EXPECT_EQ(PathToUtf8(PathFromUtf8(path).parent_path()), "mydat/pict/キャラ");
  EXPECT_TRUE(IsAbsolutePathUtf8("/mydat"));
  EXPECT_FALSE(IsAbsolutePathUtf8("./mydat"));
  EXPECT_FALSE(IsAbsolutePathUtf8(""));
}

}  // namespace
