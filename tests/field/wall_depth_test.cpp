// Ruka and Hiyo standing next to walls: drawn with the game's own pictures
// through the SDL kit's software canvas, their sprites must show in full
// whatever wall stands south of them or beside them.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../sdl/sdl_test_support.h"
#include "characters/companion.h"
#include "characters/object_types.h"
#include "field/open_floor.h"
#include "field/scene.h"
#include "field/tile_grid.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "loop/game_start.h"
#include "mkdata.h"
#include "objects/effect_kinds.h"
#include "objects/effect_pool.h"
#include "objects/object_pool.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr int CELL = 80;
constexpr int PLAYER_RADIUS = 23;
// The sheets these frames draw from: walls, Ruka, Hiyo.
constexpr int SHEETS_USED[] = {3, OBJECT_SHEET_BASE + PLAYER, OBJECT_SHEET_BASE + COMPANION};

// The default pictures, written once per test process.
const std::string& PictureFolder() {
  static const std::string folder = [] {
    const std::string root = ProcessScratchDir() + "wall_depth";
    fs::create_directories(root);
    return WritePictures(root + "/mydat") ? root : std::string();
  }();
  return folder;
}

struct Frame {
  std::vector<uint32_t> pixels;
  int w = 0, h = 0;
  uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(w) + size_t(x)]; }
};

class WallDepth : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(PictureFolder().empty()) << "the pictures were not written";
    previous = fs::current_path();
    fs::current_path(PictureFolder());
    UseDummyDrivers();
    kit = StartOffscreenKit();
    ASSERT_NE(kit, nullptr);
    KitUseBackend(kit.get());
    InitGameStateBlock();
    for (int i = 0; i < SheetRowCount(); ++i)
      for (int used : SHEETS_USED)
        if (SheetRow(i).slot == used) {
          const SheetSpec& s = SheetRow(i);
          LoadImageSheet(s.path, s.cells, s.columns, s.rows, s.cellW, s.cellH,
                         gs.imageSheets[s.slot]);
        }
    kit->FinishLoading();
    sheets.resize(sizeof gs.imageSheets);
    std::memcpy(sheets.data(), gs.imageSheets, sizeof gs.imageSheets);
  }
  void TearDown() override {
    KitUseBackend(nullptr);
    if (kit) kit->Shutdown();
    fs::current_path(previous);
  }

  // A cleared state on open floor with the pictures loaded at set-up.
  void FreshField() {
    InitGameStateBlock();
    std::memcpy(gs.imageSheets, sheets.data(), sizeof gs.imageSheets);
    OpenFloor();
  }

  // Ruka and Hiyo as their first update leaves them, then standing still.
  void PlaceParty(float rukaX, float rukaY, float hiyoX, float hiyoY) {
    SpawnObject(PLAYER, 0, rukaX, rukaY, 0, -1, 0, 0, 0, 0, -1, 1, 0);
    SpawnObject(COMPANION, 0, hiyoX, hiyoY, 0, -1, 0, 0, 0, 0, -1, 1, 0);
    for (int i = 0; i <= gs.objectHighIndex; ++i)
      if (gs.objects[i].type == PLAYER || gs.objects[i].type == COMPANION) UpdateObject(i);
    for (int i = 0; i <= gs.objectHighIndex; ++i) {
      ObjectRecord& o = gs.objects[i];
      if (o.type != PLAYER && o.type != COMPANION) continue;
      o.x = o.drawX = o.type == PLAYER ? rukaX : hiyoX;
      o.y = o.drawY = o.type == PLAYER ? rukaY : hiyoY;
      o.sortY = o.y + (o.type == PLAYER ? 30.0f : 21.0f);
      o.frame = 0;
      o.drawMode = 0;
    }
    gs.cameraX = rukaX;
    gs.cameraY = rukaY;
    // The tile grid as a stage builds it.
    for (int s = 0; s < 192; ++s) {
      const float x = float(40 + CELL * (s % 16)), y = float(40 + CELL * (s / 16));
      SpawnEffect(EFFECT_FLOOR_TILE, s, x, y, 0, -1, float(s % 16), float(s / 16), 0, 0, -1);
      SpawnEffect(EFFECT_WALL_TILE, s, x, y, 0, -1, float(s % 16), float(s / 16), 0, 0, -1);
    }
  }

  // The frame over a plain backdrop: walls and the two sprites only (the
  // floor under a wall cell is another picture, and shadows and rings are
  // not the sprite).
  Frame Draw(uint32_t backdrop) {
    for (int i = 0; i <= gs.effectHighIndex; ++i) {
      EffectEntry& e = gs.effects[i];
      if (e.type == EFFECT_WALL_TILE) {
        e.workH = -1;  // no sway
        UpdateTileEffect(i);
      } else if (e.type >= 0) {
        e.drawMode = -1;
      }
    }
    int frames[OBJECT_CAPACITY];
    for (int i = 0; i <= gs.objectHighIndex; ++i) {
      frames[i] = gs.objects[i].frame;
      if (gs.objects[i].type != PLAYER && gs.objects[i].type != COMPANION) gs.objects[i].frame = -1;
    }
    kit->ClearScreen();
    SetBlendMode(BLEND_NONE, 255);
    DrawRect(0, 0, 1024, 768, backdrop, 1);
    DrawScene();
    for (int i = 0; i <= gs.objectHighIndex; ++i) gs.objects[i].frame = frames[i];
    Frame f;
    SDL_Surface* s = kit->Canvas().ReadBack();
    if (!s) return f;
    f.w = s->w;
    f.h = s->h;
    f.pixels.resize(size_t(f.w) * size_t(f.h));
    for (int y = 0; y < f.h; ++y)
      for (int x = 0; x < f.w; ++x)
        f.pixels[size_t(y) * size_t(f.w) + size_t(x)] =
            static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFF;
    SDL_FreeSurface(s);
    return f;
  }

  // Share of the party's opaque sprite pixels (the same over black and
  // over white) that the frame with the wall shows unchanged.
  static double Shown(const Frame& withWall, const Frame& onBlack, const Frame& onWhite) {
    int sprite = 0, shown = 0;
    for (int y = 0; y < onBlack.h; ++y)
      for (int x = 0; x < onBlack.w; ++x)
        if (onBlack.At(x, y) == onWhite.At(x, y) && onBlack.At(x, y) != 0) {
          ++sprite;
          shown += withWall.At(x, y) == onBlack.At(x, y);
        }
    return sprite < 1000 ? 0.0 : double(shown) / double(sprite);
  }

  std::unique_ptr<SdlKit> kit;
  std::vector<uint8_t> sheets;  // the handle tables after loading
  fs::path previous;
};

// Cell (column, row) of the walls; the party stands around it.
constexpr int WALL_COLUMN = 20, WALL_ROW = 20;
constexpr float CellLeft(int column) { return float(CELL * column); }
constexpr float CellTop(int row) { return float(CELL * row); }

enum class Stand { NORTH, BESIDE };

struct Spot {
  const char* what;
  Stand stand;
  int terrainClass, pattern;
};

void SetCell(int column, int row, int terrainClass, int pattern) {
  gs.fieldMap[column][row].terrainClass = terrainClass;
  gs.fieldMap[column][row].tilePattern = pattern;
}

}  // namespace

TEST_F(WallDepth, PartyShowsInFullNextToEveryWall) {
  std::vector<Spot> spots;
  // Just north of every wall: each class of each pattern row.
  for (int pattern = 0; pattern < 8; ++pattern)
    for (int cls = 0; cls <= 4; ++cls) spots.push_back({"north of", Stand::NORTH, cls, pattern});
  // Beside the rocks and the trees (Ruka west of it, Hiyo east).
  spots.push_back({"beside a rock", Stand::BESIDE, 0, 0});
  spots.push_back({"beside a tree", Stand::BESIDE, 1, 1});
  spots.push_back({"beside a marsh tree", Stand::BESIDE, 1, 3});
  spots.push_back({"beside a boulder", Stand::BESIDE, 2, 0});

  for (const Spot& spot : spots) {
    SCOPED_TRACE(std::string(spot.what) + " class " + std::to_string(spot.terrainClass) +
                 " pattern " + std::to_string(spot.pattern));
    FreshField();
    const float top = CellTop(WALL_ROW), left = CellLeft(WALL_COLUMN);
    if (spot.stand == Stand::NORTH) {
      // Ruka over the wall cell, Hiyo over the next one, both against it.
      PlaceParty(left + 40.0f, top - float(PLAYER_RADIUS) - 1.0f, left + CELL + 40.0f,
                 top - float(COMPANION_RADIUS) - 1.0f);
    } else {
      PlaceParty(left - float(PLAYER_RADIUS) - 1.0f, top + 40.0f,
                 left + CELL + float(COMPANION_RADIUS) + 1.0f, top + 40.0f);
    }
    const Frame onBlack = Draw(MakeColor(0, 0, 0));
    const Frame onWhite = Draw(MakeColor(255, 255, 255));
    SetCell(WALL_COLUMN, WALL_ROW, spot.terrainClass, spot.pattern);
    if (spot.stand == Stand::NORTH)
      SetCell(WALL_COLUMN + 1, WALL_ROW, spot.terrainClass, spot.pattern);
    const Frame withWall = Draw(MakeColor(0, 0, 0));
    ASSERT_FALSE(onBlack.pixels.empty());
    EXPECT_GE(Shown(withWall, onBlack, onWhite), 0.99);
  }
}
