/*
 * Checks how stage maps are read from fixed-width text into the global gs.fieldMap. A file holds
 * four-byte fields, eight to a cell, with 200 cells to a row and 200 rows, so value n of a cell is
 * field (row * 200 + column) * 8 + n. The loading tests write small or full files into a scratch
 * working folder, set gs.stageNumber, call LoadStageMap and look at the result through CellAt. As
 * gs outlives a test, it is set up again before cells are checked.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "backends/headless/headless_kit.h"
#include "field/map_file.h"
#include "frame/game_state.h"
#include "loop/game_start.h"

namespace fs = std::filesystem;

// Leading white space is skipped, a sign must touch its digits, and the number ends at the first
// other character. "1a23" is thus 1 and "- 12" is 0.
TEST(MapFieldParse, DecimalTextRule) {
  struct Case {
    const char* bytes;
    int value;
  } cases[] = {
      {"0012", 12}, {"12, ", 12}, {"  12", 12}, {"5,  ", 5}, {"7,  ", 7},    {"-3, ", -3},
      {"+9  ", 9},  {"abcd", 0},  {"    ", 0},  {"1a23", 1}, {"\t\n42", 42}, {"- 12", 0},
  };
  for (const Case& c : cases) {
    // Exactly four bytes with no terminator: the parser has to stop at the field's end by itself.
    char field[4];
    std::memcpy(field, c.bytes, 4);
    EXPECT_EQ(ParseMapField(field), c.value) << '"' << c.bytes << '"';
  }
  // A NUL ends the number like any other non-digit, so the nines are not read.
  const char withNul[4] = {'4', '\0', '9', '9'};
  EXPECT_EQ(ParseMapField(withNul), 4);
}

TEST(MapFile, PathByStageNumber) {
  for (int s : {0, 1, 2, 3, 4, 5, 8, 9, 11, 12})
    EXPECT_STREQ(StageMapPath(s), "./mydat/map/demoStage01.pkd") << s;
  for (int s : {6, 7, 10}) EXPECT_STREQ(StageMapPath(s), "./mydat/map/stage-001_1.pkd") << s;
  EXPECT_STREQ(StageMapPath(13), "./mydat/map/zero.pkd");
  // -1 and 14 lie just outside the valid stages 0..13.
  EXPECT_EQ(StageMapPath(-1), nullptr);
  EXPECT_EQ(StageMapPath(14), nullptr);
}

// Runs each test in a fresh folder holding mydat/map.
class MapFileLoad : public ::testing::Test {
 protected:
  // The map paths are relative, so the scratch folder must become the working folder. The process
  // id in its name keeps test processes running side by side apart.
  void SetUp() override {
    InitGameStateBlock();
    oldDir = fs::current_path();
    dir = fs::temp_directory_path() / ("map_file_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "mydat" / "map");
    fs::current_path(dir);
  }
  void TearDown() override {
    // The old working folder comes back first, so that the process does not stand in a folder
    // being deleted.
    fs::current_path(oldDir);
    fs::remove_all(dir);
  }
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / "mydat" / "map" / name, std::ios::binary) << bytes;
  }
  // A whole map whose every field is "c,  " for cell class c = (column + row) % 10.
  static std::string FullMap() {
    std::string bytes;
    // 200 rows * 200 columns * 8 values * 4 bytes.
    bytes.reserve(1280000);
    for (int row = 0; row < 200; ++row)
      for (int column = 0; column < 200; ++column)
        for (int n = 0; n < 8; ++n) bytes += std::to_string((column + row) % 10) + ",  ";
    return bytes;
  }
  fs::path oldDir, dir;
};

TEST_F(MapFileLoad, FieldOrderIsRowsThenCellsThenValues) {
  // Blank fields read as 0, so only the fields put below carry other values.
  std::string bytes(1280000, ' ');
  auto put = [&](int k, const char* four) { std::memcpy(&bytes[size_t(k) * 4], four, 4); };
  put(0, "7,  ");
  put(1, "12, ");
  put(8, "0003");
  // One row takes 200 * 8 = 1600 fields, so this is the first field of row 1. Field 1607 is the
  // eighth value of the same cell, extra[5] after the class, the pattern and five extras.
  put(1600, "  44");
  put(1607, "  -8");
  // The last field of the map: 200 * 200 * 8 - 1.
  put(319999, "9999");
  Write("demoStage01.pkd", bytes);
  gs.stageNumber = 8;
  LoadStageMap();
  EXPECT_EQ(CellAt(0, 0).terrainClass, 7);
  EXPECT_EQ(CellAt(0, 0).tilePattern, 12);
  EXPECT_EQ(CellAt(1, 0).terrainClass, 3);   // fields 8..15
  EXPECT_EQ(CellAt(0, 1).terrainClass, 44);  // fields 1600..1607
  EXPECT_EQ(CellAt(0, 1).extra[5], -8);
  EXPECT_EQ(CellAt(199, 199).extra[5], 9999);
}

TEST_F(MapFileLoad, StagesShareFiles) {
  // Four bytes are enough here: they fill the class of cell (0, 0), the only value checked.
  Write("stage-001_1.pkd", "0006");
  Write("zero.pkd", "0013");
  gs.stageNumber = 7;
  LoadStageMap();
  EXPECT_EQ(CellAt(0, 0).terrainClass, 6);
  // Loading 13 in between changes the cell, so the 6 expected for stage 10 must come from a new
  // read.
  gs.stageNumber = 13;
  LoadStageMap();
  EXPECT_EQ(CellAt(0, 0).terrainClass, 13);
  gs.stageNumber = 10;
  LoadStageMap();
  EXPECT_EQ(CellAt(0, 0).terrainClass, 6);
}

TEST_F(MapFileLoad, MissingFileOrBadStageKeepsTheMap) {
  Write("demoStage01.pkd", FullMap());
  gs.stageNumber = 0;
  LoadStageMap();
  // (3 + 4) % 10 is 7; the far cell checked below gives (199 + 198) % 10, also 7.
  EXPECT_EQ(CellAt(3, 4).terrainClass, 7);
  fs::remove(dir / "mydat" / "map" / "demoStage01.pkd");
  LoadStageMap();
  EXPECT_EQ(CellAt(3, 4).terrainClass, 7);
  gs.stageNumber = 7;  // file never written
  LoadStageMap();
  EXPECT_EQ(CellAt(199, 198).terrainClass, 7);
  gs.stageNumber = 99;
  LoadStageMap();
  EXPECT_EQ(CellAt(199, 198).terrainClass, 7);
}

TEST_F(MapFileLoad, ShortFileFillsOnlyTheCellsItReaches) {
  Write("demoStage01.pkd", FullMap());
  gs.stageNumber = 0;
  LoadStageMap();
  // Cell (0, 0) complete, cell (1, 0) gets its class and a cut field "3".
  Write("demoStage01.pkd", std::string("0001000200030004000500060007000800400") + "3");
  // The first 32 bytes fill cell (0, 0). Then come "0040" and the two bytes "03", which still read
  // as 3.
  LoadStageMap();
  EXPECT_EQ(CellAt(0, 0).terrainClass, 1);
  EXPECT_EQ(CellAt(0, 0).extra[5], 8);
  EXPECT_EQ(CellAt(1, 0).terrainClass, 40);
  EXPECT_EQ(CellAt(1, 0).tilePattern, 3);
  // Still (1 + 0) % 10 from the full map loaded before.
  EXPECT_EQ(CellAt(1, 0).extra[0], 1);  // not reached: as before
  EXPECT_EQ(CellAt(5, 0).terrainClass, 5);
  // An empty file changes nothing.
  Write("demoStage01.pkd", "");
  LoadStageMap();
  EXPECT_EQ(CellAt(0, 0).terrainClass, 1);
}

TEST_F(MapFileLoad, GarbageReadsAsZeroAndLongFilesStopAtTheLastField) {
  std::string bytes(1280000, 'x');
  bytes += "0042";  // beyond the map: ignored
  Write("demoStage01.pkd", bytes);
  // Set to a nonzero value beforehand, so the 0 expected below proves that the last field was
  // really written.
  gs.fieldMap[199][199].extra[5] = 5;
  LoadStageMap();
  EXPECT_EQ(CellAt(0, 0).terrainClass, 0);
  EXPECT_EQ(CellAt(199, 199).extra[5], 0);
}

TEST(MapCells, OutsideTheMapHasNoCell) {
  InitGameStateBlock();
  // The first index is the column, although the file runs row by row. Marking both edge columns of
  // row 5 exposes clamping: column -1 would show class 3, and column 200 pattern 4.
  gs.fieldMap[0][5].terrainClass = 3;
  gs.fieldMap[199][5].tilePattern = 4;
  struct Case {
    int column, row, terrainClass, tilePattern;
  } cases[] = {{200, 5, -1, -1}, {-1, 5, -1, -1}, {5, -1, -1, -1},
               {5, 200, -1, -1}, {0, 5, 3, 0},    {199, 5, 0, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(CellAt(c.column, c.row).terrainClass, c.terrainClass) << c.column << "," << c.row;
    EXPECT_EQ(CellAt(c.column, c.row).tilePattern, c.tilePattern) << c.column << "," << c.row;
  }
  // For editing, an outside cell is a null pointer, where CellAt gives a cell of -1 values.
  EXPECT_EQ(EditCellAt(200, 0), nullptr);
}

TEST(MapCells, BrokenWallKeepsOnlyPatternTwo) {
  InitGameStateBlock();
  struct Case {
    int pattern, after;
  } cases[] = {{2, 5}, {0, 0}, {1, 0}, {7, 0}};
  for (const Case& c : cases) {
    // Set anew for each case, since marking changes both the class and the pattern.
    gs.fieldMap[4][4] = MapCell{1, c.pattern, {}};
    MarkCellBroken(4, 4);
    EXPECT_EQ(CellAt(4, 4).terrainClass, 5);
    // The class becomes 5 in each case; pattern 2 turns into 5, while 0, 1 and 7 end as 0.
    EXPECT_EQ(CellAt(4, 4).tilePattern, c.after) << c.pattern;
  }
  MarkCellBroken(-1, 300);  // outside: nothing
}
