// The packed data archive's header and tables, and finding a file in them.
//
// Header (24 bytes): magic u16 0x5844, version u16 (0..3; 2 and above allow
// compressed files and have 44-byte file entries, 40 before), tablesSize,
// dataStart, tablesStart, fileTableOffset, directoryTableOffset (u32 each).
// The tables block holds the name table from its start, the file table and
// the directory table at their offsets.
//   name entry: units u16, parity u16, search name (units x 4 bytes, ASCII
//     a-z upper-cased, zero-padded, at least one zero), display name (NUL-ended)
//   file entry: nameOffset, attributes (0x10 = directory), three 8-byte file
//     times, dataOffset (file: from dataStart; directory: its directory
//     entry), size, and from version 2 packedSize (0xFFFFFFFF = stored)
//   directory entry (16 bytes, the root first): its own file entry,
//     parentOffset (0xFFFFFFFF for the root), fileCount, firstFileOffset
// All numbers little-endian; every offset and count is checked before use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frame/archive_key.h"

constexpr uint16_t ARCHIVE_MAGIC = 0x5844;
constexpr uint32_t ARCHIVE_HIGHEST_VERSION = 3;
constexpr size_t ARCHIVE_HEADER_BYTES = 24;
constexpr size_t ARCHIVE_DIRECTORY_BYTES = 16;
constexpr uint32_t ARCHIVE_DIRECTORY_BIT = 0x10;
constexpr uint32_t ARCHIVE_STORED = 0xFFFFFFFFu;
constexpr uint32_t ARCHIVE_NO_PARENT = 0xFFFFFFFFu;
constexpr size_t ArchiveFileEntryBytes(uint32_t version) { return version < 2 ? 40 : 44; }

struct ArchiveHeader {
  uint32_t version = 0;
  uint32_t tablesSize = 0;
  uint32_t dataStart = 0;
  uint32_t tablesStart = 0;
  uint32_t fileTableOffset = 0;
  uint32_t directoryTableOffset = 0;
};

// A file found in an archive: where its data sits and how it is kept.
struct ArchiveFile {
  uint64_t dataPosition = 0;  // absolute file offset
  uint32_t size = 0;          // after decoding
  uint32_t packedSize = ARCHIVE_STORED;
  bool Stored() const { return packedSize == ARCHIVE_STORED; }
};

// Reads `n` bytes at absolute offset `offset` of the archive file; false
// when they are not all there.
using ArchiveReadFn = std::function<bool(uint64_t offset, size_t n, uint8_t* out)>;

// An opened archive: its header, its descrambled tables and its key.
class ArchiveIndex {
 public:
  // Reads and checks the header (the derived key, then the fall-back key)
  // and the tables. false when the archive is unusable; Problem() says why.
  bool Open(const ArchiveReadFn& read, uint64_t fileSize, const ArchiveKey& derivedKey);
  // Why the last Open failed, in a few words ("it is empty", "wrong key or
  // not an archive", ...); empty after an Open that succeeded.
  const std::string& Problem() const { return problem; }

  // Finds a file by the search names of its path components (folders, then
  // the file), from the root. false when it is not there or a table entry
  // on the way is out of bounds.
  bool Find(const std::vector<std::string>& searchNames, ArchiveFile& file) const;

  // Reads a found file whole (stored or decoded). false when its data runs
  // past the archive or does not decode; `why` then says which, in a few words.
  bool Load(const ArchiveReadFn& read, const ArchiveFile& file, std::vector<uint8_t>& out,
            const char** why = nullptr) const;

  const ArchiveHeader& Header() const { return header; }
  const ArchiveKey& Key() const { return key; }

 private:
  struct Entry {
    uint32_t nameOffset, attributes, dataOffset, size, packedSize;
  };
  bool EntryAt(uint64_t offset, Entry& entry) const;
  bool NameMatches(uint32_t nameOffset, const std::string& searchName) const;
  // The file entry named `name` in the directory at `directoryOffset`.
  bool FindIn(uint32_t directoryOffset, const std::string& name, bool directory,
              Entry& found) const;

  ArchiveHeader header;
  ArchiveKey key{};
  std::vector<uint8_t> tables;
  uint64_t fileSize = 0;
  std::string problem;
};

// The search name of one path component (cp932 bytes): ASCII a-z in upper
// case, the second byte of a double-byte character left alone.
std::string ArchiveSearchName(const std::string& cp932Name);
