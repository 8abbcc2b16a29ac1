// Packs a folder into a packed data archive:
//   packer [--key KEY | --fallback-key] [--store] [--version N] FOLDER ARCHIVE
// The key defaults to the game's own.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "archive_writer.h"

namespace {

// Returns 2, so a caller can tell a bad command line from a failed packing, which returns 1.
int Usage() {
  std::fprintf(stderr,
               "usage: packer [--key KEY | --fallback-key] [--store] [--version 0..3] FOLDER "
               "ARCHIVE\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  PackOptions options;
  options.keyString = RUKA_ARCHIVE_KEY;
  int i = 1;
  // Options must come before the two paths, as the loop stops at the first argument without
  // dashes. A value option given last finds no value and falls through to the usage text.
  for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
    const std::string option = argv[i];
    if (option == "--key" && i + 1 < argc)
      options.keyString = argv[++i];
    else if (option == "--fallback-key")
      options.fallbackKey = true;
    else if (option == "--store")
      options.compress = false;
    else if (option == "--version" && i + 1 < argc)
      options.version = uint32_t(std::atoi(argv[++i]));
    else
      return Usage();
  }
  // A negative version wraps to a huge unsigned number and is refused here as well.
  if (argc - i != 2 || options.version > 3) return Usage();
  const std::string folder = argv[i], target = argv[i + 1];

  PackEntry root;
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadPackFolder(folder, root, error) || !WriteArchiveBytes(root, options, bytes, error)) {
    std::fprintf(stderr, "packer: %s\n", error.c_str());
    return 1;
  }
  // Writing beside the target and renaming at the end leaves an existing archive untouched when
  // the write fails.
  const std::string temp = target + ".tmp";
  std::ofstream out(temp, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  out.close();
  std::error_code ec;
  // The stream state covers opening, writing and closing; the rename runs only if all of them
  // worked.
  if (!out || (std::filesystem::rename(temp, target, ec), ec)) {
    std::fprintf(stderr, "packer: cannot write %s\n", target.c_str());
    std::filesystem::remove(temp, ec);
    return 1;
  }
  return 0;
}
