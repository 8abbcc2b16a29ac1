// The key-configuration file reader.
#include "frame/game_state.h"
#include "frontend/key_config.h"
#include "fuzz_file.h"

// The reader gets the full path, so the process can stay in its own folder.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteFuzzFile("mydat/save/KeyConfig.pkd", data, size);
  LoadKeyConfigFrom(path.c_str());
  return 0;
}
