// The map file reader, on the map of the last stage.
#include "field/map_file.h"
#include "frame/game_state.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteFuzzFile("mydat/map/zero.pkd", data, size);
  gs.stageNumber = 13;
  LoadStageMap();
  return 0;
}
