/*
 * Puts one fuzz input on disk for a file reader to open. The first call makes the folder, later
 * calls reuse it, and an input replaces the previous one at the same path.
 */
#include "fuzz_file.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

std::string WriteFuzzFile(const char* relative, const uint8_t* data, size_t size) {
  static const std::filesystem::path root = [] {
    char pattern[] = "/tmp/ruka-fuzz-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) std::abort();
    return std::filesystem::path(made);
  }();
  const std::filesystem::path path = root / relative;
  std::filesystem::create_directories(path.parent_path());
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size > 0) std::fwrite(data, 1, size, f);
  std::fclose(f);
  return path.string();
}
