/*
 * Collects a file in a local string and hands it over only after a complete read, so a failure
 * leaves `text` as it was.
 */
#include "frame/text_file.h"

#include <cstdio>

#include "frame/regular_file.h"

bool ReadWholeFile(const std::string& path, std::string& text, std::string& error) {
  std::string why;
  std::FILE* f = OpenRegularFileQuietly(path.c_str(), why);
  if (!f) {
    error = why.empty() ? "cannot read " + path : why;
    return false;
  }
  std::string content;
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) content.append(buffer, n);
  // fread gives 0 at the end and on an error alike; ferror tells them apart.
  const bool ok = !std::ferror(f);
  std::fclose(f);
  if (!ok) {
    error = "cannot read " + path;
    return false;
  }
  text = std::move(content);
  return true;
}
