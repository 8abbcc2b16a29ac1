/*
 * Packs a folder tree in two stages: the tree is first read into memory, then laid out as header,
 * file data, names, file table and directory table, and scrambled as one piece. The tables point
 * at each other by byte offset, so every entry gets its number in a first pass before any table
 * row is written. Failures come back as false with a message, and the output vector is touched
 * only once nothing can fail any more.
 */
#include "archive_writer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "block_encoder.h"
#include "frame/archive_bytes.h"
#include "frame/archive_format.h"
#include "frame/archive_paths.h"

namespace fs = std::filesystem;

namespace {

// Points into the caller's tree, which must stay unchanged while the tables are being built.
struct Placed {
  const PackEntry* entry;
  uint32_t parentDirectory;  // index in the directory list
};

void Put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(uint8_t(x));
  v.push_back(uint8_t(x >> 8));
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(uint8_t(x >> (8 * i)));
}

// A name entry: units, parity, the search name zero-padded (at least one
// zero), the display name zero-ended.
bool PutName(std::vector<uint8_t>& names, const std::string& utf8, std::string& error) {
  std::string cp932;
  if (!Utf8ToCp932(utf8, cp932)) {
    error = "name has no cp932 form: " + utf8;
    return false;
  }
  const std::string search = ArchiveSearchName(cp932);
  // The extra unit guarantees the ending zero: a search name of 8 bytes takes 3 units, or 12
  // bytes, and one of 5 bytes takes 2 units.
  const size_t units = search.size() / 4 + 1;
  uint32_t parity = 0;
  // The cast keeps bytes from 0x80 up from counting as negative where char is signed.
  for (char c : search) parity += uint8_t(c);
  Put16(names, uint32_t(units));
  Put16(names, parity & 0xFFFF);
  for (size_t i = 0; i < units * 4; ++i)
    names.push_back(i < search.size() ? uint8_t(search[i]) : 0);
  names.insert(names.end(), cp932.begin(), cp932.end());
  names.push_back(0);
  return true;
}

}  // namespace

// Calls itself for each subfolder, so `root` ends up owning the whole tree with all file contents
// in memory. An error at any depth ends the whole read.
bool ReadPackFolder(const std::string& folder, PackEntry& root, std::string& error) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    error = "not a folder: " + folder;
    return false;
  }
  root.directory = true;
  root.children.clear();
  std::vector<fs::path> paths;
  for (const auto& item : fs::directory_iterator(folder, ec)) paths.push_back(item.path());
  if (ec) {
    error = "cannot list " + folder + ": " + ec.message();
    return false;
  }
  // Directory iteration has no defined order, so sorting is what makes the result repeatable.
  std::sort(paths.begin(), paths.end());
  for (const fs::path& p : paths) {
    PackEntry child;
    child.name = p.filename().string();
    if (fs::is_directory(p, ec)) {
      if (!ReadPackFolder(p.string(), child, error)) return false;
    } else {
      std::ifstream in(p, std::ios::binary);
      child.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      // A file that could not be opened has its fail bit set and stops the packing here, while an
      // empty file passes.
      if (!in.good() && !in.eof()) {
        error = "cannot read " + p.string();
        return false;
      }
    }
    child.name = p.filename().string();
    root.children.push_back(std::move(child));
  }
  return true;
}

bool WriteArchiveBytes(const PackEntry& root, const PackOptions& options,
                       std::vector<uint8_t>& archive, std::string& error) {
  const uint32_t version = std::min<uint32_t>(options.version, ARCHIVE_HIGHEST_VERSION);
  const size_t entryBytes = ArchiveFileEntryBytes(version);

  // Directories breadth first; each one's children are consecutive file
  // entries. File entry 0 is the root itself.
  std::vector<Placed> files{{&root, ARCHIVE_NO_PARENT}};
  std::vector<size_t> directoryFile{0};  // file entry of each directory
  std::vector<size_t> firstChild;
  // The list grows while it is walked, which gives the breadth-first order. With a folder a
  // (holding c) and a file b, the files become root, a, b, c, the directories sit at file entries
  // 0 and 1, and their first children are 1 and 3.
  for (size_t d = 0; d < directoryFile.size(); ++d) {
    firstChild.push_back(files.size());
    for (const PackEntry& child : files[directoryFile[d]].entry->children) {
      if (child.directory) directoryFile.push_back(files.size());
      files.push_back({&child, uint32_t(d)});
    }
  }

  std::vector<uint8_t> names, fileTable, directoryTable, data;
  // Starts after the root, which is directory 0. Directories come up here in the order the first
  // pass numbered them, so a plain counter finds the right row.
  size_t nextDirectory = 1;
  for (size_t f = 0; f < files.size(); ++f) {
    const PackEntry& e = *files[f].entry;
    const uint32_t nameOffset = uint32_t(names.size());
    if (!PutName(names, f == 0 ? "" : e.name, error)) return false;
    uint32_t dataOffset = 0, size = 0, packedSize = ARCHIVE_STORED;
    if (f == 0) {
      dataOffset = 0;
    } else if (e.directory) {
      dataOffset = uint32_t(nextDirectory++ * ARCHIVE_DIRECTORY_BYTES);
    } else {
      dataOffset = uint32_t(data.size());
      size = uint32_t(e.data.size());
      std::vector<uint8_t> block;
      // Compression needs version 2, because older file entries have no field for the packed size.
      if (options.compress && version >= 2 && !e.data.empty()) block = EncodeArchiveBlock(e.data);
      // A block that does not shrink the file is dropped, and the size field then keeps the stored
      // marker.
      if (!block.empty() && block.size() < e.data.size()) {
        packedSize = uint32_t(block.size());
        data.insert(data.end(), block.begin(), block.end());
      } else {
        data.insert(data.end(), e.data.begin(), e.data.end());
      }
    }
    Put32(fileTable, nameOffset);
    Put32(fileTable, e.directory || f == 0 ? ARCHIVE_DIRECTORY_BIT : 0);
    fileTable.insert(fileTable.end(), 24, 0);  // three file times
    Put32(fileTable, dataOffset);
    Put32(fileTable, size);
    if (version >= 2) Put32(fileTable, packedSize);
  }
  for (size_t d = 0; d < directoryFile.size(); ++d) {
    const PackEntry& e = *files[directoryFile[d]].entry;
    const uint32_t parent = files[directoryFile[d]].parentDirectory;
    Put32(directoryTable, uint32_t(directoryFile[d] * entryBytes));
    // The root keeps the marker itself; scaling it like an index would turn it into a meaningless
    // offset.
    Put32(directoryTable, parent == ARCHIVE_NO_PARENT ? ARCHIVE_NO_PARENT
                                                      : uint32_t(parent * ARCHIVE_DIRECTORY_BYTES));
    Put32(directoryTable, uint32_t(e.children.size()));
    Put32(directoryTable, uint32_t(firstChild[d] * entryBytes));
  }

  const uint64_t dataStart = ARCHIVE_HEADER_BYTES;
  const uint64_t tablesStart = dataStart + data.size();
  const uint64_t tablesSize = names.size() + fileTable.size() + directoryTable.size();
  // The offsets above were already cut to 32 bits. Each lies within this total, so passing the
  // check proves that none of them lost bits.
  if (tablesStart + tablesSize > 0xFFFFFFFFu) {
    error = "archive larger than 4 GiB";
    return false;
  }
  archive.assign(ARCHIVE_HEADER_BYTES, 0);
  WriteLe16(&archive[0], ARCHIVE_MAGIC);
  WriteLe16(&archive[2], version);
  WriteLe32(&archive[4], uint32_t(tablesSize));
  WriteLe32(&archive[8], uint32_t(dataStart));
  WriteLe32(&archive[12], uint32_t(tablesStart));
  // This offset and the next count from the start of the tables, not of the archive: the names
  // come first, then the file table, then the directory table.
  WriteLe32(&archive[16], uint32_t(names.size()));
  WriteLe32(&archive[20], uint32_t(names.size() + fileTable.size()));
  archive.insert(archive.end(), data.begin(), data.end());
  archive.insert(archive.end(), names.begin(), names.end());
  archive.insert(archive.end(), fileTable.begin(), fileTable.end());
  archive.insert(archive.end(), directoryTable.begin(), directoryTable.end());
  const ArchiveKey key =
      options.fallbackKey
          ? FallbackArchiveKey()
          : DeriveArchiveKey(options.keyString.empty() ? nullptr : options.keyString.c_str());
  // Must come last, since it covers the header too and nothing can be patched in afterwards.
  ScrambleArchiveBytes(archive.data(), archive.size(), 0, key);
  return true;
}
