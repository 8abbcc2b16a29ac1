/*
 * Writes a block of bytes to a file, replacing earlier contents.
 */
#include "output_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

bool WriteDataFile(const std::string& path, std::string_view bytes) {
  std::error_code ec;
  // The error code is not examined; if the folder is missing, opening the file fails and is
  // reported below.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "mkdata: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

bool WriteDataFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  // The view borrows the vector's bytes without copying them.
  return WriteDataFile(path,
                       std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
