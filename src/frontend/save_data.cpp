#include "frontend/save_data.h"

#include <cstdio>

#include "frame/data_folders.h"
#include "frame/game_file_writer.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/regular_file.h"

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

  return WriteGameFile(path, text, size_t(length), "save data");
}

void LoadSaveData() { LoadSaveDataFrom(DataFilePath(SAVE_DATA_PATH).c_str()); }

// With no save folder (said once at start-up) the stage is still raised.
void WriteSaveData() {
  if (SavesKept())
    WriteSaveDataTo(DataFilePath(SAVE_DATA_PATH).c_str());
  else if (gs.unlockedStage < gs.stageNumber)
    gs.unlockedStage = gs.stageNumber;
}
