// The archive's header and table parser and the file reads behind it. The
// input is an archive before scrambling; the target scrambles it with the
// fall-back key, so the fuzzer works on the fields themselves.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "frame/archive_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> file(data, data + size);
  const ArchiveKey fallback = FallbackArchiveKey();
  ScrambleArchiveBytes(file.data(), file.size(), 0, fallback);
  const ArchiveReadFn read = [&file](uint64_t offset, size_t n, uint8_t* out) {
    if (offset > file.size() || n > file.size() - offset) return false;
    std::memcpy(out, file.data() + offset, n);
    return true;
  };
  ArchiveIndex index;
  if (!index.Open(read, file.size(), DeriveArchiveKey("FUZZKEY"))) return 0;

  static const std::vector<std::vector<std::string>> paths = {
      {"A.BIN"}, {"A", "ONE.BIN"}, {"A", "TWO.BIN"}, {"THREE.BIN"}, {"A", "B", "C"}, {""}, {"A"},
  };
  std::vector<uint8_t> out;
  for (const auto& path : paths) {
    ArchiveFile found;
    if (index.Find(path, found)) index.Load(read, found, out);
  }
  return 0;
}
