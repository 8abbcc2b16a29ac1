#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "frame/data_folders.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/regular_file.h"
#include "frontend/key_config.h"
#include "platform/native_files.h"

namespace {

constexpr int RECORD_BYTES = 9;

// strtol-like within one record: leading white space, an optional sign,
// digits up to the first other character; no digits give 0.
int32_t ParseRecord(const char* record, size_t length) {
  size_t i = 0;
  while (i < length && (record[i] == ' ' || (record[i] >= '\t' && record[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < length && (record[i] == '-' || record[i] == '+')) negative = record[i++] == '-';
  int64_t v = 0;
  for (; i < length && record[i] >= '0' && record[i] <= '9'; ++i) v = v * 10 + (record[i] - '0');
  return int32_t(negative ? -v : v);  // at most 9 digits: always fits
}

bool HasDigit(const char* record, size_t length) {
  for (size_t i = 0; i < length; ++i)
    if (record[i] >= '0' && record[i] <= '9') return true;
  return false;
}

void Complain(const char* path) {
  std::fprintf(stderr, "key configuration: cannot write %s: %s\n", path, std::strerror(errno));
}

long FileSize(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(PathFromUtf8(path), ec);
  return ec ? -1 : long(size);
}

}  // namespace

int LoadKeyConfigFrom(const char* path) {
  std::FILE* f = OpenRegularFile(path, "key configuration");
  if (!f) return -1;
  for (int k = 0; k < ACTION_COUNT; ++k) {
    char record[RECORD_BYTES];
    const size_t got = std::fread(record, 1, RECORD_BYTES, f);
    // A record cut short by the end of the file holds a mask only when it
    // has a digit (the final LF alone is no record).
    if (got == RECORD_BYTES || HasDigit(record, got)) gs.padMask[k] = ParseRecord(record, got);
    if (got < RECORD_BYTES) break;
  }
  std::fclose(f);
  return 0;
}

int LoadKeyConfig() { return LoadKeyConfigFrom(DataFilePath(KEY_CONFIG_PATH).c_str()); }

int FormatKeyConfigRecord(int32_t value, int index, char out[16]) {
  if (index < 0 || index >= ACTION_COUNT) return 0;
  const int n = std::snprintf(out, 16, index == 0 ? " %08d\n" : "%08d\n", int(value));
  return n > 0 && n < 16 ? n : 0;
}

bool SaveKeyConfigEntryTo(const char* path, int32_t value, int index) {
  char text[16];
  const int length = FormatKeyConfigRecord(value, index, text);
  if (length == 0) return false;

  const std::string temp = std::string(path) + ".tmp";
  if (index == 0) {
    std::error_code ec;
    const std::filesystem::path target = PathFromUtf8(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  } else if (FileSize(temp) != 1 + long(index) * RECORD_BYTES) {
    // The records before this one are not all there: the file is not
    // replaced by a broken one.
    return false;
  }
  std::FILE* f = OpenFileUtf8(temp.c_str(), index == 0 ? "wb" : "ab");
  if (!f) {
    Complain(temp.c_str());
    return false;
  }
  bool ok = std::fwrite(text, 1, size_t(length), f) == size_t(length);
  ok = (index == ACTION_COUNT - 1 ? SyncFileToDisk(f) : std::fflush(f) == 0) && ok;
  ok = std::fclose(f) == 0 && ok;
  if (ok && index < ACTION_COUNT - 1) return true;
  std::error_code ec;
  if (ok) std::filesystem::rename(PathFromUtf8(temp), PathFromUtf8(path), ec);
  if (ok && !ec) {
    KitFilesWritten();
    return true;
  }
  Complain(path);
  std::filesystem::remove(PathFromUtf8(temp), ec);
  return false;
}

bool SaveKeyConfigEntry(int32_t value, int index) {
  return SaveKeyConfigEntryTo(DataFilePath(KEY_CONFIG_PATH).c_str(), value, index);
}

void SetDefaultPadMasks() {
  static const int32_t masks[ACTION_COUNT] = {8, 1, 2, 4, 16, 64, 4096};
  for (int i = 0; i < ACTION_COUNT; ++i) gs.padMask[i] = masks[i];
}
