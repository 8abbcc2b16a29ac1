#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../objects/object_fixture.h"
#include "backends/common/media_check.h"
#include "field/scene.h"
#include "field/tile_grid.h"
#include "frame/settings.h"
#include "frame/shake.h"
#include "objects/effect_pool.h"
#include "objects/object_type.h"

namespace {
// Handle of cell `cell` of sheet `sheet` in these tests (never 0).
int H(int sheet, int cell) { return sheet * 1000 + cell + 1; }
}  // namespace

class Scene : public ObjectFixture {
 protected:
  void SetUp() override {
    ObjectFixture::SetUp();
    // Gives each sheet cell its own handle, so a draw call names its picture: sheet 3, cell 17 is
    // 3018.
    for (int s = 0; s < SHEET_SLOTS; ++s)
      for (int c = 0; c < SHEET_CELLS; ++c) gs.imageSheets[s][c] = H(s, c);
    OpenFloor();
    // With the camera here, world and screen positions coincide: a wall tile at world (520, 360)
    // is also drawn at (520, 360).
    gs.cameraX = 512;
    gs.cameraY = 384;
  }
  // The tile grid as the stage set-up builds it: floor then wall per slot.
  void BuildTileGrid() {
    // 16 columns by 12 rows of 80-pixel tiles. In an empty pool slot s gets entries 2s (floor) and
    // 2s + 1 (wall), and the tests index gs.effects by that rule, so nothing may be spawned
    // earlier.
    for (int s = 0; s < 192; ++s) {
      float x = float(40 + 80 * (s % 16)), y = float(40 + 80 * (s / 16));
      SpawnEffect(0, s, x, y, 0, -1, float(s % 16), float(s / 16), 0, 0, -1);
      SpawnEffect(3, s, x, y, 0, -1, float(s % 16), float(s / 16), 0, 0, -1);
    }
  }
  void RunTiles() {
    for (int i = 0; i <= gs.effectHighIndex; ++i) UpdateTileEffect(i);
  }
  // The returned pointer points into kit.draws, so clearing the list or drawing more makes it
  // invalid.
  const DrawCall* FindDraw(int handle) const {
    for (const DrawCall& d : kit.draws)
      if (d.kind == DrawCall::IMAGE && d.handle == handle) return &d;
    return nullptr;
  }
  // Gives the position of the first call with this handle, or -1. A handle drawn twice needs its
  // own search for the last one.
  int DrawIndex(int handle) const {
    for (size_t i = 0; i < kit.draws.size(); ++i)
      if (kit.draws[i].handle == handle) return int(i);
    return -1;
  }
};

TEST_F(Scene, TileSlotShowsTheCellUnderIt) {
  int column, row;
  // Slot 88 is grid column 8, row 5. The camera at (512, 384) stands in cell (6, 4), as 512 / 80 =
  // 6 and 384 / 80 = 4, and this slot shows the camera's own cell.
  TileSlotCell(88, &column, &row);
  EXPECT_EQ(column, 6);
  EXPECT_EQ(row, 4);
  SetCell(6, 4, 2, 3);
  BuildTileGrid();
  gs.effects[88 * 2 + 1].workH = -1;  // not swaying
  RunTiles();
  const EffectEntry& wall = gs.effects[88 * 2 + 1];
  EXPECT_FLOAT_EQ(wall.x, 520);  // the wall tile stands on the cell centre
  EXPECT_FLOAT_EQ(wall.y, 360);
  kit.draws.clear();
  DrawScene();
  // For class 2, pattern 3 the floor cell is 8 * 3 + 2 = 26 and the wall cell 5 * 3 + 2 = 17. The
  // floor is drawn 20 pixels below the cell centre, the wall on it.
  const DrawCall* floor = FindDraw(H(0, 8 * 3 + 2));
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->x, 520);
  EXPECT_EQ(floor->y, 380);
  const DrawCall* wallDraw = FindDraw(H(3, 5 * 3 + 2));
  ASSERT_NE(wallDraw, nullptr);
  EXPECT_EQ(wallDraw->x, 520);
  EXPECT_EQ(wallDraw->y, 360);
}

TEST_F(Scene, TilePictures) {
  struct Case {
    const char* what;
    int terrainClass, pattern;
    int floorFrame, floorFlip, wallFrame, wallFlip;
  } cases[] = {
      {"class 3 pattern 15: mirrored", 3, 15, 59, 1, 38, 1},
      {"class 3 pattern 8", 3, 8, 3, 0, 3, 1},
      {"class 4 pattern 9", 4, 9, 76, 0, 29, 1},
      {"class 4 pattern 6", 4, 6, 52, 0, 29, 0},
      {"class 6: floor only", 6, 2, 22, 0, -1, 0},
      {"class 5 (broken)", 5, 5, 45, 0, -1, 0},
  };
  BuildTileGrid();
  // Frames are picture row times 8 (floor) or 5 (wall) plus the class. Class 3, pattern 15 uses
  // row 7 mirrored: 8 * 7 + 3 = 59 and 5 * 7 + 3 = 38. Class 4, pattern 9 keeps floor row 9 (76)
  // but takes wall row 5 mirrored (29). Floor and wall can therefore flip independently.
  for (const Case& c : cases) {
    SetCell(6, 4, c.terrainClass, c.pattern);
    RunTiles();
    const EffectEntry& floor = gs.effects[88 * 2];
    const EffectEntry& wall = gs.effects[88 * 2 + 1];
    EXPECT_EQ(floor.frame, c.floorFrame) << c.what;
    EXPECT_EQ(floor.flip, c.floorFlip) << c.what;
    EXPECT_EQ(wall.frame, c.wallFrame) << c.what;
    // With frame -1 no wall is drawn, so its flip has no meaning and is not compared.
    if (c.wallFrame != -1) {
      EXPECT_EQ(wall.flip, c.wallFlip) << c.what;
    }
  }
}

TEST_F(Scene, SlotsOffTheMapDrawNothing) {
  BuildTileGrid();
  gs.cameraX = 100;  // column 1: slots of columns 0..6 look at columns -7..-1
  gs.cameraY = 100;
  RunTiles();
  for (int s : {0, 6, 16 * 3}) {
    EXPECT_EQ(gs.effects[2 * s].frame, -1) << s;
    EXPECT_EQ(gs.effects[2 * s + 1].frame, -1) << s;
  }
  EXPECT_NE(gs.effects[2 * (16 * 6 + 10)].frame, -1);
  gs.cameraX = 199 * 80 + 40;
  RunTiles();
  EXPECT_EQ(gs.effects[2 * 15].frame, -1);  // column 206
}

TEST_F(Scene, StruckWallSwaysFor21Frames) {
  BuildTileGrid();
  SetCell(6, 4, 1, 1);
  RunTiles();
  EffectEntry& wall = gs.effects[88 * 2 + 1];
  // workH is the sway countdown and workD the sideways offset. Counts 20 down to 0 give 21
  // displaced updates; the last leaves -1, so the 22nd puts the wall back at rest.
  wall.workH = 20;
  wall.workD = 5;
  int offsets[22];
  for (int f = 0; f < 22; ++f) {
    UpdateTileEffect(88 * 2 + 1);
    offsets[f] = int(wall.drawX - wall.x);
  }
  EXPECT_EQ(offsets[0], 5);
  EXPECT_EQ(offsets[1], -5);  // sides change after every even count
  EXPECT_EQ(offsets[2], -5);
  EXPECT_EQ(offsets[3], 5);
  EXPECT_NE(offsets[20], 0);
  EXPECT_EQ(offsets[21], 0);
  EXPECT_EQ(wall.workH, -1);
}

TEST_F(Scene, WallsAndObjectsMergeByDepth) {
  for (int i = 0; i < 3; ++i) SpawnEffect(3, 0, 512, 384, 0, -1, 0, 0, 0, 0, -1);
  for (int i = 0; i < 3; ++i) {
    gs.effects[i].age = 0;
    gs.effects[i].frame = i;
    gs.effects[i].drawMode = 0;
  }
  // A wall sorts by its cell's north edge, 90 px above its sortY.
  gs.effects[0].sortY = 390.0f;  // edge equal to the object's trunc: drawn after it
  gs.effects[1].sortY = 389.9f;  // edge above it: drawn before it
  gs.effects[2].sortY = 140.0f;
  int a = Place(3, 512, 384, 10);
  int b = Place(3, 512, 384, 10);
  int c = Place(3, 512, 384, 10);
  gs.objects[a].sortY = 300.7f;
  gs.objects[b].sortY = 300.2f;  // same trunc as a: lower slot first
  gs.objects[c].sortY = 10.0f;
  gs.objects[a].frame = 1;
  gs.objects[b].frame = 2;
  gs.objects[c].frame = 3;
  DrawScene();
  // Walls that fall below an object's key are drawn in slot order, not by depth.
  int order[] = {DrawIndex(H(40, 3)), DrawIndex(H(3, 1)),  DrawIndex(H(3, 2)),
                 DrawIndex(H(40, 1)), DrawIndex(H(40, 2)), DrawIndex(H(3, 0))};
  for (int i = 0; i < 6; ++i) ASSERT_NE(order[i], -1) << i;
  for (int i = 0; i + 1 < 6; ++i) EXPECT_LT(order[i], order[i + 1]) << i;
}

TEST_F(Scene, EffectGroupsDrawInTheirFixedOrder) {
  struct Spawn {
    int kind, variant;
  } spawns[] = {{30, 0}, {5, 0},  {4, 0}, {6, 0},  {17, 2}, {17, 0},
                {28, 0}, {20, 0}, {1, 0}, {14, 1}, {27, 0}};
  for (const Spawn& s : spawns) {
    SpawnEffect(s.kind, s.variant, 512, 384, 0, -1, 0, 0, 0, 0, -1);
    // The pool fills from the front here, so the high index is the entry just spawned.
    EffectEntry& e = gs.effects[gs.effectHighIndex];
    // An entry with age -1 counts as not yet initialised and is not drawn, so the age is set by
    // hand instead of running an update.
    e.age = 0;
    e.frame = 7;
  }
  DrawScene();
  // The companion's hearts (kind 30, slot 0) come last, over the red filter
  // (kind 14) and the birds (kind 27).
  int expected[] = {H(1, 7),  H(20, 7), H(17, 7) /* variant 2, with the unnamed */,
                    H(28, 7), H(14, 7), H(6, 7),
                    H(27, 7), H(4, 7),  H(5, 7),
                    H(30, 7)};
  int last = -1;
  for (int handle : expected) {
    int at = DrawIndex(handle);
    ASSERT_NE(at, -1) << handle;
    EXPECT_GT(at, last) << handle;
    last = at;
  }
  // Kind 17 variant 0 is drawn in the overlay group, after kind 28.
  int overlay17 = -1;
  // Both kind 17 entries share one handle, so this keeps the last match, where DrawIndex would
  // stop at the first.
  for (size_t i = 0; i < kit.draws.size(); ++i)
    if (kit.draws[i].handle == H(17, 7)) overlay17 = int(i);
  EXPECT_GT(overlay17, DrawIndex(H(28, 7)));
}

TEST_F(Scene, ObjectDrawModesAndCulling) {
  int o = Place(4, 600, 400, 10);
  ObjectRecord& r = gs.objects[o];
  r.drawX = 600.9f;
  r.drawY = 399.5f;
  r.frame = 2;
  r.tintR = 10;
  r.tintG = 20;
  r.tintB = 30;
  r.blendParam = 99;
  struct Case {
    int mode;
    int draws;
    int lastBlend;
    bool tinted;
  } cases[] = {{0, 1, BLEND_NONE, false}, {1, 2, BLEND_ADD, true}, {2, 1, BLEND_NONE, true},
               {3, 2, BLEND_ALPHA, true}, {4, 1, BLEND_ADD, true}, {5, 1, BLEND_SUB, true},
               {6, 1, BLEND_ALPHA, true}, {9, 1, BLEND_NONE, true}};
  // Modes 1 and 3 draw an object twice, first plain and then blended, so the last call carries the
  // mode's blend and tint. Positions are cut, not rounded: 600.9 gives 600 and 399.5 gives 399.
  for (const Case& c : cases) {
    r.drawMode = c.mode;
    kit.draws.clear();
    DrawObjectSprite(o);
    ASSERT_EQ(int(kit.draws.size()), c.draws) << c.mode;
    const DrawCall& d = kit.draws.back();
    EXPECT_EQ(d.handle, H(41, 2));
    EXPECT_EQ(d.x, 600);
    EXPECT_EQ(d.y, 399);
    EXPECT_EQ(d.blendMode, c.lastBlend) << c.mode;
    EXPECT_EQ(d.r, c.tinted ? 10 : 255) << c.mode;
    if (c.draws == 2) {
      EXPECT_EQ(kit.draws[0].blendMode, BLEND_NONE);
    }
  }
  // Effects draw modes 1 and 3 once.
  SpawnEffect(13, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1);
  gs.effects[0].age = 0;
  gs.effects[0].drawMode = 1;
  kit.draws.clear();
  DrawEffectSprite(0);
  EXPECT_EQ(kit.draws.size(), 1u);

  struct Cull {
    float x, y;
    int margin;
    bool drawn;
  } culls[] = {{512 + 510.9f, 384, -1, true}, {512 + 511, 384, -1, false},
               {512 + 600, 384, 96, true},    {512, 384 + 382.9f, -1, true},
               {512, 384 - 383, -1, false},   {512 - 510.9f, 384, -1, true}};
  r.drawMode = 0;
  // Culling goes by x and y, not by drawX and drawY, which stay put here. The cases fit a reach of
  // 512 + margin across and 384 + margin down: margin -1 gives 511 and 383, margin 96 gives 608,
  // so a distance of 600 is still drawn.
  for (const Cull& c : culls) {
    r.x = c.x;
    r.y = c.y;
    r.cullMargin = c.margin;
    kit.draws.clear();
    DrawObjectSprite(o);
    EXPECT_EQ(!kit.draws.empty(), c.drawn) << c.x << "," << c.y << " margin " << c.margin;
  }
  // Hidden, nothing to draw, not yet initialised; and a frame past the sheet.
  for (int field : {0, 1, 2, 3}) {
    // Back on the camera, so that culling cannot be what leaves the list empty; each pass spoils
    // one field and restores the others.
    r.x = 512;
    r.y = 384;
    r.drawMode = field == 0 ? -1 : 0;
    r.frame = field == 1 ? -1 : field == 3 ? 5000 : 2;
    r.age = field == 2 ? -1 : 0;
    kit.draws.clear();
    DrawObjectSprite(o);
    EXPECT_TRUE(kit.draws.empty()) << field;  // frame 5000: no read past the sheet table
  }
}

TEST_F(Scene, BorrowedSheetEntries) {
  // The eighth argument decides how the sixth is read. With 0 it is an object type, and type 3
  // draws from sheet 40; with 1 it is an effect kind, and 18 is the sheet itself. The second
  // argument becomes the cell.
  SpawnEffect(35, 4, 512, 384, 0, 3, 0, 0.0f, 0, 0, -1);
  SpawnEffect(35, 6, 512, 384, 0, 18, 0, 1.0f, 0, 0, -1);
  gs.effects[0].age = gs.effects[1].age = 0;
  DrawEffectSprite(0);
  DrawEffectSprite(1);
  ASSERT_EQ(kit.draws.size(), 2u);
  EXPECT_EQ(kit.draws[0].handle, H(40, 4));
  EXPECT_EQ(kit.draws[1].handle, H(18, 6));
}

TEST_F(Scene, FollowCameraClosesASixthInWholePixels) {
  struct Case {
    float camera, target, after;
  } cases[] = {{0, 5, 0}, {0, 6, 1}, {100, 40, 90}, {0, -6, -1}, {10.9f, 10.9f, 10}};
  int o = Place(0, 0, 0, 10);
  gs.cameraFollowIndex = o;
  // The step is a sixth of the distance and the result loses its fraction: from 100 to 40 it is
  // -60 / 6 = -10, giving 90. A distance of 5 gives less than a pixel, so the camera stays short
  // of its target.
  for (const Case& c : cases) {
    gs.cameraX = gs.cameraY = c.camera;
    gs.objects[o].x = gs.objects[o].y = c.target;
    FollowCamera(o);
    EXPECT_EQ(gs.cameraX, c.after) << c.camera << "->" << c.target;
    EXPECT_EQ(gs.cameraY, c.after);
  }
  gs.cameraFollowIndex = -1;
  FollowCamera(o);
  EXPECT_EQ(gs.cameraX, 10);
  gs.cameraFollowIndex = 0;
  // These two calls have no expectation beyond returning, with an index below zero and one equal
  // to the capacity.
  FollowCamera(-1);
  FollowCamera(OBJECT_CAPACITY);
}

TEST_F(Scene, PanCameraStepsThenSnaps) {
  gs.cameraX = gs.cameraY = 0;
  gs.cameraTargetX = 10;
  gs.cameraTargetY = 0;
  gs.cameraPanSpeed = 4;
  PanCamera();
  EXPECT_FLOAT_EQ(gs.cameraX, 4);
  EXPECT_EQ(gs.cameraPanSpeed, 4);
  // Another plain step would reach only 8. The camera lands on the target instead, and the speed
  // drops to 0 to mark the pan as finished.
  PanCamera();
  EXPECT_FLOAT_EQ(gs.cameraX, 10);
  EXPECT_EQ(gs.cameraPanSpeed, 0);
  // Speed 0: nothing moves (the snap needs the camera already on target).
  gs.cameraTargetX = 50;
  PanCamera();
  EXPECT_FLOAT_EQ(gs.cameraX, 10);
}

TEST_F(Scene, SoundUpkeepKeepsTheMusicLooping) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running side by side out of each other's files.
  fs::path dir = fs::temp_directory_path() / ("scene_sound_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (int i = 0; i < 3; ++i) {
    std::string path = (dir / ("s" + std::to_string(i))).string();
    ASSERT_TRUE(WriteStandInSound(path.c_str()));
    (i < 2 ? gs.bgmHandles[i] : gs.seHandles[5]) = LoadSound(path.c_str(), 3);
  }
  // The sounds are already loaded, and the later plays work from the handles without the files.
  fs::remove_all(dir);
  gs.bgmEnabled = 1;
  gs.bgmTrack = 1;
  gs.bgmVolume = 77;
  gs.seVolume = 55;
  // The wrong track is left looping, so the upkeep has to stop it as well as start track 1.
  PlaySound(gs.bgmHandles[0], PLAY_LOOP, 1);
  kit.sounds.clear();
  SoundUpkeep();
  EXPECT_TRUE(IsSoundPlaying(gs.bgmHandles[1]));
  EXPECT_FALSE(IsSoundPlaying(gs.bgmHandles[0]));
  int plays = 0;
  for (const SoundCall& s : kit.sounds) plays += s.kind == SoundCall::PLAY;
  EXPECT_EQ(plays, 1);
  kit.sounds.clear();
  SoundUpkeep();  // already playing: not restarted
  for (const SoundCall& s : kit.sounds) EXPECT_NE(s.kind, SoundCall::PLAY);
  gs.bgmEnabled = 0;
  SoundUpkeep();
  EXPECT_FALSE(IsSoundPlaying(gs.bgmHandles[1]));
  gs.bgmTrack = 9;  // out of range: the music is left alone
  SoundUpkeep();
}

// Screen shake off and flashes reduced change the picture only: the shake
// is left out of where things are drawn (the camera following the player
// eases it out as it eases in) and added light is halved, while the camera
// (the play) shakes as it did.
TEST_F(Scene, ShakeOffAndFewerFlashesChangeOnlyTheDrawing) {
  const int o = Place(4, 700, 450, 10);
  ObjectRecord& r = gs.objects[o];
  r.drawX = 600;
  r.drawY = 400;
  r.frame = 2;
  r.drawMode = 4;
  r.blendParam = 200;
  gs.cameraFollowIndex = o;
  // Where the sprite is drawn over 60 frames of following, with or without
  // a shake started at frame 5; and where the camera was.
  struct Run {
    std::vector<float> x, y, cameraX;
    int blendParam = -1;
  };
  auto run = [&](bool shake) {
    Run out;
    gs.cameraX = 512;
    gs.cameraY = 384;
    StopShake();
    ScaleShakeOffset(0.0f);
    for (int f = 0; f < 60; ++f) {
      kit.draws.clear();
      DrawScene();
      const DrawCall* d = FindDraw(H(41, 2));
      EXPECT_NE(d, nullptr);
      if (!d) return out;
      out.x.push_back(d->x);
      out.y.push_back(d->y);
      out.blendParam = d->blendParam;
      if (shake && f == 5) StartShake(1, 9.0f, 6.0f, 2, 20, 0.5f);
      UpdateShake();
      FollowCamera(o);
      out.cameraX.push_back(gs.cameraX);
    }
    return out;
  };
  auto widest = [](const Run& a, const Run& b) {
    float most = 0;
    for (size_t f = 0; f < a.x.size(); ++f)
      most = std::max({most, std::abs(a.x[f] - b.x[f]), std::abs(a.y[f] - b.y[f])});
    return most;
  };
  const Run still = run(false);
  const Run shaken = run(true);
  ASSERT_GT(widest(still, shaken), 12.0f) << widest(still, shaken);  // the shake shows
  struct Case {
    uint8_t shake, fewerFlashes;
    bool shows;
    int blendParam;
  } cases[] = {{1, 0, true, 200}, {0, 0, false, 200}, {1, 1, true, 100}, {0, 1, false, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.shake) * 10 + c.fewerFlashes);
    playerSettings.screenShake = c.shake;
    playerSettings.reduceFlashes = c.fewerFlashes;
    const Run got = run(true);
    if (c.shows)
      EXPECT_EQ(widest(got, shaken), 0.0f);
    else
      EXPECT_LE(widest(got, still), 3.0f);  // the camera moves by whole pixels
    EXPECT_EQ(got.cameraX, shaken.cameraX);
    EXPECT_EQ(got.blendParam, c.blendParam);
  }
  playerSettings = PlayerSettings{};
}

// Ruka at (1000, 1000); where the camera settles with the boss at each place.
TEST_F(Scene, InTheBossFightTheCameraLooksTowardTheBoss) {
  struct Case {
    float bossX, bossY;
    int bossHp, event;
    float settledX, settledY;
  } cases[] = {
      {1000, 740, 500, 0, 1000, 847},    // 0.45 of the way to 80 above it
      {1000, 100, 500, 0, 1000, 780},    // no more than 220 up
      {2000, 1080, 500, 0, 1280, 1000},  // no more than 280 aside
      {1000, 740, 0, 0, 1000, 1000},     // beaten: Ruka alone again
      {1000, 740, 500, 1, 1000, 1000},   // an event runs
  };
  for (const Case& c : cases) {
    SetUp();
    const int ruka = Place(PLAYER, 1000, 1000, 10);
    gs.playerIndex = ruka;
    const int boss = Place(BOSS, c.bossX, c.bossY, 55);
    gs.objects[boss].hp = c.bossHp;
    gs.bossIndex = boss;
    gs.eventActive = c.event;
    gs.cameraFollowIndex = ruka;
    gs.cameraX = 1000;
    gs.cameraY = 1000;
    for (int n = 0; n < 200; ++n) FollowCamera(ruka);
    EXPECT_NEAR(gs.cameraX, c.settledX, 6.0f) << c.bossX << "," << c.bossY;
    EXPECT_NEAR(gs.cameraY, c.settledY, 6.0f) << c.bossX << "," << c.bossY;
  }
  gs.bossIndex = -1;
  gs.eventActive = 0;
}
