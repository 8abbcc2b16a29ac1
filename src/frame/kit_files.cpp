/*
 * Loads game files whole into memory and offers handle-based reading over those copies. A game
 * path is first mapped by DataFilePath, then looked up in the archives, and only then read as a
 * plain file. KitFileOpen fills a slot of a fixed table through KitLoadFile; reading and seeking
 * afterwards just move a position in that buffer until KitFileClose releases it.
 */
#include "frame/kit_files.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "frame/archive_cache.h"
#include "frame/data_folders.h"
#include "frame/regular_file.h"

namespace {

// アーカイブの中に指定のファイルは見つかりませんでした
const char* const NOT_IN_ARCHIVE =
    "\x83\x41\x81\x5b\x83\x4a\x83\x43\x83\x75\x82\xcc\x92\x86\x82\xc9\x8e\x77\x92\xe8\x82\xcc"
    "\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xcd\x8c\xa9\x82\xc2\x82\xa9\x82\xe8\x82\xdc\x82\xb9"
    "\x82\xf1\x82\xc5\x82\xb5\x82\xbd\n";
// 同時に開けるファイルの数が限界を超えました
const char* const TOO_MANY_FILES =
    "\x93\xaf\x8e\x9e\x82\xc9\x8a\x4a\x82\xaf\x82\xe9\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xcc"
    "\x90\x94\x82\xaa\x8c\xc0\x8a\x45\x82\xf0\x92\xb4\x82\xa6\x82\xdc\x82\xb5\x82\xbd\n";

// The game writes some paths with a backslash; both separate folders.
std::string NormalisePath(const char* path) {
  std::string p(path);
  for (char& c : p)
    if (c == '\\') c = '/';
  return p;
}

// Files up to this size get their whole buffer before reading; growing it
// piece by piece copied every picture several times at start-up.
constexpr std::uintmax_t RESERVE_LIMIT = 64u << 20;

// `out` stays untouched when the file cannot be opened, but may hold part of the data when a read
// fails.
bool LoadPlainFile(const char* path, std::vector<uint8_t>& out) {
  const std::string normal = NormalisePath(path);
  std::FILE* f = OpenRegularFile(normal.c_str(), "kit");
  if (!f) return false;
  out.clear();
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(normal, ec);
  // The size is only a hint for the buffer. The loop below reads until nothing more comes, so a
  // failed size query does not stop the load.
  if (!ec && size <= RESERVE_LIMIT) out.reserve(size_t(size));
  uint8_t buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
    out.insert(out.end(), buffer, buffer + n);
  // fread returns 0 at the end and on an error alike; ferror tells them apart and must be asked
  // before the file is closed.
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

struct OpenFile {
  bool used = false;
  std::vector<uint8_t> data;
  size_t position = 0;
};

// Handles count from 1, so handle 1 is files[0] and 0 is never valid. The slot may be unused;
// callers test `used` themselves.
OpenFile* FileOf(int handle) {
  static OpenFile files[KIT_OPEN_FILE_LIMIT];
  if (handle < 1 || handle > KIT_OPEN_FILE_LIMIT) return nullptr;
  OpenFile* f = &files[handle - 1];
  return f;
}

}  // namespace

bool KitLoadFile(const char* gamePath, std::vector<uint8_t>& out) {
  if (!gamePath) return false;
  const std::string real = DataFilePath(gamePath);
  const char* path = real.c_str();
  // Only PLAIN goes on to the file system. A file missing from its archive, or a broken archive,
  // ends the load.
  switch (LookUpArchivePath(path, &out)) {
    case ArchiveLookup::FOUND: return true;
    case ArchiveLookup::MISSING: ReportKitMessage(NOT_IN_ARCHIVE, path); return false;
    case ArchiveLookup::BROKEN: out.clear(); return false;
    case ArchiveLookup::PLAIN: break;
  }
  return LoadPlainFile(path, out);
}

bool KitFileExists(const char* gamePath) {
  if (!gamePath) return false;
  const std::string real = DataFilePath(gamePath);
  const char* path = real.c_str();
  switch (LookUpArchivePath(path, nullptr)) {
    case ArchiveLookup::FOUND: return true;
    case ArchiveLookup::MISSING:
    case ArchiveLookup::BROKEN: return false;
    case ArchiveLookup::PLAIN: break;
  }
  std::string why;
  // Opening the file, not just looking for its name, makes one that cannot be opened count as
  // absent.
  std::FILE* f = OpenRegularFileQuietly(NormalisePath(path).c_str(), why);
  if (!f) return false;
  std::fclose(f);
  return true;
}

int KitFileOpen(const char* path) {
  int handle = -1;
  for (int h = 1; h <= KIT_OPEN_FILE_LIMIT && handle < 0; ++h)
    if (!FileOf(h)->used) handle = h;
  if (handle < 0) {
    ReportKitMessage(TOO_MANY_FILES);
    return -1;
  }
  OpenFile* f = FileOf(handle);
  // The slot is marked used only after the load succeeds, so a failure leaves it free.
  if (!KitLoadFile(path, f->data)) return -1;
  f->used = true;
  f->position = 0;
  return handle;
}

int64_t KitFileRead(int handle, void* buffer, int64_t bytes) {
  OpenFile* f = FileOf(handle);
  if (!f || !f->used || bytes < 0 || (bytes > 0 && !buffer)) return -1;
  // The position never passes the data's size, so the subtraction cannot wrap. In a 10-byte file
  // at position 8, a read of 5 returns 2 and the next returns 0.
  const size_t n = std::min(size_t(bytes), f->data.size() - f->position);
  if (n > 0) std::memcpy(buffer, f->data.data() + f->position, n);
  f->position += n;
  return int64_t(n);
}

int KitFileSeek(int handle, int64_t position) {
  OpenFile* f = FileOf(handle);
  if (!f || !f->used) return -1;
  // Clamping to 0 and the size keeps the rule KitFileRead relies on.
  f->position = position < 0 ? 0 : std::min(size_t(position), f->data.size());
  return 0;
}

int64_t KitFileTell(int handle) {
  OpenFile* f = FileOf(handle);
  return f && f->used ? int64_t(f->position) : -1;
}

int KitFileEof(int handle) {
  OpenFile* f = FileOf(handle);
  if (!f || !f->used) return -1;
  // True as soon as the position reaches the end, without a failed read first; an empty file is at
  // its end once opened.
  return f->position >= f->data.size() ? 1 : 0;
}

void KitFileClose(int handle) {
  OpenFile* f = FileOf(handle);
  if (!f) return;
  f->used = false;
  // Assigning a new vector gives the memory back, where clear() would keep the capacity.
  f->data = std::vector<uint8_t>();
  f->position = 0;
}
