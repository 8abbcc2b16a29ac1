// The map file reader, on the map of the last stage.
#include <filesystem>

#include "field/map_file.h"
#include "frame/game_state.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The reader opens ./mydat/map/zero.pkd: run it from the private folder.
  const std::filesystem::path path = WriteFuzzFile("mydat/map/zero.pkd", data, size);
  const std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::current_path(path.parent_path().parent_path().parent_path());
  gs.stageNumber = 13;
  LoadStageMap();
  std::filesystem::current_path(old);
  return 0;
}
