// Writes packed data archives: a folder tree as one scrambled file that the
// kit's file layer reads in place of the folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PackEntry {
  std::string name;  // UTF-8, as on disk
  bool directory = false;
  std::vector<uint8_t> data;
  std::vector<PackEntry> children;
};

struct PackOptions {
  std::string keyString;     // the key the archive is scrambled with
  bool fallbackKey = false;  // scramble with the fall-back key instead
  bool compress = true;      // compress a file when that makes it smaller
  uint32_t version = 2;      // 0..3; below 2 every file is stored
};

// Reads `folder` into a tree (names sorted, so the same folder gives the
// same archive). false with a message in `error`.
bool ReadPackFolder(const std::string& folder, PackEntry& root, std::string& error);

// The bytes of the archive of `root`'s children. false with a message in
// `error` when a name has no cp932 form or the archive would pass 4 GiB.
bool WriteArchiveBytes(const PackEntry& root, const PackOptions& options,
                       std::vector<uint8_t>& archive, std::string& error);
