/*
 * Replaces a game file whole and tells the kit only on success; a null path counts as a failure,
 * printed as "?".
 */
#include "frame/game_file_writer.h"

#include <cstdio>
#include <string>

#include "frame/kit.h"
#include "platform/file_replace.h"

bool WriteGameFile(const char* path, const char* bytes, size_t size, const char* writer) {
  std::string why;
  if (path && ReplaceFileUtf8(path, bytes, size, why)) {
    KitFilesWritten();
    return true;
  }
  std::fprintf(stderr, "%s: %s; %s kept as it was\n", writer, why.c_str(), path ? path : "?");
  return false;
}
