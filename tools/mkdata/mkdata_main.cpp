// Writes the default data set: mkdata OUTPUT_DIR (receives OUTPUT_DIR/mydat);
// or the application icons: mkdata --icons OUTPUT_DIR (receives
// OUTPUT_DIR/hicolor).
#include <cstdio>
#include <filesystem>
#include <string>

#include "mkdata.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--icons") return WriteIcons(argv[2]) ? 0 : 1;
  // An option it does not know (--help) is not a folder to write into.
  if (argc != 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: mkdata OUTPUT_DIR | mkdata --icons OUTPUT_DIR\n");
    return 2;
  }
  std::string mydat = std::string(argv[1]) + "/mydat";
  std::error_code ec;
  std::filesystem::create_directories(mydat, ec);
  if (ec) {
    std::fprintf(stderr, "mkdata: cannot create %s: %s\n", mydat.c_str(), ec.message().c_str());
    return 1;
  }
  bool ok = WriteEventText(mydat) && WritePictures(mydat) && WriteSounds(mydat) && WriteMaps(mydat);
  return ok ? 0 : 1;
}
