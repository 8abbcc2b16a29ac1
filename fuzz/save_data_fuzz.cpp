// The save file reader.
#include "frame/game_state.h"
#include "frontend/save_data.h"
#include "fuzz_file.h"

// An empty input still leaves an empty file, so the reader meets that case too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteFuzzFile("mydat/save/saveData.pkd", data, size);
  LoadSaveDataFrom(path.c_str());
  return 0;
}
