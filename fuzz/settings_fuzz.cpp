// The settings file reader: whatever the file holds, every setting ends in
// its range and the file read again gives the same settings.
#include <cstdlib>

#include "frame/settings.h"
#include "frame/settings_file.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteFuzzFile("mydat/save/settings.txt", data, size);
  PlayerSettings read;
  LoadSettingsFrom(path.c_str(), read);
  if (read.bgmVolume < 0 || read.bgmVolume > 255 || read.seVolume < 0 || read.seVolume > 255 ||
      read.keys[ACTION_PAUSE][0] == NO_KEY)
    std::abort();
  PlayerSettings again;
  std::string complaint;
  ReadSettingsText(FormatSettingsText(read), again, complaint);
  if (!complaint.empty() || FormatSettingsText(again) != FormatSettingsText(read)) std::abort();
  return 0;
}
