// The event text reader.
#include "frame/game_state.h"
#include "fuzz_file.h"
#include "story/event_text.h"

// Nothing is checked after the load, so a failure shows only as a crash or hang.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteFuzzFile("mydat/event/event01.pkd", data, size);
  LoadEventText(path.c_str());
  return 0;
}
