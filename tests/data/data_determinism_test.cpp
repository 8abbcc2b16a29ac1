// Two runs of the generator write the same bytes (no clock, no unseeded
// randomness), file for file.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/generated_data.h"

TEST(GeneratedDataTest, TwoRunsWriteIdenticalFiles) {
  namespace fs = std::filesystem;
  const std::string first = GeneratedMydat();
  const std::string second = GenerateAgain("second");
  ASSERT_FALSE(second.empty());
  size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(first)) {
    if (!entry.is_regular_file()) continue;
    std::string relative = fs::relative(entry.path(), first).string();
    SCOPED_TRACE(relative);
    ASSERT_TRUE(fs::exists(fs::path(second) / relative));
    EXPECT_TRUE(ReadAll(entry.path().string()) == ReadAll((fs::path(second) / relative).string()));
    ++files;
  }
  EXPECT_GT(files, 90u);
}
