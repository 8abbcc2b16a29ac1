// The default pictures: every file the game loads exists at its cell grid,
// reads back through the same image loader the game uses, is the same bytes
// on every run, and shows something in the cells the game draws.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "frame/assets.h"
#include "loop/game_start.h"
#include "mkdata.h"

namespace {

namespace fs = std::filesystem;

fs::path FreshFolder(const char* name) {
  fs::path dir =
      fs::temp_directory_path() / ("ruka_pictures_" + std::to_string(getpid()) + "_" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface LoadRgba(const fs::path& file) {
  SDL_Surface* raw = IMG_Load(file.c_str());
  if (!raw) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  return Surface(rgba);
}

Uint8 AlphaAt(SDL_Surface* s, int x, int y) {
  const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  return p[3];
}

// Share of pixels in a cell that are at least half opaque.
double CoverOfCell(SDL_Surface* s, int columns, int cellW, int cellH, int cell) {
  const int x0 = (cell % columns) * cellW;
  const int y0 = (cell / columns) * cellH;
  int covered = 0;
  for (int y = y0; y < y0 + cellH; ++y)
    for (int x = x0; x < x0 + cellW; ++x) covered += AlphaAt(s, x, y) >= 128;
  return static_cast<double>(covered) / (cellW * cellH);
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class DefaultPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = FreshFolder("a");
    written_ = WritePictures(folder_.string());
  }
  static void TearDownTestSuite() { fs::remove_all(folder_); }
  static fs::path File(const char* path) { return folder_ / path; }

  static inline fs::path folder_;
  static inline bool written_ = false;
};

// Every picture the game loads, at columns x cell width by rows x cell height
// (the larger grid for a file cut two ways).
struct PictureSize {
  const char* path;
  int width;
  int height;
};
const PictureSize kManifest[] = {
    {"pict/エフェクト/地面8.png", 640, 960},
    {"pict/エフェクト/footmark.pkd", 16, 16},
    {"pict/エフェクト/marker.pkd", 80, 80},
    {"pict/エフェクト/壁6.png", 600, 1120},
    {"pict/エフェクト/textWindowSys.pkd", 736, 384},
    {"pict/エフェクト/cursor.pkd", 180, 40},
    {"pict/エフェクト/TextWhindow.png", 640, 144},
    {"pict/エフェクト/chobo.png", 128, 64},
    {"pict/一枚絵/title800600.pkd", 800, 600},
    {"pict/エフェクト/atHP.bmp", 1280, 1120},
    {"pict/エフェクト/EFFECT_WEAPON_HUD.png", 576, 96},
    {"pict/エフェクト/filter2.png", 2048, 768},
    {"pict/エフェクト/Musimegane.png", 320, 32},
    {"pict/エフェクト/LITE.pkd", 160, 32},
    {"pict/エフェクト/TranceStatus.png", 1024, 640},
    {"pict/エフェクト/ENERGY.pkd", 64, 16},
    {"pict/エフェクト/kirakira.png", 96, 32},
    {"pict/エフェクト/Shadow.pkd", 1440, 320},
    {"pict/エフェクト/mokumoku.pkd", 64, 64},
    {"pict/エフェクト/MINI_EXPLOSION.pkd", 96, 32},
    {"pict/一枚絵/Prologue.pkd", 720, 96},
    {"pict/一枚絵/GameOver.pkd", 1024, 768},
    {"pict/一枚絵/Ending.pkd", 1024, 768},
    {"pict/エフェクト/boss1effec.pkd", 1872, 624},
    {"pict/エフェクト/tori.png", 128, 32},
    {"pict/エフェクト/hannsha.png", 512, 256},
    {"pict/エフェクト/HPcount.png", 1280, 128},
    {"pict/エフェクト/HpCure.png", 192, 64},
    {"pict/キャラ/ruka.png", 1024, 3712},
    {"pict/キャラ/ZakoBall.png", 192, 480},
    {"pict/エフェクト/ZakoBallRange.png", 32, 32},
    {"pict/キャラ/hiyo.png", 768, 864},
    {"pict/キャラ/エリア移動.pkd", 160, 80},
    {"pict/キャラ/ZakoAri.pkd", 640, 768},
    {"pict/キャラ/ZakoShot2.png", 1120, 336},
    {"pict/キャラ/ZakoCharge2.pkd", 560, 784},
    {"pict/キャラ/往復.png", 576, 288},
    {"pict/キャラ/CHARA_E_SUITS.png", 640, 384},
    {"pict/キャラ/BallZako.png", 384, 192},
    {"pict/キャラ/boss1.png", 1872, 416},
    {"pict/エフェクト/attack4.png", 1536, 576},
    {"pict/エフェクト/ItemWeapon.png", 224, 32},
    {"pict/エフェクト/小物.pkd", 2016, 144},
    {"pict/エフェクト/矩形置物.pkd", 1440, 160},
    {"pict/キャラ/Thutari.pkd", 864, 480},
    {"pict/キャラ/kyu-.pkd", 896, 224},
    {"pict/エフェクト/offsetEff.pkd", 1152, 192},
    {"pict/エフェクト/BigRectangle.png", 1280, 480},
    {"pict/キャラ/kaburi.png", 480, 288},
    {"pict/キャラ/jannku.bmp", 64, 64},
    {"pict/キャラ/bakuha.png", 1920, 192},
    {"pict/キャラ/mash.png", 384, 384},
    {"pict/キャラ/YukiUsagi.png", 384, 96},
    {"pict/エフェクト/CHARA_BROKEN_ROCK.bmp", 768, 128},
    {"pict/エフェクト/tatumaki.png", 768, 1280},
};

TEST_F(DefaultPictures, EveryManifestFileLoadsAtItsGridSize) {
  ASSERT_TRUE(written_);
  for (const PictureSize& want : kManifest) {
    SCOPED_TRACE(want.path);
    Surface s = LoadRgba(File(want.path));
    ASSERT_TRUE(s) << IMG_GetError();
    EXPECT_EQ(s->w, want.width);
    EXPECT_EQ(s->h, want.height);
  }
}

// The game's own sheets (its table and the object types'), cut the way the
// game cuts them: every sheet's file exists and holds all of its cells.
TEST_F(DefaultPictures, GameSheetTableFindsEveryCell) {
  ASSERT_TRUE(written_);
  RegisterLayerHooks();
  ASSERT_GT(SheetRowCount(), SHEET_TABLE_SIZE);
  for (int i = 0; i < SheetRowCount(); ++i) {
    const SheetSpec& sheet = SheetRow(i);
    SCOPED_TRACE(sheet.path);
    std::string path = sheet.path;
    for (char& c : path)
      if (c == '\\') c = '/';
    const std::string prefix = "./mydat/";
    ASSERT_EQ(path.compare(0, prefix.size(), prefix), 0);
    Surface s = LoadRgba(File(path.c_str() + prefix.size()));
    ASSERT_TRUE(s) << IMG_GetError();
    EXPECT_GE(s->w, sheet.columns * sheet.cellW);
    EXPECT_GE(s->h, sheet.rows * sheet.cellH);
    EXPECT_LE(sheet.cells, sheet.columns * sheet.rows);
  }
}

// The .bmp sprites are drawn over the field: their alpha must survive the
// loader, transparent around the figure and opaque inside it.
TEST_F(DefaultPictures, BmpFilesKeepTheirAlpha) {
  ASSERT_TRUE(written_);
  for (const char* path : {"pict/エフェクト/atHP.bmp", "pict/キャラ/jannku.bmp",
                           "pict/エフェクト/CHARA_BROKEN_ROCK.bmp"}) {
    SCOPED_TRACE(path);
    Surface s = LoadRgba(File(path));
    ASSERT_TRUE(s);
    EXPECT_EQ(AlphaAt(s.get(), 0, 0), 0);
    bool opaque = false;
    for (int y = 0; y < s->h && !opaque; ++y)
      for (int x = 0; x < s->w && !opaque; ++x) opaque = AlphaAt(s.get(), x, y) == 255;
    EXPECT_TRUE(opaque);
  }
}

TEST_F(DefaultPictures, TwoRunsWriteTheSameBytes) {
  ASSERT_TRUE(written_);
  fs::path second = FreshFolder("b");
  ASSERT_TRUE(WritePictures(second.string()));
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    fs::path twin = second / fs::relative(entry.path(), folder_);
    SCOPED_TRACE(twin.string());
    ASSERT_TRUE(fs::exists(twin));
    EXPECT_TRUE(ReadBytes(entry.path()) == ReadBytes(twin));
  }
  EXPECT_GE(files, static_cast<int>(std::size(kManifest)));
  fs::remove_all(second);
}

// Cells the game draws show a figure: a fair share of their pixels is opaque.
// A file cut two ways is checked through both grids.
struct MeaningfulCell {
  const char* path;
  int columns;
  int cellW;
  int cellH;
  int cell;
  const char* what;
};
const MeaningfulCell kMeaningfulCells[] = {
    {"pict/キャラ/ruka.png", 8, 128, 128, 0, "player standing, facing down"},
    {"pict/キャラ/hiyo.png", 8, 96, 96, 0, "companion walking down"},
    {"pict/キャラ/ZakoBall.png", 2, 96, 96, 9, "ball slot 66, last cell"},
    {"pict/キャラ/ZakoBall.png", 2, 96, 96, 7, "ball slot 34, last cell"},
    {"pict/エフェクト/CHARA_BROKEN_ROCK.bmp", 4, 128, 128, 3, "debris slot 62, last cell"},
    {"pict/エフェクト/CHARA_BROKEN_ROCK.bmp", 6, 128, 128, 4, "shard slot 63, armour plate"},
    {"pict/エフェクト/地面8.png", 8, 80, 80, 0, "floor tile"},
    {"pict/エフェクト/壁6.png", 5, 120, 140, 0, "wall tile"},
    {"pict/エフェクト/textWindowSys.pkd", 1, 736, 192, 0, "window frame"},
    {"pict/一枚絵/title800600.pkd", 1, 800, 600, 0, "title picture"},
    {"pict/一枚絵/GameOver.pkd", 1, 1024, 768, 0, "game-over picture"},
    {"pict/一枚絵/Ending.pkd", 1, 1024, 768, 0, "ending picture"},
    {"pict/キャラ/ruka.png", 8, 128, 128, 189, "hug with Hiyo"},
    {"pict/キャラ/ruka.png", 8, 128, 128, 230, "broken down"},
    {"pict/キャラ/hiyo.png", 8, 96, 96, 38, "collapsed companion"},
    {"pict/キャラ/ZakoAri.pkd", 5, 128, 128, 29, "tough ant recovering"},
    {"pict/キャラ/ZakoCharge2.pkd", 5, 112, 112, 34, "charger charging"},
    {"pict/キャラ/CHARA_E_SUITS.png", 5, 128, 128, 10, "shield plate"},
    {"pict/キャラ/boss1.png", 9, 208, 208, 12, "boss stunned"},
    {"pict/キャラ/mash.png", 4, 96, 96, 3, "mushroom recoiling"},
    {"pict/エフェクト/矩形置物.pkd", 9, 160, 160, 8, "sign board"},
    {"pict/エフェクト/ItemWeapon.png", 7, 32, 32, 6, "heart item"},
    {"pict/エフェクト/textWindowSys.pkd", 1, 736, 192, 1, "window backing"},
    {"pict/エフェクト/TextWhindow.png", 2, 320, 144, 1, "shout bubble"},
    {"pict/エフェクト/filter2.png", 2, 1024, 768, 0, "fade filter"},
};

TEST_F(DefaultPictures, MeaningfulCellsAreNotEmpty) {
  ASSERT_TRUE(written_);
  for (const MeaningfulCell& c : kMeaningfulCells) {
    SCOPED_TRACE(std::string(c.path) + ": " + c.what);
    Surface s = LoadRgba(File(c.path));
    ASSERT_TRUE(s);
    EXPECT_GT(CoverOfCell(s.get(), c.columns, c.cellW, c.cellH, c.cell), 0.05);
  }
}

// Cells of one animation are different pictures: a painter that ignored
// the cell number would show a frozen figure.
struct Animation {
  const char* path;
  int columns;
  int cellW;
  int cellH;
  int first;
  int count;
  const char* what;
};
const Animation kAnimations[] = {
    {"pict/キャラ/ruka.png", 8, 128, 128, 24, 8, "walk down"},
    {"pict/キャラ/ruka.png", 8, 128, 128, 112, 4, "reflect pose"},
    {"pict/キャラ/ruka.png", 8, 128, 128, 224, 7, "breaking down"},
    {"pict/キャラ/hiyo.png", 8, 96, 96, 8, 8, "companion walk sideways"},
    {"pict/キャラ/boss1.png", 9, 208, 208, 1, 8, "boss crystals turning"},
    {"pict/キャラ/bakuha.png", 10, 192, 192, 1, 9, "explosion"},
    {"pict/エフェクト/tatumaki.png", 3, 256, 320, 0, 12, "tornado"},
    {"pict/エフェクト/cursor.pkd", 5, 36, 40, 0, 4, "choice cursor"},
    {"pict/エフェクト/atHP.bmp", 8, 160, 160, 8, 16, "damage ring"},
};

bool SameCells(SDL_Surface* s, int columns, int cellW, int cellH, int a, int b) {
  for (int y = 0; y < cellH; ++y) {
    const Uint8* rowA = static_cast<const Uint8*>(s->pixels) +
                        ((a / columns) * cellH + y) * s->pitch + (a % columns) * cellW * 4;
    const Uint8* rowB = static_cast<const Uint8*>(s->pixels) +
                        ((b / columns) * cellH + y) * s->pitch + (b % columns) * cellW * 4;
    if (std::memcmp(rowA, rowB, static_cast<size_t>(cellW) * 4) != 0) return false;
  }
  return true;
}

TEST_F(DefaultPictures, AnimationFramesDiffer) {
  ASSERT_TRUE(written_);
  for (const Animation& a : kAnimations) {
    SCOPED_TRACE(std::string(a.path) + ": " + a.what);
    Surface s = LoadRgba(File(a.path));
    ASSERT_TRUE(s);
    for (int i = 0; i + 1 < a.count; ++i) {
      EXPECT_FALSE(SameCells(s.get(), a.columns, a.cellW, a.cellH, a.first + i, a.first + i + 1))
          << "cells " << a.first + i << " and " << a.first + i + 1;
    }
  }
}

}  // namespace

// A bubble tail at rotation 0 belongs to a bubble hanging below its speaker
// (rotation pi turns it for a bubble above). The bubble's edge lies one
// pixel above the tail's centre, so the tail's wide end joins it just past
// the middle of the cell and reaches no further into the bubble than a few
// pixels, clear of its text; its tip points up to the speaker.
TEST_F(DefaultPictures, BubbleTailsPointUpAndStopAtTheBubblesEdge) {
  ASSERT_TRUE(written_);
  Surface s = LoadRgba(File("pict/エフェクト/chobo.png"));
  ASSERT_TRUE(s);
  constexpr int CELL = 64;
  for (int cell = 0; cell < 2; ++cell) {
    SCOPED_TRACE(cell);
    auto width = [&](int y) {
      int n = 0;
      for (int x = cell * CELL; x < (cell + 1) * CELL; ++x) n += AlphaAt(s.get(), x, y) >= 128;
      return n;
    };
    EXPECT_GT(width(6), 0) << "the tip";
    EXPECT_GT(width(34), 2 * width(8)) << "wide where it joins the bubble";
    for (int y = 42; y < CELL; ++y) EXPECT_EQ(width(y), 0) << "row " << y;
  }
}

// The wall tiles (120 x 140, the cell's square at x 20..99, y 30..109 and
// the floor pictures 20 pixels below their cells): a block leaves the
// 20 pixels of floor at its top clear, so a figure standing north of it
// keeps its feet, and covers its cell's width from there down without a
// gap; a round wall (boulder or tree) keeps inside its cell's top edge and
// does not reach down to where the block below it starts, so it hides
// nobody north of it and is not cut by the row below.
TEST_F(DefaultPictures, WallTilesHideNothingNorthOfThemAndLeaveNoGaps) {
  ASSERT_TRUE(written_);
  Surface s = LoadRgba(File("pict/エフェクト/壁6.png"));
  ASSERT_TRUE(s);
  constexpr int W = 120, H = 140, COLUMNS = 5, ROWS = 8;
  constexpr int BLOCK_TOP = 50, BLOCK_BOTTOM = 130;  // the block below starts at 130
  for (int cell = 0; cell < COLUMNS * ROWS; ++cell) {
    const int cls = cell % COLUMNS, x0 = (cell % COLUMNS) * W, y0 = (cell / COLUMNS) * H;
    SCOPED_TRACE("cell " + std::to_string(cell));
    auto opaque = [&](int x, int y) { return AlphaAt(s.get(), x0 + x, y0 + y) >= 200; };
    if (cls == 2 || cls == 3) {
      for (int y = 0; y < BLOCK_TOP - 2; ++y)  // the ink line straddles the edge
        for (int x = 0; x < W; ++x) ASSERT_FALSE(opaque(x, y)) << x << ", " << y;
      for (int y = BLOCK_TOP + 2; y < BLOCK_BOTTOM; ++y)
        for (int x = 22; x < 98; ++x) ASSERT_TRUE(opaque(x, y)) << x << ", " << y;
    } else if (cls < 2) {
      for (int y = 0; y < 32; ++y)  // above the cell's top edge, its ink line aside
        for (int x = 0; x < W; ++x) ASSERT_FALSE(opaque(x, y)) << x << ", " << y;
      for (int y = BLOCK_BOTTOM; y < H; ++y)
        for (int x = 0; x < W; ++x) ASSERT_FALSE(opaque(x, y)) << x << ", " << y;
    }
  }
}
