#include "frontend/save_data.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "frame/data_folders.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/regular_file.h"
#include "platform/native_files.h"

namespace {

constexpr int RECORD_BYTES = 5;
constexpr int RECORD_COUNT = 4;
constexpr int HIGHEST_SAVED_STAGE = 20;

// A record is its lead byte (space or LF) and four characters. Leading white
// space, an optional sign, then only digits; anything else is not a number.
bool ParseRecord(const char* record, int length, int* value) {
  int i = 0;
  while (i < length &&
         (record[i] == ' ' || record[i] == '\n' || record[i] == '\r' || record[i] == '\t'))
    ++i;
  bool negative = false;
  if (i < length && (record[i] == '-' || record[i] == '+')) negative = record[i++] == '-';
  if (i == length) return false;
  int v = 0;
  for (; i < length; ++i) {
    if (record[i] < '0' || record[i] > '9') return false;
    v = v * 10 + (record[i] - '0');
  }
  *value = negative ? -v : v;
  return true;
}

void Complain(const char* what, const char* path) {
  std::fprintf(stderr, "save data: cannot %s %s: %s\n", what, path, std::strerror(errno));
}

}  // namespace

void LoadSaveDataFrom(const char* path) {
  std::FILE* f = OpenRegularFile(path, "save data");
  if (!f) return;
  char record[RECORD_BYTES];
  for (int i = 0; i < RECORD_COUNT; ++i) {
    const size_t got = std::fread(record, 1, RECORD_BYTES, f);
    int value = 0;
    if (i == 1 && got == RECORD_BYTES && ParseRecord(record, RECORD_BYTES, &value) &&
        value <= HIGHEST_SAVED_STAGE)
      gs.unlockedStage = value;
    if (got < RECORD_BYTES) break;
  }
  std::fclose(f);
}

bool WriteSaveDataTo(const char* path) {
  if (gs.unlockedStage < gs.stageNumber) gs.unlockedStage = gs.stageNumber;

  char text[64];
  const int stage = gs.unlockedStage;
  const int length = std::snprintf(text, sizeof text, " %04d\n%04d\n%04d\n%04d\n", RandomInt(98),
                                   stage, stage, stage);
  if (length <= 0 || length >= int(sizeof text)) return false;

  std::error_code ec;
  const std::filesystem::path target = PathFromUtf8(path);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);

  const std::string temp = std::string(path) + ".tmp";
  std::FILE* f = OpenFileUtf8(temp.c_str(), "wb");
  if (!f) {
    Complain("write", temp.c_str());
    return false;
  }
  bool ok = std::fwrite(text, 1, size_t(length), f) == size_t(length);
  ok = SyncFileToDisk(f) && ok;
  ok = std::fclose(f) == 0 && ok;
  if (ok) std::filesystem::rename(PathFromUtf8(temp), target, ec);
  if (ok && !ec) {
    KitFilesWritten();
    return true;
  }
  Complain("write", path);
  std::filesystem::remove(PathFromUtf8(temp), ec);
  return false;
}

void LoadSaveData() { LoadSaveDataFrom(DataFilePath(SAVE_DATA_PATH).c_str()); }

void WriteSaveData() { WriteSaveDataTo(DataFilePath(SAVE_DATA_PATH).c_str()); }
