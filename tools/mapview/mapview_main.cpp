// Draws each map file of a run folder as a PNG overview, 4 pixels a cell,
// with the stage placements marked, and each stage's start as the tile
// pictures show it: mapview RUN_DIR OUTPUT_DIR.
// Floors are tinted by their look, walls by their class; starts are white
// squares, exits red, signs yellow, triggers magenta, other objects orange.
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "characters/object_types.h"
#include "field/map_file.h"
#include "field/terrain.h"
#include "frame/game_state.h"
#include "frontend/stage_tables.h"
#include "loop/game_start.h"

namespace {

// One cell is 80 world units, so a world position becomes pixels as x / 80 * kScale.
constexpr int kScale = 4;

// Channels run from 0 to 1, as cairo_set_source_rgb takes them.
struct Rgb {
  double r, g, b;
};

Rgb FloorColour(int pattern) {
  static const Rgb looks[12] = {{.50, .72, .35}, {.61, .48, .33}, {.89, .81, .60}, {.71, .69, .65},
                                {.75, .54, .33}, {.48, .42, .36}, {.91, .94, .96}, {.50, .66, .60},
                                {.77, .50, .42}, {.42, .35, .49}, {.56, .60, .35}, {.60, .72, .85}};
  // The double modulo keeps the index in 0..11 for negative patterns too: -1 gives 11, and 12
  // wraps to 0.
  return looks[(pattern % 12 + 12) % 12];
}

// Classes without a case of their own fall to the default and are coloured as floor by their
// pattern. A breakable-class cell needs its pattern as well, since only some patterns count as
// breakable.
Rgb CellColour(const MapCell& cell) {
  switch (cell.terrainClass) {
    case TERRAIN_ROUND_WALL: return {.15, .15, .45};
    case TERRAIN_ROUND_BREAKABLE:
      return IsBreakablePattern(cell.tilePattern) ? Rgb{.85, .45, .10} : Rgb{.10, .40, .10};
    case TERRAIN_BLOCK: return {.10, .10, .10};
    case TERRAIN_BLOCK_END: return {.25, .25, .25};
    case TERRAIN_GROWTH: return {.30, .55, .25};
    default: {
      Rgb f = FloorColour(cell.tilePattern);
      if (cell.terrainClass == TERRAIN_FLOOR_DOTTED) f = {f.r * .9, f.g * .9, f.b * .9};
      return f;
    }
  }
}

// Takes x and y in world units but size in pixels, and centres the square on the point: x = 400
// with size 4 covers pixels 18 to 22.
void Mark(cairo_t* cr, float x, float y, Rgb c, double size) {
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
  cairo_rectangle(cr, x / 80 * kScale - size / 2, y / 80 * kScale - size / 2, size, size);
  cairo_fill(cr);
}

// Compares the text of the paths, not the pointers, so stages that name the same map file match
// each other.
bool UsesMap(int stage, const char* path) { return std::string(StageMapPath(stage)) == path; }

// Gathers the marks of every stage that uses this map, not just the loaded one. Later marks cover
// earlier ones; starts come first but are the largest, so a smaller mark on the same spot leaves a
// white rim.
void DrawPlacements(cairo_t* cr, const char* path) {
  for (int s = 0; s < STAGE_COUNT; ++s) {
    if (!UsesMap(s, path) || !stageStarts[s].setsCamera) continue;
    Mark(cr, stageStarts[s].x, stageStarts[s].y, {1, 1, 1}, 7);
  }
  for (int i = 0; i < signPlacementCount; ++i) {
    const SignPlacement& p = signPlacements[i];
    if (UsesMap(p.stage, path)) Mark(cr, p.boardX, p.boardY, {1, .9, 0}, 5);
  }
  for (int i = 0; i < objectPlacementCount; ++i) {
    const ObjectPlacement& p = objectPlacements[i];
    if (!UsesMap(p.stage, path)) continue;
    Rgb c = p.type == AREA_EXIT ? Rgb{1, 0, 0} : p.type == TRIGGER ? Rgb{1, 0, 1} : Rgb{1, .55, 0};
    Mark(cr, p.x, p.y, c, 4);
  }
}

// The view of one stage as the tiles draw it, at half size: 28 x 18 cells
// around the start, floors first, then the walls row by row, each wall
// picture (120 x 140) centred on its cell.
void DrawStageView(int stage, cairo_surface_t* floors, cairo_surface_t* walls,
                   const std::string& file) {
  constexpr int kCols = 28, kRows = 18;
  // Top left cell of the view. A start at x = 2000 is in column 25, so c0 is 11 and the start
  // lands in view column 14.
  const int c0 = int(stageStarts[stage].x) / 80 - kCols / 2,
            r0 = int(stageStarts[stage].y) / 80 - kRows / 2;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kCols * 40, kRows * 40);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, 0.5, 0.5);
  // Shifts the sheet so that the wanted picture's corner falls on (x, y), then clips to that one
  // picture. Cell 19 of a sheet 8 wide is column 3, row 2, so 80 x 80 tiles shift it by 240 and
  // 160. Without the save and restore the clips would intersect, and later tiles would vanish.
  auto blit = [cr](cairo_surface_t* sheet, int cell, int perRow, int w, int h, double x, double y) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, sheet, x - (cell % perRow) * w, y - (cell / perRow) * h);
    cairo_paint(cr);
    cairo_restore(cr);
  };
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      MapCell m = CellAt(c0 + c, r0 + r);
      // The floor sheet has a row per pattern and a column per class; the bounds keep the index
      // inside its 12 rows of 8.
      if (m.terrainClass >= 0 && m.tilePattern >= 0 && m.tilePattern < 12 && m.terrainClass < 8)
        blit(floors, 8 * m.tilePattern + m.terrainClass, 8, 80, 80, c * 80, r * 80);
    }
  // Walls need a second pass because their pictures overhang the cell by 20 at each side and 30
  // above and below; floors drawn later would cut into them.
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      MapCell m = CellAt(c0 + c, r0 + r);
      if (HasWallTile(m.terrainClass) && m.tilePattern >= 0 && m.tilePattern < 8)
        blit(walls, 5 * m.tilePattern + m.terrainClass, 5, 120, 140, c * 80 - 20, r * 80 - 30);
    }
  cairo_surface_write_to_png(surface, file.c_str());
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mapview RUN_DIR OUTPUT_DIR\n");
    return 2;
  }
  namespace fs = std::filesystem;
  // Made absolute before the working directory changes, or a relative OUTPUT_DIR would be looked
  // up inside RUN_DIR.
  const fs::path out = fs::absolute(argv[2]);
  std::error_code ec;
  fs::create_directories(out, ec);
  fs::current_path(argv[1], ec);
  if (ec) {
    std::fprintf(stderr, "mapview: cannot enter %s: %s\n", argv[1], ec.message().c_str());
    return 1;
  }
  InitGameStateBlock();
  cairo_surface_t* floors = cairo_image_surface_create_from_png("mydat/pict/エフェクト/地面8.png");
  cairo_surface_t* walls = cairo_image_surface_create_from_png("mydat/pict/エフェクト/壁6.png");
  // On a failed load cairo returns a surface in an error state rather than null, so the status
  // tells. If either picture is missing, the stage views are skipped and the map overviews are
  // still drawn.
  const bool pictures = cairo_surface_status(floors) == CAIRO_STATUS_SUCCESS &&
                        cairo_surface_status(walls) == CAIRO_STATUS_SUCCESS;
  for (int stage = 0; stage < STAGE_COUNT && pictures; ++stage) {
    if (!stageStarts[stage].setsCamera) continue;
    // LoadStageMap takes no argument, so the stage has to be set before the call.
    gs.stageNumber = stage;
    LoadStageMap();
    std::string name = "stage" + std::to_string(stage) + ".png";
    DrawStageView(stage, floors, walls, (out / name).string());
  }
  cairo_surface_destroy(floors);
  cairo_surface_destroy(walls);
  // Each stage here stands for its map file, and the PNG is named after that file rather than the
  // stage.
  for (int stage : {0, 6, 13}) {
    gs.stageNumber = stage;
    LoadStageMap();
    const char* path = StageMapPath(stage);
    const int side = MAP_CELLS * kScale;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, side, side);
    cairo_t* cr = cairo_create(surface);
    for (int r = 0; r < MAP_CELLS; ++r)
      for (int c = 0; c < MAP_CELLS; ++c) {
        Rgb col = CellColour(CellAt(c, r));
        cairo_set_source_rgb(cr, col.r, col.g, col.b);
        cairo_rectangle(cr, c * kScale, r * kScale, kScale, kScale);
        cairo_fill(cr);
      }
    DrawPlacements(cr, path);
    std::string name = fs::path(path).stem().string() + ".png";
    cairo_surface_write_to_png(surface, (out / name).c_str());
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    std::printf("%s\n", (out / name).c_str());
  }
  return 0;
}
