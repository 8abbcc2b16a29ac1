// The application icon: Ruka's head and lantern on a night-blue tile, drawn
// from the same figure as her sheet, at the sizes of the hicolor theme.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "mkdata.h"
#include "pictures_girl.h"

namespace {

constexpr int ICON_SIZES[] = {16, 24, 32, 48, 64, 128, 256};

void RoundedSquare(cairo_t* cr, double size, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, size - radius, radius, radius, -M_PI / 2, 0);
  cairo_arc(cr, size - radius, size - radius, radius, 0, M_PI / 2);
  cairo_arc(cr, radius, size - radius, radius, M_PI / 2, M_PI);
  cairo_arc(cr, radius, radius, radius, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void PaintIcon(cairo_t* cr, int size) {
  const double s = size;
  RoundedSquare(cr, s, s * 0.18);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, s);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.10, 0.13, 0.32);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.03, 0.04, 0.12);
  cairo_set_source(cr, sky);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sky);
  cairo_clip(cr);

  // The lantern's warm light behind her.
  cairo_pattern_t* glow =
      cairo_pattern_create_radial(s * 0.5, s * 0.55, 0, s * 0.5, s * 0.55, s * 0.5);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.78, 0.35, 0.55);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.78, 0.35, 0.0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);

  // The figure fills the tile from head to knees: scaled up from its
  // 128-pixel cell and lifted so the feet fall below the edge.
  GirlPose pose;
  pose.eyes = Eyes::Happy;
  pose.mouth = Mouth::Smile;
  pose.glow = 1.0;
  const double zoom = s / 128.0 * 1.45;
  cairo_save(cr);
  cairo_translate(cr, s * 0.5 - 64 * zoom, s * 0.02 - 10 * zoom);
  cairo_scale(cr, zoom, zoom);
  DrawGirl(cr, pose);
  cairo_restore(cr);
}

}  // namespace

bool WriteIcons(const std::string& folder) {
  for (int size : ICON_SIZES) {
    const std::string dir =
        folder + "/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    PaintIcon(cr, size);
    cairo_destroy(cr);
    const std::string path = dir + "/rukanohi.png";
    const bool ok =
        !ec && cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok) {
      std::fprintf(stderr, "mkdata: cannot write %s\n", path.c_str());
      return false;
    }
  }
  return true;
}
