#include "maps.h"

#include <memory>

#include "mkdata.h"
#include "output_file.h"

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
    if (!WriteDataFile(mydat + "/map/" + f.name, map->Bytes())) return false;
  }
  return true;
}
