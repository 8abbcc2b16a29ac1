#include "frame/archive_cache.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "frame/archive_format.h"
#include "frame/archive_paths.h"
#include "frame/regular_file.h"
#include "platform/native_files.h"

namespace {

// Keeps only the index; the file itself is opened again for each read.
struct OpenArchive {
  std::string path;
  ArchiveIndex index;
};

struct ArchiveLayer {
  std::string extension = ARCHIVE_DEFAULT_EXTENSION;
  ArchiveKey key = DeriveArchiveKey(nullptr);
  std::map<std::string, std::unique_ptr<OpenArchive>> open;
  // The folder prefix (upper-cased components) that matched last, and its archive.
  std::vector<std::string> lastPrefix;
  OpenArchive* lastArchive = nullptr;
  // Archives found unusable and said so: each is named once.
  std::set<std::string> reported;
  // Archives with an entry whose data does not read, said so once each.
  std::set<std::string> unreadable;
};

ArchiveLayer& Layer() {
  static ArchiveLayer layer;
  return layer;
}

std::string Upper(const std::string& s) {
  std::string u = s;
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return u;
}

ArchiveReadFn FileReader(const std::string& path) {
  // Holds its own copy of the path, so the reader stays valid after the caller's string is gone. A
  // short read counts as failure.
  return [path](uint64_t offset, size_t n, uint8_t* out) {
    std::string why;
    std::FILE* f = OpenRegularFileQuietly(path.c_str(), why);
    if (!f) return false;
    bool ok = SeekFileTo(f, offset) && std::fread(out, 1, n, f) == n;
    std::fclose(f);
    return ok;
  };
}

// An archive that is there but cannot be used: the files of its folder are
// then looked for as plain files, and the player learns why once.
void ReportUnusable(const std::string& what) {
  // insert reports false for a message already in the set, which keeps repeated lookups from
  // printing it again.
  if (!Layer().reported.insert(what).second) return;
  std::fprintf(stderr, "kit: archive not used, reading plain files instead: %s\n", what.c_str());
}

// Size of a regular file at `path`; -1 when there is none (said once when
// something else is in its place).
int64_t ArchiveFileSize(const std::string& path) {
  std::string why;
  std::FILE* f = OpenRegularFileQuietly(path.c_str(), why);
  if (!f) {
    if (!why.empty()) ReportUnusable(why);
    return -1;
  }
  int64_t size = fseeko(f, 0, SEEK_END) == 0 ? int64_t(ftello(f)) : -1;
  std::fclose(f);
  return size;
}

// The archive at `path`, opened once and kept; nullptr when there is none
// or it is unusable (tried again next time).
OpenArchive* ArchiveAt(const std::string& path) {
  ArchiveLayer& layer = Layer();
  auto it = layer.open.find(path);
  if (it != layer.open.end()) return it->second.get();
  const int64_t size = ArchiveFileSize(path);
  if (size < 0) return nullptr;
  // Nothing is evicted at the limit, which keeps lastArchive valid; a further archive is treated
  // as absent.
  if (int(layer.open.size()) >= ARCHIVE_CACHE_LIMIT) return nullptr;
  auto archive = std::make_unique<OpenArchive>();
  archive->path = path;
  if (!archive->index.Open(FileReader(path), uint64_t(size), layer.key)) {
    ReportUnusable(path + ": " + archive->index.Problem());
    return nullptr;
  }
  // Taken before the move, which leaves `archive` null; the object itself stays at the same
  // address.
  OpenArchive* result = archive.get();
  layer.open.emplace(path, std::move(archive));
  return result;
}

// An archive whose tables name data it does not hold: every such file is
// missing, as any other missing file; the first one is named, once per archive.
void ReportUnreadable(const OpenArchive& archive, const std::vector<std::string>& parts,
                      size_t prefixLength, const char* why) {
  if (!Layer().unreadable.insert(archive.path).second) return;
  std::string entry;
  for (size_t i = prefixLength; i < parts.size(); ++i)
    entry += (entry.empty() ? "" : "/") + parts[i];
  std::fprintf(stderr, "kit: %s: %s cannot be read: %s\n", archive.path.c_str(), entry.c_str(),
               why);
}

bool StartsWith(const std::vector<std::string>& upper, const std::vector<std::string>& prefix) {
  // The path must be longer than the prefix: with DATA, MAP remembered, DATA/MAP/X matches but
  // DATA/MAP itself does not. An empty prefix means nothing is remembered.
  if (prefix.empty() || upper.size() <= prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (upper[i] != prefix[i]) return false;
  return true;
}

}  // namespace

void SetArchiveExtensionSetting(const char* extension) {
  std::string e = extension ? extension : "";
  if (e.empty() || e.size() > size_t(ARCHIVE_EXTENSION_LIMIT)) e = ARCHIVE_DEFAULT_EXTENSION;
  Layer().extension = e;
  // The open archives were found under the old extension.
  ForgetOpenArchives();
}

void SetArchiveKeySetting(const char* keyString) {
  Layer().key = DeriveArchiveKey(keyString && *keyString ? keyString : nullptr);
  // The indexes were opened with the old key, so they have to be read again.
  ForgetOpenArchives();
}

void ForgetOpenArchives() {
  ArchiveLayer& layer = Layer();
  layer.open.clear();
  layer.lastPrefix.clear();
  layer.lastArchive = nullptr;
  layer.reported.clear();
  layer.unreadable.clear();
}

ArchiveLookup LookUpArchivePath(const char* path, std::vector<uint8_t>* out) {
  ArchiveLayer& layer = Layer();
  const std::vector<std::string> parts = AbsolutePathComponents(path);
  std::vector<std::string> upper;
  for (const std::string& p : parts) upper.push_back(Upper(p));

  OpenArchive* archive = nullptr;
  size_t prefixLength = 0;
  if (StartsWith(upper, layer.lastPrefix)) {
    archive = layer.lastArchive;
    prefixLength = layer.lastPrefix.size();
  } else {
    for (size_t i = 0; i + 1 < parts.size() && !archive; ++i) {
      archive = ArchiveAt(JoinPathComponents(parts, i + 1) + "." + layer.extension);
      prefixLength = i + 1;
    }
    if (!archive) return ArchiveLookup::PLAIN;
    layer.lastPrefix.assign(upper.begin(), upper.begin() + long(prefixLength));
    layer.lastArchive = archive;
  }

  std::vector<std::string> names;
  for (size_t i = prefixLength; i < parts.size(); ++i) {
    std::string cp932;
    if (!Utf8ToCp932(parts[i], cp932)) return ArchiveLookup::MISSING;
    names.push_back(ArchiveSearchName(cp932));
  }
  ArchiveFile file;
  if (!archive->index.Find(names, file)) return ArchiveLookup::MISSING;
  const char* why = "";
  if (out && !archive->index.Load(FileReader(archive->path), file, *out, &why)) {
    ReportUnreadable(*archive, parts, prefixLength, why);
    return ArchiveLookup::BROKEN;
  }
  return ArchiveLookup::FOUND;
}

void ReportKitMessage(const char* cp932, const char* file) {
  std::string utf8;
  if (!Cp932ToUtf8(cp932, utf8)) utf8 = cp932;
  if (file) {
    if (!utf8.empty() && utf8.back() == '\n') utf8.pop_back();
    utf8 = utf8 + ": " + file + "\n";
  }
  std::fputs(utf8.c_str(), stderr);
}
