/*
 * Draws each map on a fresh canvas, checks it against the stages played on it and writes it into
 * the data folder.
 */
#include "maps.h"

#include <cstdio>
#include <memory>

#include "field/map_file.h"
#include "frontend/stage_tables.h"
#include "maps_check.h"
#include "mkdata.h"
#include "output_file.h"

// Stops at the first map that has a fault or cannot be written, so later maps in the table are not
// drawn.
bool WriteMaps(const std::string& mydat) {
  struct MapFile {
    const char* name;
    int rock;
    void (*draw)(MapCanvas&);
  };
  const MapFile files[] = {
      {"demoStage01.pkd", kRock, DrawFirstMap},
      {"stage-001_1.pkd", kCaveRock, DrawSecondMap},
      {"zero.pkd", kIce, DrawFinalMap},
  };
  for (const MapFile& f : files) {
    auto map = std::make_unique<MapCanvas>(f.rock);
    f.draw(*map);
    map->Finish();
    // Every stage played on this map must pass the layout checks.
    const MapReader reader = [&m = *map](int c, int r) {
      return CellLook{m.ClassAt(c, r), m.PatternAt(c, r)};
    };
    // A fault does not end the loop: one run reports those of all stages on this map.
    bool sound = true;
    for (int stage = 0; stage < STAGE_COUNT; ++stage) {
      const std::string path = StageMapPath(stage);
      // Without a slash, rfind gives npos, which wraps to 0 after adding 1, so the whole path is
      // compared.
      if (path.substr(path.rfind('/') + 1) != f.name) continue;
      for (const std::string& fault : StageLayoutFaults(reader, stage)) {
        std::fprintf(stderr, "mkdata: %s\n", fault.c_str());
        sound = false;
      }
    }
    // Written all the same, so the faults can be looked at (mapview).
    if (!WriteDataFile(mydat + "/map/" + f.name, map->Bytes()) || !sound) return false;
  }
  return true;
}
