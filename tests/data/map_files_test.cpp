// The three map files of the default data set, read back by the map file's
// rules: exact size, walls around the edge, and every stage's start point on
// open floor of the file its stage loads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/generated_data.h"

namespace {

constexpr size_t kFields = 320000;

// One value as the game reads it: four bytes, then the decimal rule.
int FieldValue(const std::vector<uint8_t>& file, size_t field) {
  char text[5] = {};
  for (int i = 0; i < 4; ++i) text[i] = static_cast<char>(file[field * 4 + i]);
  return std::atoi(text);
}

int TerrainClass(const std::vector<uint8_t>& file, int column, int row) {
  return FieldValue(file, static_cast<size_t>(row) * 1600 + static_cast<size_t>(column) * 8);
}

bool IsWall(int terrainClass) { return terrainClass >= 0 && terrainClass <= 4; }

struct StageStart {
  int stage;
  const char* file;
  int x, y;
};

TEST(MapFilesTest, EachFileIsAWalledFieldWithEveryStageStartOnOpenFloor) {
  const StageStart starts[] = {
      {0, "demoStage01.pkd", 8520, 15040}, {1, "demoStage01.pkd", 1000, 15040},
      {2, "demoStage01.pkd", 680, 13360},  {3, "demoStage01.pkd", 8520, 14320},
      {4, "demoStage01.pkd", 600, 4640},   {5, "demoStage01.pkd", 680, 6560},
      {6, "stage-001_1.pkd", 9320, 2960},  {7, "stage-001_1.pkd", 9840, 1280},
      {8, "demoStage01.pkd", 1640, 8440},  {9, "demoStage01.pkd", 3160, 8880},
      {10, "stage-001_1.pkd", 1640, 9920}, {11, "demoStage01.pkd", 840, 10560},
      {12, "demoStage01.pkd", 6680, 8160},
  };
  for (const char* name : {"demoStage01.pkd", "stage-001_1.pkd", "zero.pkd"}) {
    SCOPED_TRACE(name);
    std::vector<uint8_t> file = ReadAll(GeneratedMydat() + "/map/" + name);
    ASSERT_EQ(file.size(), kFields * 4);
    for (int i = 0; i < 200; ++i) {
      EXPECT_TRUE(IsWall(TerrainClass(file, i, 0)));
      EXPECT_TRUE(IsWall(TerrainClass(file, i, 199)));
      EXPECT_TRUE(IsWall(TerrainClass(file, 0, i)));
      EXPECT_TRUE(IsWall(TerrainClass(file, 199, i)));
    }
    for (const StageStart& s : starts) {
      if (std::string(s.file) != name) continue;
      EXPECT_FALSE(IsWall(TerrainClass(file, s.x / 80, s.y / 80))) << "stage " << s.stage;
    }
  }
}

}  // namespace
