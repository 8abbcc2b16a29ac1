// The packed archives standing in for folders: the settings, the archives
// opened so far (by name) and the lookup of a path.
#pragma once

#include <cstdint>
#include <vector>

// At most this many archives are kept open.
constexpr int ARCHIVE_CACHE_LIMIT = 512;
// The extension used when none is set; longer settings than this clear it.
inline constexpr const char* ARCHIVE_DEFAULT_EXTENSION = "pkd";
constexpr int ARCHIVE_EXTENSION_LIMIT = 63;

void SetArchiveExtensionSetting(const char* extension);
void SetArchiveKeySetting(const char* keyString);
// Closes every archive and forgets the last prefix (a setting changed, or
// the files on disk did).
void ForgetOpenArchives();

enum class ArchiveLookup {
  PLAIN,    // no folder of the path has an archive: a plain file
  FOUND,    // served from an archive (`out` filled when given)
  MISSING,  // an archive stands in for a folder of it, without the file
  BROKEN,   // the file is in an archive, but its data does not read
};

// Walks the folders of `path` for an archive named like one of them plus
// the extension; the first usable one serves the rest of the path. With
// `out` the file is read whole.
ArchiveLookup LookUpArchivePath(const char* path, std::vector<uint8_t>* out);

// Writes one of the kit's cp932 messages to standard error, as UTF-8; with
// `file`, its name follows the message on the same line.
void ReportKitMessage(const char* cp932, const char* file = nullptr);
