#include <cstdio>
#include <cstring>

#include "frame/data_folders.h"
#include "frame/game_file_writer.h"
#include "frame/game_state.h"
#include "frame/regular_file.h"
#include "frontend/key_config.h"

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

// The records of the configuration being saved, gathered until the last
// one replaces the file with all of them at once.
struct PendingRecords {
  char text[ACTION_COUNT * 16];
  int length = 0;
  int records = 0;  // the index the next record must have
};
PendingRecords pending;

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
  if (index == 0) {
    pending.length = 0;
    pending.records = 0;
  } else if (index != pending.records) {
    return false;  // the records before this one are not all there
  }
  std::memcpy(pending.text + pending.length, text, size_t(length));
  pending.length += length;
  ++pending.records;
  if (index < ACTION_COUNT - 1) return true;
  pending.records = 0;  // a further record 6 without a new record 0 is out of order
  return WriteGameFile(path, pending.text, size_t(pending.length), "key configuration");
}

bool SaveKeyConfigEntry(int32_t value, int index) {
  if (!SavesKept()) return false;  // said once at start-up
  return SaveKeyConfigEntryTo(DataFilePath(KEY_CONFIG_PATH).c_str(), value, index);
}

void SetDefaultPadMasks() {
  static const int32_t masks[ACTION_COUNT] = {8, 1, 2, 4, 16, 64, 4096};
  for (int i = 0; i < ACTION_COUNT; ++i) gs.padMask[i] = masks[i];
}
