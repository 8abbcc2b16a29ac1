/*
 * Turns an archive's scrambled header and tables into an index in memory, then finds files by
 * folder path and reads their data. Open must succeed first, since it settles the key, header and
 * tables that Find and Load rely on. Find walks down from the root, scanning one directory per
 * name, and gives the absolute position and sizes of the file. Load takes that result, reads the
 * bytes through the caller's reader, descrambles them by file offset and decodes them when packed.
 */
#include "frame/archive_format.h"

#include "frame/archive_bytes.h"
#include "frame/archive_decode.h"

namespace {

// The gap 0xA0 to 0xDF is left out because cp932 keeps its single-byte katakana there.
bool IsLeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

bool ParseHeader(const uint8_t raw[ARCHIVE_HEADER_BYTES], const ArchiveKey& key,
                 ArchiveHeader& header) {
  // Descrambling happens in a copy, so raw stays intact for a second try with another key.
  uint8_t h[ARCHIVE_HEADER_BYTES];
  for (size_t i = 0; i < ARCHIVE_HEADER_BYTES; ++i) h[i] = raw[i];
  ScrambleArchiveBytes(h, ARCHIVE_HEADER_BYTES, 0, key);
  // The magic is what tells a right key from a wrong one; header is not written until it matches.
  if (ReadLe16(h) != ARCHIVE_MAGIC) return false;
  header.version = ReadLe16(h + 2);
  header.tablesSize = ReadLe32(h + 4);
  header.dataStart = ReadLe32(h + 8);
  header.tablesStart = ReadLe32(h + 12);
  header.fileTableOffset = ReadLe32(h + 16);
  header.directoryTableOffset = ReadLe32(h + 20);
  return true;
}

}  // namespace

std::string ArchiveSearchName(const std::string& cp932Name) {
  std::string name = cp932Name;
  for (size_t i = 0; i < name.size(); ++i) {
    const uint8_t b = uint8_t(name[i]);
    // A second byte may fall in the a-z range: in 0x83 0x61, changing 0x61 to 0x41 would make
    // another character. A lead byte that ends the name just ends the loop.
    if (IsLeadByte(b))
      ++i;  // its second byte is never changed
    else if (b >= 'a' && b <= 'z')
      name[i] = char(b - 'a' + 'A');
  }
  return name;
}

bool ArchiveIndex::Open(const ArchiveReadFn& read, uint64_t size, const ArchiveKey& derivedKey) {
  // With the tables emptied first and again on failure, Find returns false after an Open that
  // failed.
  tables.clear();
  fileSize = size;
  auto fail = [this](const char* why) {
    tables.clear();
    problem = why;
    return false;
  };
  if (size == 0) return fail("it is empty");
  uint8_t raw[ARCHIVE_HEADER_BYTES];
  if (size < ARCHIVE_HEADER_BYTES || !read(0, ARCHIVE_HEADER_BYTES, raw))
    return fail("truncated: shorter than its header");
  key = derivedKey;
  if (!ParseHeader(raw, key, header)) {
    // Whichever key matched stays in the member, because Load descrambles file data with it.
    key = FallbackArchiveKey();
    if (!ParseHeader(raw, key, header)) return fail("wrong key, or not an archive");
  }
  if (header.version > ARCHIVE_HIGHEST_VERSION) return fail("bad header: unknown version");
  // The sum is 64-bit so it cannot wrap: 0xFFFFFFF0 + 0x20 gives 0x100000010, not 0x10, and fails
  // the size test.
  const uint64_t tablesEnd = uint64_t(header.tablesStart) + header.tablesSize;
  if (tablesEnd > size) return fail("truncated: its tables run past the end");
  if (header.fileTableOffset > header.tablesSize ||
      header.directoryTableOffset > header.tablesSize || header.dataStart > size)
    return fail("bad header: offsets out of range");
  tables.resize(header.tablesSize);
  if (header.tablesSize > 0 && !read(header.tablesStart, header.tablesSize, tables.data()))
    return fail("truncated: its tables do not read");
  // The key position follows the file offset, so tables starting at offset 100 begin with key byte
  // 4 (100 mod 12).
  ScrambleArchiveBytes(tables.data(), tables.size(), header.tablesStart, key);
  // The root directory entry must be there.
  if (uint64_t(header.directoryTableOffset) + ARCHIVE_DIRECTORY_BYTES > tables.size())
    return fail("bad header: no root folder");
  problem.clear();
  return true;
}

bool ArchiveIndex::EntryAt(uint64_t offset, Entry& entry) const {
  const uint64_t at = uint64_t(header.fileTableOffset) + offset;
  if (at + ArchiveFileEntryBytes(header.version) > tables.size()) return false;
  const uint8_t* p = tables.data() + at;
  entry.nameOffset = ReadLe32(p);
  entry.attributes = ReadLe32(p + 4);
  entry.dataOffset = ReadLe32(p + 32);
  entry.size = ReadLe32(p + 36);
  // Entries before version 2 are 40 bytes long, so reading at p + 40 would take bytes of whatever
  // follows.
  entry.packedSize = header.version < 2 ? ARCHIVE_STORED : ReadLe32(p + 40);
  return true;
}

bool ArchiveIndex::NameMatches(uint32_t nameOffset, const std::string& searchName) const {
  // Whole division plus one leaves room for a zero at the end: "ABC" takes 1 unit, "ABCD" takes 2.
  const uint64_t units = searchName.size() / 4 + 1;
  if (uint64_t(nameOffset) + 4 + units * 4 > tables.size()) return false;
  const uint8_t* p = tables.data() + nameOffset;
  uint32_t parity = 0;
  // The parity is the byte sum cut to 16 bits, 131 for "AB". It rejects most other names before
  // the byte comparison.
  for (char c : searchName) parity += uint8_t(c);
  if (ReadLe16(p) != units || ReadLe16(p + 2) != (parity & 0xFFFF)) return false;
  for (uint64_t i = 0; i < units * 4; ++i) {
    const uint8_t want = i < searchName.size() ? uint8_t(searchName[i]) : 0;
    if (p[4 + i] != want) return false;
  }
  return true;
}

bool ArchiveIndex::FindIn(uint32_t directoryOffset, const std::string& name, bool directory,
                          Entry& found) const {
  const uint64_t at = uint64_t(header.directoryTableOffset) + directoryOffset;
  if (at + ARCHIVE_DIRECTORY_BYTES > tables.size()) return false;
  const uint32_t fileCount = ReadLe32(tables.data() + at + 8);
  const uint32_t firstFile = ReadLe32(tables.data() + at + 12);
  const size_t entryBytes = ArchiveFileEntryBytes(header.version);
  for (uint64_t k = 0; k < fileCount; ++k) {
    Entry entry;
    // The first entry out of the tables ends the search: a count larger
    // than the table never runs on.
    if (!EntryAt(uint64_t(firstFile) + k * entryBytes, entry)) return false;
    // The kind must match as well as the name, so a file never passes for a folder on the way
    // down. The first match wins.
    const bool isDirectory = (entry.attributes & ARCHIVE_DIRECTORY_BIT) != 0;
    if (isDirectory == directory && NameMatches(entry.nameOffset, name)) {
      found = entry;
      return true;
    }
  }
  return false;
}

bool ArchiveIndex::Find(const std::vector<std::string>& searchNames, ArchiveFile& file) const {
  if (searchNames.empty() || tables.empty()) return false;
  uint32_t directory = 0;
  Entry entry{};
  for (size_t i = 0; i < searchNames.size(); ++i) {
    const bool last = i + 1 == searchNames.size();
    if (!FindIn(directory, searchNames[i], !last, entry)) return false;
    // For a folder, dataOffset is the offset of its directory entry, which the next round
    // searches. For A, B, C.PNG the first two are sought as folders and the last as a file.
    directory = entry.dataOffset;
  }
  file.dataPosition = uint64_t(header.dataStart) + entry.dataOffset;
  file.size = entry.size;
  file.packedSize = entry.packedSize;
  return true;
}

bool ArchiveIndex::Load(const ArchiveReadFn& read, const ArchiveFile& file,
                        std::vector<uint8_t>& out, const char** why) const {
  out.clear();
  auto fail = [why](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  // Positions are 64-bit: an offset and a size near 4 GiB never wrap round.
  if (file.Stored()) {
    // Checked before the resize, so a false size in the tables cannot ask for more memory than the
    // archive is long.
    if (file.dataPosition + file.size > fileSize)
      return fail("its data runs past the end of the archive");
    out.resize(file.size);
    if (file.size > 0 && !read(file.dataPosition, file.size, out.data())) {
      out.clear();
      return fail("its data does not read");
    }
    ScrambleArchiveBytes(out.data(), out.size(), file.dataPosition, key);
    return true;
  }
  if (file.packedSize < ARCHIVE_BLOCK_HEAD) return fail("its packed size is shorter than a block");
  if (file.dataPosition + file.packedSize > fileSize)
    return fail("its packed data runs past the end of the archive");
  std::vector<uint8_t> block(file.packedSize);
  if (!read(file.dataPosition, block.size(), block.data())) return fail("its data does not read");
  ScrambleArchiveBytes(block.data(), block.size(), file.dataPosition, key);
  // The size from the file table is passed as the expected one, so a block whose head disagrees
  // with it is refused.
  if (!DecodeArchiveBlock(block.data(), block.size(), file.size, out))
    return fail("its packed data does not decode");
  return true;
}
