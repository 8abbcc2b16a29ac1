// Draws each map file of a run folder as a PNG overview, 4 pixels a cell,
// with the stage placements marked: mapview RUN_DIR OUTPUT_DIR.
// Floors are tinted by their look, walls by their class; starts are white
// squares, exits red, signs yellow, triggers magenta, other objects orange.
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "field/map_file.h"
#include "frame/game_state.h"
#include "characters/object_types.h"
#include "frontend/stage_tables.h"

namespace {

constexpr int kScale = 4;

struct Rgb {
  double r, g, b;
};

Rgb FloorColour(int pattern) {
  static const Rgb looks[12] = {{.50, .72, .35}, {.61, .48, .33}, {.89, .81, .60}, {.71, .69, .65},
                                {.75, .54, .33}, {.48, .42, .36}, {.91, .94, .96}, {.50, .66, .60},
                                {.77, .50, .42}, {.42, .35, .49}, {.56, .60, .35}, {.60, .72, .85}};
  return looks[(pattern % 12 + 12) % 12];
}

Rgb CellColour(const MapCell& cell) {
  switch (cell.terrainClass) {
    case 0: return {.15, .15, .45};  // round wall
    case 1: return cell.tilePattern == 0 || cell.tilePattern == 2 ? Rgb{.85, .45, .10} : Rgb{.10, .40, .10};
    case 2: return {.10, .10, .10};
    case 3: return {.25, .25, .25};
    case 4: return {.30, .55, .25};  // low growth
    default: {
      Rgb f = FloorColour(cell.tilePattern);
      if (cell.terrainClass == 7) f = {f.r * .9, f.g * .9, f.b * .9};
      return f;
    }
  }
}

void Mark(cairo_t* cr, float x, float y, Rgb c, double size) {
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
  cairo_rectangle(cr, x / 80 * kScale - size / 2, y / 80 * kScale - size / 2, size, size);
  cairo_fill(cr);
}

bool UsesMap(int stage, const char* path) { return std::string(StageMapPath(stage)) == path; }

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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mapview RUN_DIR OUTPUT_DIR\n");
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path out = fs::absolute(argv[2]);
  std::error_code ec;
  fs::create_directories(out, ec);
  fs::current_path(argv[1], ec);
  if (ec) {
    std::fprintf(stderr, "mapview: cannot enter %s: %s\n", argv[1], ec.message().c_str());
    return 1;
  }
  InitGameStateBlock();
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
