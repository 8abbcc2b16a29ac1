#include "pictures_tiles.h"

#include <cmath>

#include "maps_toolkit.h"
#include "pictures_draw.h"

namespace {

// How an area's ground is textured.
enum class Ground {
  Grass,
  Soil,
  Sand,
  Paving,
  Planks,
  Cave,
  Snow,
  Moss,
  Brick,
  Dark,
  Marsh,
  Crystal
};

struct GroundPicture {
  Ground ground;
  Rgb base;
  Rgb detail;
};

// One look per floor pattern row 0..11.
const GroundPicture kFloors[12] = {
    {Ground::Grass, RgbHex(0x7fb85a), RgbHex(0x5e9a45)},
    {Ground::Soil, RgbHex(0x9c7b55), RgbHex(0x7d6044)},
    {Ground::Sand, RgbHex(0xe3cf99), RgbHex(0xc9b47d)},
    {Ground::Paving, RgbHex(0xb4b0a6), RgbHex(0x8f8b84)},
    {Ground::Planks, RgbHex(0xc08a55), RgbHex(0x94663c)},
    {Ground::Cave, RgbHex(0x7a6a5c), RgbHex(0x5b4d43)},
    {Ground::Snow, RgbHex(0xe8f0f6), RgbHex(0xc4d4e2)},
    {Ground::Moss, RgbHex(0x7fa89a), RgbHex(0x5f8a7c)},
    {Ground::Brick, RgbHex(0xc4806a), RgbHex(0x9b5f4e)},
    {Ground::Dark, RgbHex(0x6a5a7e), RgbHex(0x4f4263)},
    {Ground::Marsh, RgbHex(0x8f9a5a), RgbHex(0x6d7742)},
    {Ground::Crystal, RgbHex(0x9ab8d8), RgbHex(0x7494bb)},
};

void Speckles(cairo_t* cr, double w, double h, Rgb c, int count, double size, int seed,
              double alpha) {
  SetColour(cr, c, alpha);
  for (int i = 0; i < count; ++i) {
    double x = Noise(i, 1, seed) * w;
    double y = Noise(i, 2, seed) * h;
    double r = size * (0.5 + Noise(i, 3, seed));
    EllipsePath(cr, x, y, r, r * 0.7);
  }
  cairo_fill(cr);
}

void GroundTexture(cairo_t* cr, const GroundPicture& look, double w, double h, int seed) {
  SetColour(cr, look.base);
  cairo_paint(cr);
  switch (look.ground) {
    case Ground::Grass:
    case Ground::Marsh:
      cairo_set_line_width(cr, 1.6);
      SetColour(cr, look.detail);
      for (int i = 0; i < 26; ++i) {
        double x = Noise(i, 1, seed) * w, y = Noise(i, 2, seed) * h;
        cairo_move_to(cr, x - 2, y + 3);
        cairo_line_to(cr, x, y - 3);
        cairo_line_to(cr, x + 2, y + 3);
      }
      cairo_stroke(cr);
      Speckles(cr, w, h, Lighter(look.base, 0.3), 10, 1.5, seed + 5, 0.8);
      break;
    case Ground::Paving:
    case Ground::Brick: {
      const double bh = look.ground == Ground::Brick ? 20 : 40;
      cairo_set_line_width(cr, 2);
      SetColour(cr, look.detail);
      for (double y = 0; y <= h; y += bh) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
      }
      int row = 0;
      for (double y = 0; y < h; y += bh, ++row) {
        double off = (row % 2) * (w / 4);
        for (double x = off; x <= w; x += w / 2) {
          cairo_move_to(cr, x, y);
          cairo_line_to(cr, x, y + bh);
        }
      }
      cairo_stroke(cr);
      Speckles(cr, w, h, Lighter(look.base, 0.25), 12, 1.2, seed, 0.7);
      break;
    }
    case Ground::Planks:
      cairo_set_line_width(cr, 2);
      SetColour(cr, look.detail);
      for (double x = 0; x <= w; x += w / 4) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h);
      }
      cairo_stroke(cr);
      for (int i = 0; i < 4; ++i) {
        double y = Noise(i, 7, seed) * h;
        cairo_move_to(cr, i * w / 4, y);
        cairo_line_to(cr, (i + 1) * w / 4, y);
      }
      cairo_stroke(cr);
      break;
    case Ground::Snow:
    case Ground::Sand:
      Speckles(cr, w, h, look.detail, 14, 1.6, seed, 0.8);
      Speckles(cr, w, h, Lighter(look.base, 0.5), 8, 2.0, seed + 3, 0.8);
      break;
    case Ground::Crystal:
      Speckles(cr, w, h, look.detail, 10, 2.0, seed, 0.8);
      SetColour(cr, {1, 1, 1}, 0.7);
      for (int i = 0; i < 4; ++i) {
        StarPath(cr, Noise(i, 4, seed) * w, Noise(i, 5, seed) * h, 3, 1, 4);
      }
      cairo_fill(cr);
      break;
    default:
      Speckles(cr, w, h, look.detail, 18, 2.2, seed, 0.8);
      Speckles(cr, w, h, Lighter(look.base, 0.25), 8, 1.5, seed + 9, 0.8);
      break;
  }
}

}  // namespace

void PaintFloorCell(cairo_t* cr, int cell, double w, double h) {
  const int cls = cell % 8;
  // The ground a wall, growth or rubble stands on is the ground of the room
  // it belongs in, plain: a round wall draws its own shadow, so nothing
  // marks the square under it.
  const int ground = FloorLookOf(cls, (cell / 8) % 12);
  const GroundPicture& look = kFloors[ground >= 0 ? ground : (cell / 8) % 12];
  GroundTexture(cr, look, w, h, cell);
  switch (cls) {
    case 0:
    case 1: break;
    case 2:
    case 3:  // under a block: deep shadow
      SetColour(cr, Darker(look.base, 0.55));
      cairo_paint(cr);
      break;
    case 4:  // under low growth: the plain ground (the tufts are the wall picture)
      break;
    case 5:  // broken wall: rubble
      for (int i = 0; i < 9; ++i) {
        double x = 10 + Noise(i, 1, cell) * (w - 20), y = 10 + Noise(i, 2, cell) * (h - 20);
        double r = 3 + Noise(i, 3, cell) * 5;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x - r, y);
        cairo_line_to(cr, x - r * 0.3, y - r);
        cairo_line_to(cr, x + r, y - r * 0.4);
        cairo_line_to(cr, x + r * 0.7, y + r * 0.6);
        cairo_line_to(cr, x - r * 0.5, y + r * 0.8);
        cairo_close_path(cr);
        FillInk(cr, Mix(look.detail, RgbHex(0x8a8070), 0.5), 1.0);
      }
      break;
    case 7:  // open floor with small flowers or pebbles
      for (int i = 0; i < 3; ++i) {
        double x = 12 + Noise(i, 1, cell + 7) * (w - 24), y = 12 + Noise(i, 2, cell + 7) * (h - 24);
        if (look.ground == Ground::Grass || look.ground == Ground::Marsh) {
          StarPath(cr, x, y, 4, 2, 5);
          FillInk(cr, i % 2 ? RgbHex(0xfff2a8) : RgbHex(0xf7b6c8), 0.8);
        } else {
          EllipsePath(cr, x, y, 4, 3);
          FillInk(cr, Lighter(look.detail, 0.2), 0.8);
        }
      }
      break;
    default:  // 6 and above: plain open floor
      break;
  }
}

namespace {

// How an area's walls are built.
enum class WallKind { Rock, Tree, Sandstone, StoneBrick, Timber, CaveRock, Ice, Ruin };

struct WallPicture {
  WallKind kind;
  Rgb top;
  Rgb side;
};

// One look per wall pattern row 0..7.
const WallPicture kWalls[8] = {
    {WallKind::Rock, RgbHex(0x9aa08c), RgbHex(0x6e7363)},
    {WallKind::Tree, RgbHex(0x4e9a48), RgbHex(0x7a5436)},
    {WallKind::Sandstone, RgbHex(0xd9b57a), RgbHex(0xae8a58)},
    {WallKind::StoneBrick, RgbHex(0xa9a9b3), RgbHex(0x777884)},
    {WallKind::Timber, RgbHex(0xb07a4a), RgbHex(0x80532f)},
    {WallKind::CaveRock, RgbHex(0x8a7464), RgbHex(0x5e4c40)},
    {WallKind::Ice, RgbHex(0xc6e6f5), RgbHex(0x86b4d0)},
    {WallKind::Ruin, RgbHex(0x8a7aa0), RgbHex(0x5c4f72)},
};

// The tree of the marsh: a darker, olive crown.
const WallPicture kMarshTreePicture = {WallKind::Tree, RgbHex(0x5f7f3a), RgbHex(0x6a4a30)};

// A round obstacle standing on the cell (a circle of radius 40 blocks).
void RoundWall(cairo_t* cr, const WallPicture& look, bool cracked, bool sways, int seed) {
  const double cx = 60, baseY = 112;
  Glow(cr, cx, baseY, 50, kInk, 0.35);
  if (look.kind == WallKind::Tree || sways) {
    // A trunk under a round crown: the crown sways when struck. The crown
    // keeps below the cell's top edge (y 30), so that it hides nobody
    // standing north of the tree.
    RoundRectPath(cr, cx - 9, 86, 18, 28, 6);
    FillInk(cr, look.kind == WallKind::Tree ? look.side : RgbHex(0x7a5436));
    Rgb crown = look.kind == WallKind::Tree ? look.top : Mix(look.top, RgbHex(0x4e9a48), 0.6);
    EllipsePath(cr, cx, 68, 44, 34);
    FillShaded(cr, crown, cx, 68, 44);
    SetColour(cr, Lighter(crown, 0.3), 0.8);
    for (int i = 0; i < 5; ++i)
      EllipsePath(cr, cx - 25 + Noise(i, 1, seed) * 40, 50 + Noise(i, 2, seed) * 24, 7, 5);
    cairo_fill(cr);
    return;
  }
  // A boulder: wide round body with a lit top.
  EllipsePath(cr, cx, 78, 44, 38);
  FillShaded(cr, look.side, cx, 78, 44);
  EllipsePath(cr, cx - 4, 62, 32, 20);
  SetColour(cr, look.top, 0.9);
  cairo_fill(cr);
  if (look.kind == WallKind::Ice || look.kind == WallKind::Ruin) {
    StarPath(cr, cx + 10, 58, 8, 3, 4);
    SetColour(cr, {1, 1, 1}, 0.7);
    cairo_fill(cr);
  }
  if (cracked) {
    // Breakable: bright cracks across the body.
    cairo_set_line_width(cr, 2.5);
    SetColour(cr, kInk);
    cairo_move_to(cr, cx - 20, 50);
    cairo_line_to(cr, cx - 6, 70);
    cairo_line_to(cr, cx - 14, 86);
    cairo_line_to(cr, cx + 2, 104);
    cairo_move_to(cr, cx - 6, 70);
    cairo_line_to(cr, cx + 16, 66);
    cairo_line_to(cr, cx + 26, 80);
    cairo_stroke(cr);
    SetColour(cr, RgbHex(0xffe08a), 0.9);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, cx - 19, 51);
    cairo_line_to(cr, cx - 5, 71);
    cairo_stroke(cr);
  }
}

// A square block filling the cell: a lit top face over a short darker front.
// The cell spans y 30..110 of the picture, and the floor pictures lie 20
// pixels below their cells, so the floor north of a block runs on to y 50:
// the top face starts there, below the feet of anyone standing north of the
// block (nobody seems to sink into it), and ends low enough that a round
// wall or a figure in the row above is never cut by it. The front hangs
// over the floor below, hiding the block's own shadow there.
void BlockWall(cairo_t* cr, const WallPicture& look, bool edge, int seed) {
  const double x = 20, w = 80, topY = 50, frontY = 126, baseY = 138;
  cairo_rectangle(cr, x, frontY, w, baseY - frontY);
  FillInk(cr, look.side);
  cairo_rectangle(cr, x, topY, w, frontY - topY);
  FillInk(cr, look.top);
  cairo_set_line_width(cr, 1.5);
  SetColour(cr, Darker(look.side, 0.2));
  switch (look.kind) {
    case WallKind::StoneBrick:
    case WallKind::Sandstone:
    case WallKind::Ruin:
      for (double y = frontY + 6; y < baseY; y += 6) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + w, y);
      }
      for (int r = 0; r < 2; ++r)
        for (double bx = x + (r % 2 ? 20 : 40); bx < x + w; bx += 40) {
          cairo_move_to(cr, bx, frontY + r * 6);
          cairo_line_to(cr, bx, frontY + r * 6 + 6);
        }
      break;
    case WallKind::Timber:
    case WallKind::Tree:
      for (double bx = x + 16; bx < x + w; bx += 16) {
        cairo_move_to(cr, bx, frontY);
        cairo_line_to(cr, bx, baseY);
      }
      break;
    default:
      for (int i = 0; i < 5; ++i) {
        double px = x + 6 + Noise(i, 1, seed) * (w - 12), py = frontY + 2 + Noise(i, 2, seed) * 6;
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px + 8, py + 4);
      }
      break;
  }
  cairo_stroke(cr);
  // Texture and light on the top face.
  SetColour(cr, Lighter(look.top, 0.35), 0.8);
  cairo_rectangle(cr, x + 3, topY + 3, w - 6, 5);
  cairo_fill(cr);
  SetColour(cr, Darker(look.top, 0.15), 0.6);
  for (int i = 0; i < 7; ++i)
    EllipsePath(cr, x + 8 + Noise(i, 3, seed) * (w - 16), topY + 14 + Noise(i, 4, seed) * 56, 3, 2);
  cairo_fill(cr);
  if (edge) {
    // The end piece of a wall run: a bevel down its right side.
    cairo_rectangle(cr, x + w - 12, topY, 12, baseY - topY);
    SetColour(cr, Darker(look.side, 0.3), 0.7);
    cairo_fill(cr);
  }
}

// Low growth that does not block: tufts over the floor.
void LowGrowth(cairo_t* cr, const WallPicture& look, int seed) {
  Rgb leaf = look.kind == WallKind::Ice ? RgbHex(0xd8f0ff) : RgbHex(0x5aa84a);
  for (int i = 0; i < 5; ++i) {
    double bx = 30 + Noise(i, 1, seed) * 60, by = 70 + Noise(i, 2, seed) * 40;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, bx - 10, by);
    cairo_curve_to(cr, bx - 8, by - 18, bx - 4, by - 22, bx - 2, by - 26);
    cairo_curve_to(cr, bx, by - 14, bx + 4, by - 20, bx + 9, by - 22);
    cairo_curve_to(cr, bx + 8, by - 10, bx + 10, by - 4, bx + 10, by);
    cairo_close_path(cr);
    FillInk(cr, Mix(leaf, look.top, 0.25), 1.5, 0.9);
  }
}

}  // namespace

void PaintWallCell(cairo_t* cr, int cell, double, double) {
  const int pattern = (cell / 5) % 8;
  const int cls = cell % 5;
  const WallPicture& look = kWalls[pattern];
  switch (cls) {
    case 0: RoundWall(cr, look, false, false, cell); break;
    case 1:  // patterns 0 and 2 break; 1 and 3 sway when struck
      // The kinds of the second round class stand on other grounds than
      // their pattern's (FloorLookOf): 3 is a marsh tree, 5 a ruin post on
      // brick.
      if (pattern == 3)
        RoundWall(cr, kMarshTreePicture, false, true, cell);
      else if (pattern == 5)
        RoundWall(cr, kWalls[7], false, false, cell);
      else
        RoundWall(cr, look, pattern == 0 || pattern == 2, pattern == 1, cell);
      break;
    case 2: BlockWall(cr, look, false, cell); break;
    case 3: BlockWall(cr, look, true, cell); break;
    default: LowGrowth(cr, look, cell); break;
  }
}
