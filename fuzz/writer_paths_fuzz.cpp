// The writer of the save file and the key configuration, given any file name
// and anything at that name or at its temporary name: a regular file, a
// named pipe, a link out of the folder (to a file or to nothing), a folder.
// It never blocks, never writes outside its folder, and either replaces the
// file with exactly its bytes or keeps the old one.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/file_replace.h"

namespace {

namespace fs = std::filesystem;

enum Thing { NOTHING, REGULAR, PIPE, LINK_TO_FILE, LINK_TO_NOTHING, FOLDER, THINGS };

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Put(Thing thing, const fs::path& at, const fs::path& outside) {
  switch (thing) {
    case REGULAR: std::ofstream(at, std::ios::binary) << "old"; break;
    case PIPE: mkfifo(at.c_str(), 0600); break;
    case LINK_TO_FILE: symlink((outside / "precious").c_str(), at.c_str()); break;
    case LINK_TO_NOTHING: symlink((outside / "new").c_str(), at.c_str()); break;
    case FOLDER: fs::create_directory(at); break;
    default: break;
  }
}

}  // namespace

// Input: a byte choosing what is at the file's name and at its temporary
// name, a name length, the name, then the bytes to write.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path root = [] {
    // In memory where there is such a folder: every write is synced to the
    // disk, which a disk-backed folder makes a hundred times slower.
    char memory[] = "/dev/shm/ruka-fuzz-writer-XXXXXX";
    char disk[] = "/tmp/ruka-fuzz-writer-XXXXXX";
    const char* made = mkdtemp(access("/dev/shm", W_OK) == 0 ? memory : disk);
    if (!made) std::abort();
    return fs::path(made);
  }();
  if (size < 2) return 0;
  const Thing atFile = Thing(data[0] % THINGS), atTemp = Thing(data[0] / THINGS % THINGS);
  const size_t nameLength = data[1] % 64;
  if (size < 2 + nameLength) return 0;
  const std::string name(reinterpret_cast<const char*>(data + 2), nameLength);
  // One name inside the folder: no separator, no NUL, not "." or "..".
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
      name.find('\0') != std::string::npos || name.size() + 4 > 255)
    return 0;
  const std::string bytes(reinterpret_cast<const char*>(data + 2 + nameLength),
                          size - 2 - nameLength);

  std::error_code ec;
  fs::remove_all(root, ec);
  const fs::path folder = root / "save", outside = root / "outside";
  fs::create_directories(folder);
  fs::create_directories(outside);
  std::ofstream(outside / "precious", std::ios::binary) << "precious";
  const fs::path file = folder / name;
  const fs::path temp = ReplacementTempPath(file.string());
  Put(atFile, file, outside);
  Put(atTemp, temp, outside);
  const std::string before = atFile == REGULAR ? ReadAll(file) : "";

  std::string why;
  const bool replaced = ReplaceFileUtf8(file.string(), bytes.data(), bytes.size(), why);

  if (ReadAll(outside / "precious") != "precious") std::abort();
  if (fs::exists(fs::symlink_status(outside / "new"))) std::abort();
  if (replaced) {
    if (!fs::is_regular_file(fs::symlink_status(file)) || ReadAll(file) != bytes) std::abort();
    if (fs::exists(fs::symlink_status(temp))) std::abort();
  } else {
    if (why.empty()) std::abort();
    if (atFile == REGULAR && ReadAll(file) != before) std::abort();
  }
  return 0;
}
