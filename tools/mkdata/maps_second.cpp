#include "maps.h"

#include <utility>

namespace {

// Stage 10: a snowfield: the north basin where the first ant waits, the
// ice hall east of it, a narrow cut south and the frozen lake below, with
// the way east to the marsh.
void Snowfield(MapCanvas& m) {
  m.Rock({12, 118, 52, 148}, kIce);
  m.Floor({17, 121, 30, 129}, kSnow);  // north basin
  m.Floor({31, 123, 45, 131}, kSnow);  // ice hall
  m.Floor({34, 132, 38, 135}, kSnow);  // the cut
  m.Floor({21, 136, 47, 143}, kSnow);  // frozen lake
  m.Floor({48, 139, 51, 140}, kSnow);  // the way east, to the marsh
  for (auto [c, r] : {std::pair{18, 128},
                      {28, 122},
                      {35, 124},
                      {44, 130},
                      {22, 137},
                      {46, 142},
                      {31, 142},
                      {41, 125},
                      {27, 138},
                      {42, 136}})
    m.Wall(c, r, TERRAIN_ROUND_BREAKABLE, kSnowIce);
  m.Dot({17, 121, 47, 143}, 7, 21);
}

// Stage 6: a dark ruin winding north from the start to the door of the
// boss's hall.
void DarkRuin(MapCanvas& m) {
  m.Rock({106, 19, 136, 45}, kRuin);
  m.Floor({111, 33, 121, 41}, kDark);  // start hall
  m.Floor({112, 28, 115, 32}, kDark);  // stair north
  m.Floor({112, 28, 128, 29}, kDark);  // the door hall
  m.Floor({122, 22, 123, 27}, kDark);  // the way up to the door
  m.Pillars({113, 35, 120, 40}, 4, TERRAIN_ROUND_WALL, kRuin);
  m.Wall(127, 28, TERRAIN_ROUND_WALL, kRuin);
  m.Wall(123, 21, TERRAIN_BLOCK, kStoneBrick);
  m.Dot({111, 22, 128, 41}, 8, 22);
}

// Stage 7: the crystal hall of the boss, open to the sky in the north, with
// four ice pillars around the arena; a passage east, closed by cracked
// boulders, leads to the ants' nest.
void CrystalHall(MapCanvas& m) {
  m.Rock({112, 1, 168, 18}, kIce);
  m.Floor({115, 3, 131, 17}, kCrystal);
  m.Floor({120, 1, 126, 2}, kCrystal);  // open to the sky
  for (auto [c, r] : {std::pair{117, 5}, {129, 5}, {117, 14}, {129, 14}})
    m.Wall(c, r, TERRAIN_ROUND_WALL, kIce);
  m.Floor({132, 9, 149, 11}, kSoil);
  for (int r = 9; r <= 11; ++r) m.Wall(140, r, TERRAIN_ROUND_BREAKABLE, kRock);
  m.Floor({150, 7, 162, 17}, kSoil);  // the nest
  m.Dot({115, 1, 131, 17}, 6, 23);
  m.Dot({150, 7, 162, 17}, 5, 24);
}

}  // namespace

void DrawSecondMap(MapCanvas& map) {
  Snowfield(map);
  DarkRuin(map);
  CrystalHall(map);
}
