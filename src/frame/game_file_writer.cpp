#include "frame/game_file_writer.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "frame/kit.h"
#include "platform/file_replace.h"
#include "platform/native_files.h"

bool WriteGameFile(const char* path, const char* bytes, size_t size, const char* writer) {
  std::string why;
  if (path && ReplaceFileUtf8(path, bytes, size, why)) {
    KitFilesWritten();
    return true;
  }
  // Only a file that is there is kept; where there was none, none is made.
  std::error_code ec;
  const bool there = path && std::filesystem::is_regular_file(PathFromUtf8(path), ec);
  std::fprintf(stderr, "%s: %s; %s %s\n", writer, why.c_str(), path ? path : "?",
               there ? "kept as it was" : "not written");
  return false;
}
