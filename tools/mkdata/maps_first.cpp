#include "maps.h"

#include <initializer_list>
#include <utility>

namespace {

// A trodden track that leads the eye along the way on: dotted floor of the
// room's own look (pebbles, flowers) on the open cells of straight runs
// between the corners, each run along a row or a column.
void Track(MapCanvas& m, std::initializer_list<std::pair<int, int>> corners, int floorPattern) {
  const std::pair<int, int>* from = nullptr;
  for (const auto& to : corners) {
    if (from) {
      const int dc = (to.first > from->first) - (to.first < from->first);
      const int dr = (to.second > from->second) - (to.second < from->second);
      for (int c = from->first, r = from->second;; c += dc, r += dr) {
        const int k = m.ClassAt(c, r);
        if (k == TERRAIN_FLOOR || k == TERRAIN_FLOOR_DOTTED || k == TERRAIN_GROWTH)
          m.Set(c, r, TERRAIN_FLOOR_DOTTED, floorPattern);
        if (c == to.first && r == to.second) break;
      }
    }
    from = &to;
  }
}

// Stage 0: a paved hall of signs from the west gate to the east arch, with
// a garden off its west end. The first way out is reached only past the
// signs of walking, running and the sign that bites: a passage turns south
// after the fourth sign, runs back west below the hall and ends in a
// corridor that leads east to the exit. A lane along the hall's south side
// lets a player who heeds the warnings walk by the signs that hurt.
void SignHall(MapCanvas& m) {
  m.Rock({84, 170, 180, 198}, kStoneBrick);
  m.Floor({103, 185, 157, 189}, kPaving);  // the hall, close enough to read every sign
  m.Floor({158, 187, 165, 188}, kPaving);  // the east arch and its exit
  m.Floor({144, 190, 145, 196}, kPaving);  // south after the sign that bites
  m.Floor({108, 195, 145, 196}, kPaving);  // back west below the hall
  m.Floor({108, 191, 109, 194}, kPaving);  // up, and
  m.Floor({108, 191, 117, 192}, kPaving);  // east along the corridor of the first exit
  // A lane along the south of the hall, out of reach of the sign that bites
  // and the one that shocks, up to the east arch past the exit's column.
  m.Floor({130, 190, 163, 192}, kPaving);
  m.Floor({162, 189, 163, 189}, kPaving);
  // Stone posts along the south wall of the hall.
  for (int c : {121, 131, 139, 153}) m.Wall(c, 189, TERRAIN_ROUND_WALL, kStoneBrick);
  // Cracked rocks to try the reflect field on, in an earthen niche.
  m.Floor({124, 183, 126, 184}, kSoil);
  m.Wall(125, 183, TERRAIN_ROUND_BREAKABLE, kRock);
  m.Wall(124, 183, TERRAIN_ROUND_BREAKABLE, kRock);
  m.Dot({103, 185, 165, 196}, 11, 1);
  // The walled garden west of the start.
  m.Floor({87, 181, 99, 191}, kGrass);
  m.Floor({100, 186, 102, 189}, kGrass);
  m.Pillars({88, 182, 98, 190}, 10, TERRAIN_ROUND_WALL, kTree);
  m.Dot({87, 181, 102, 191}, 4, 2);
  m.Fringe({87, 187, 99, 191}, 3, kTree, 3);
}

// Stage 3: a timber gallery of signs running east, cut in three by
// partitions. The exit waits in a corridor beside the start, walled off
// from the gallery: it is reached only from its east end, up past the last
// sign ("the exit is up") and back west along a loft above the gallery. The
// stair up, the loft, the way down at its west end and the exit's corridor
// are all three cells wide: Hiyo sticks to a square wall she brushes above
// or below her and then only slides along it, so in a narrower way she
// would be pinned to a wall beside the exit or at the head of the stair.
// The wall between the loft and the corridor is two cells thick, so that
// nobody cuts the corner of its west end. The corridor ends one cell past
// the exit: walking on, the party walks into it.
void TimberGallery(MapCanvas& m) {
  m.Rock({98, 160, 186, 180}, kStoneBrick);  // all round the gallery, as far as one sees
  m.Floor({103, 176, 176, 180}, kPlanks);
  m.Floor({174, 171, 176, 175}, kPlanks);  // up at the east end,
  m.Floor({105, 168, 176, 170}, kPlanks);  // west along the loft,
  m.Floor({105, 171, 111, 172}, kPlanks);  // down at its west end,
  m.Floor({105, 173, 115, 175}, kPlanks);  // and east to the exit, where it ends
  for (int c = 103; c <= 118; ++c) m.Wall(c, 176, TERRAIN_BLOCK, kTimber);
  for (int c : {127, 156}) {
    for (int r : {176, 180}) m.Wall(c, r, TERRAIN_BLOCK, kTimber);
  }
  for (int c : {134, 142, 148}) m.Wall(c, 180, TERRAIN_ROUND_WALL, kTimber);
  for (int c : {164, 170}) m.Wall(c, 176, TERRAIN_ROUND_WALL, kTimber);
  m.Dot({103, 170, 176, 180}, 13, 4);
}

// Stage 1: a forest path of four clearings joined by narrow trails.
void ForestPath(MapCanvas& m) {
  m.Rock({4, 180, 84, 197}, kTree);
  m.Floor({9, 184, 24, 192}, kGrass);   // start clearing
  m.Floor({25, 186, 30, 190}, kGrass);  // trail
  m.Floor({31, 182, 45, 191}, kGrass);  // clearing of the first balls
  m.Floor({46, 185, 60, 194}, kGrass);  // the ball garden
  m.Floor({61, 184, 66, 189}, kGrass);  // trail
  m.Floor({67, 184, 76, 193}, kGrass);  // last clearing
  m.Floor({77, 190, 79, 191}, kGrass);  // the way out east, ending at the exit
  // Trees that sway when struck, as cover.
  for (auto [c, r] : {std::pair{14, 190},
                      {17, 186},
                      {22, 191},
                      {39, 184},
                      {41, 190},
                      {49, 187},
                      {59, 186},
                      {70, 186},
                      {72, 191}})
    m.Wall(c, r, TERRAIN_ROUND_BREAKABLE, kTree);
  // Solid trunks and a cracked boulder blocking a side pocket.
  for (auto [c, r] : {std::pair{10, 185}, {35, 190}, {48, 193}, {75, 185}})
    m.Wall(c, r, TERRAIN_ROUND_WALL, kTree);
  m.Floor({36, 193, 40, 194}, kSoil);  // an earthen pocket behind a cracked rock
  m.Floor({38, 192, 38, 192}, kSoil);
  m.Wall(38, 193, TERRAIN_ROUND_BREAKABLE, kRock);
  // Hedges lead the way past each sign in turn: the trail climbs to the
  // north end of the clearing of the first balls, and the way east dips
  // south again before the ball garden.
  m.Floor({29, 182, 30, 185}, kGrass);
  for (int r = 185; r <= 191; ++r)
    for (int c : {31, 32}) m.Wall(c, r, TERRAIN_BLOCK, kTree);
  for (int r = 182; r <= 186; ++r)
    for (int c : {44, 45}) m.Wall(c, r, TERRAIN_BLOCK, kTree);
  m.Dot({9, 182, 82, 194}, 5, 5);
  m.Fringe({9, 182, 82, 194}, 4, kTree, 6);
}

// Stage 2: an earthen valley; the middle gap into the wide lower field
// springs the ambush, and a pocket in the south holds a lone shuttler. The
// way on is one straight line east, from the start through the gap and
// across the field to a short passage that ends at the exit.
void EarthValley(MapCanvas& m) {
  m.Rock({2, 160, 80, 179}, kRock);
  m.Floor({5, 163, 18, 170}, kSoil);   // start
  m.Floor({19, 164, 36, 177}, kSoil);  // first room
  m.Floor({32, 178, 36, 180}, kSoil);  // the south pocket
  m.Floor({37, 169, 38, 172}, kSoil);  // gap
  m.Floor({39, 166, 63, 179}, kSoil);  // ambush field
  m.Floor({64, 168, 69, 171}, kSoil);  // way out
  m.Floor({70, 169, 73, 170}, kSoil);  // and its passage east, ending at the exit
  for (auto [c, r] : {std::pair{26, 171}, {19, 176}, {46, 168}, {56, 172}, {57, 177}, {62, 167}})
    m.Wall(c, r, TERRAIN_ROUND_BREAKABLE, kRock);
  for (auto [c, r] : {std::pair{12, 169}, {33, 165}, {52, 176}, {41, 179}})
    m.Wall(c, r, TERRAIN_ROUND_WALL, kRock);
  m.Dot({5, 163, 76, 180}, 9, 7);
  m.Fringe({5, 163, 76, 180}, 5, kRock, 8);
  // A track of pebbles along that line.
  Track(m, {{8, 170}, {73, 170}}, kSoil);
}

// Stage 4: caves under the hills. Four halls from west to east, the last
// one a nest of shooters with the way out east, and a winding gallery north
// to a hidden den.
void Caves(MapCanvas& m) {
  m.Rock({1, 28, 68, 66}, kCaveRock);
  m.Floor({4, 52, 20, 62}, kCave);  // entrance hall
  m.Floor({21, 54, 22, 57}, kCave);
  m.Floor({23, 50, 37, 60}, kCave);  // second hall
  m.Floor({38, 51, 39, 55}, kCave);
  m.Floor({40, 48, 50, 56}, kCave);  // third hall
  m.Floor({51, 50, 52, 54}, kCave);
  m.Floor({53, 47, 63, 58}, kCave);     // shooters' nest
  m.Floor({64, 52, 67, 53}, kCave);     // and the way out east
  m.Passage(43, 47, 43, 38, 2, kCave);  // gallery north
  m.Passage(43, 38, 38, 34, 2, kCave);
  m.Floor({38, 32, 47, 37}, kCave);  // the den
  // Cave rock as cover.
  for (auto [c, r] :
       {std::pair{11, 55}, {12, 59}, {27, 56}, {32, 52}, {47, 54}, {58, 48}, {62, 57}})
    m.Wall(c, r, TERRAIN_ROUND_WALL, kCaveRock);
  for (auto [c, r] : {std::pair{6, 53}, {20, 62}, {24, 51}, {33, 60}, {37, 50}, {49, 48}, {45, 32}})
    m.Wall(c, r, TERRAIN_ROUND_WALL, kCaveRock);
  m.Dot({4, 32, 63, 62}, 10, 9);
}

// Stage 5: desert under siege: the start square, the southern field of
// suits and shooters, the sunken court of the first wave, the east court
// of the shooter swarm, then the brick road of signs, on east to the
// snowfield.
void Desert(MapCanvas& m) {
  m.Rock({2, 76, 124, 102}, kSandstone);
  m.Floor({5, 79, 37, 89}, kSand);      // start square
  m.Floor({14, 90, 46, 102}, kSand);    // southern field
  m.Floor({47, 89, 62, 99}, kSand);     // sunken court
  m.Passage(60, 89, 63, 84, 3, kSand);  // up to the east court
  m.Floor({66, 81, 84, 92}, kSand);     // east court
  m.Floor({85, 85, 121, 90}, kBrick);   // the road of signs
  m.Floor({122, 87, 124, 88}, kBrick);  // and on east, to the snowfield
  // A sandstone wall with two gaps parts the square from the field.
  for (int c = 14; c <= 32; ++c)
    if (c < 19 || c > 23) m.Wall(c, 90, TERRAIN_BLOCK, kSandstone);
  for (int c : {8, 22, 30}) m.Wall(c, 89, TERRAIN_ROUND_WALL, kSandstone);
  for (auto [c, r] :
       {std::pair{17, 97}, {31, 91}, {41, 101}, {50, 90}, {57, 98}, {67, 91}, {83, 82}})
    m.Wall(c, r, TERRAIN_ROUND_BREAKABLE, kSandstone);
  for (int c : {90, 97, 103, 109, 115}) m.Wall(c, 90, TERRAIN_ROUND_BREAKABLE, kBrickRoadPost);
  m.Dot({5, 79, 84, 102}, 12, 10);
  m.Fringe({85, 85, 121, 90}, 3, kBrickGrowth, 11);
}

// Stages 8 and 9: the prologue's meadow and the glade to its east, one
// wide field with trees along its edges and clear walking lines.
void Meadow(MapCanvas& m) {
  m.Rock({12, 103, 68, 118}, kTree);
  m.Floor({16, 104, 41, 115}, kGrass);
  m.Floor({42, 104, 63, 115}, kGrass);
  for (int c = 16; c <= 63; c += 4) m.Wall(c, 115, TERRAIN_ROUND_BREAKABLE, kTree);
  for (int c = 26; c <= 63; c += 5) m.Wall(c, 104, TERRAIN_ROUND_BREAKABLE, kTree);
  for (auto [c, r] : {std::pair{63, 109}, {62, 112}, {16, 110}})
    m.Wall(c, r, TERRAIN_ROUND_WALL, kTree);
  m.Dot({16, 103, 63, 115}, 3, 12);
  m.Fringe({16, 103, 63, 115}, 3, kTree, 13);
}

// Stage 12: a mossy ruin where the waking scene plays.
void MossRuin(MapCanvas& m) {
  m.Rock({76, 95, 94, 108}, kRuin);
  m.Floor({79, 98, 91, 105}, kMoss);
  m.Pillars({80, 99, 90, 104}, 5, TERRAIN_ROUND_BREAKABLE, kMossRuin);
  m.Dot({79, 98, 91, 105}, 4, 14);
}

// Stage 11: the marsh of the mushrooms: a reed field, a causeway, a pool
// with the signpost, a second causeway and the mushroom grove, with a long
// path south to a lonely island and the ford beyond it.
void Marsh(MapCanvas& m) {
  m.Rock({3, 118, 90, 153}, kTree);
  m.Floor({7, 121, 34, 134}, kMarsh);   // reed field
  m.Floor({35, 125, 42, 129}, kMarsh);  // causeway
  m.Floor({43, 122, 58, 131}, kMarsh);  // signpost pool
  m.Floor({59, 124, 61, 128}, kMarsh);  // causeway
  m.Floor({62, 121, 85, 132}, kMarsh);  // mushroom grove
  m.Passage(73, 133, 73, 141, 3, kMarsh);
  m.Floor({70, 142, 82, 150}, kMarsh);  // the island
  m.Floor({75, 151, 76, 153}, kMarsh);  // and the ford south, to the dark ruin
  for (auto [c, r] : {std::pair{12, 124},
                      {26, 131},
                      {30, 122},
                      {48, 129},
                      {67, 123},
                      {70, 130},
                      {84, 131},
                      {15, 133},
                      {8, 121},
                      {57, 122},
                      {80, 122},
                      {71, 149}})
    m.Wall(c, r, TERRAIN_ROUND_BREAKABLE, kMarshTree);
  m.Dot({7, 121, 85, 150}, 6, 15);
  m.Fringe({7, 121, 85, 150}, 2, kMarshGrowth, 16);
  // A track of flowers from the grove's causeway to the path south in its
  // south wall, down across the island and into the ford.
  Track(m, {{62, 127}, {74, 127}, {74, 150}, {75, 150}, {75, 152}}, kMarsh);
}

}  // namespace

void DrawFirstMap(MapCanvas& map) {
  Caves(map);
  Desert(map);
  MossRuin(map);
  Meadow(map);
  Marsh(map);
  EarthValley(map);
  ForestPath(map);
  SignHall(map);
  TimberGallery(map);
}
