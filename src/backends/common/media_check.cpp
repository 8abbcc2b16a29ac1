#include "backends/common/media_check.h"
#include "platform/native_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

uint32_t BigEndian32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
uint32_t LittleEndian32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool StartsWith(const std::vector<uint8_t>& b, size_t at, const char* tag) {
  size_t n = std::strlen(tag);
  return b.size() >= at + n && std::memcmp(b.data() + at, tag, n) == 0;
}

bool HasPngSignature(const std::vector<uint8_t>& b) {
  static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return b.size() >= 8 && std::memcmp(b.data(), signature, 8) == 0;
}

std::string ChunkName(const uint8_t* type) {
  std::string name;
  for (int i = 0; i < 4; ++i) name += type[i] >= 0x20 && type[i] < 0x7F ? char(type[i]) : '?';
  return name;
}

// What keeps `b` from being a whole PNG (signature, IHDR first, every chunk
// inside the file, IEND last), in a few words; empty when it is one.
std::string PngProblem(const std::vector<uint8_t>& b) {
  if (!HasPngSignature(b)) return "not a PNG";
  size_t at = 8;
  bool first = true;
  while (b.size() - at >= 12) {
    uint64_t length = BigEndian32(&b[at]);
    const uint8_t* type = &b[at + 4];
    if (length > b.size() - at - 12)
      return "its " + ChunkName(type) + " chunk runs past the end of the file";
    if (first && (std::memcmp(type, "IHDR", 4) != 0 || length != 13))
      return "a PNG whose first chunk is not a header";
    if (first && (BigEndian32(&b[at + 8]) == 0 || BigEndian32(&b[at + 12]) == 0))
      return "a PNG of no pixels";
    first = false;
    if (std::memcmp(type, "IEND", 4) == 0) return "";
    at += size_t(length) + 12;
  }
  return at == 8 ? "a PNG cut short inside its header" : "a PNG cut short: it has no end chunk";
}

bool IsWholePng(const std::vector<uint8_t>& b) { return PngProblem(b).empty(); }

bool IsSaneBmp(const std::vector<uint8_t>& b) {
  if (b.size() < 26 || !StartsWith(b, 0, "BM")) return false;
  uint32_t dataOffset = LittleEndian32(&b[10]);
  uint32_t headerSize = LittleEndian32(&b[14]);
  if (headerSize < 12 || dataOffset < 14 + headerSize || dataOffset >= b.size()) return false;
  if (headerSize == 12) return b[18] | b[19] << 8;  // old header: 16-bit width
  int32_t width = int32_t(LittleEndian32(&b[18]));
  int32_t height = int32_t(LittleEndian32(&b[22]));
  return width > 0 && height != 0;
}

// An MPEG audio frame header: 11 sync bits, a known version and layer, a
// bitrate index that is neither free nor bad, a known sample rate.
bool IsMpegFrameHeader(const uint8_t* p) {
  if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return false;
  int version = (p[1] >> 3) & 3, layer = (p[1] >> 1) & 3;
  int bitrate = p[2] >> 4, rate = (p[2] >> 2) & 3;
  return version != 1 && layer != 0 && bitrate != 0 && bitrate != 15 && rate != 3;
}

bool IsMp3(const std::vector<uint8_t>& b) {
  size_t at = 0;
  if (StartsWith(b, 0, "ID3")) {
    if (b.size() < 10) return false;
    // Syncsafe tag size: four 7-bit bytes.
    size_t tagSize = size_t(b[6] & 0x7F) << 21 | size_t(b[7] & 0x7F) << 14 |
                     size_t(b[8] & 0x7F) << 7 | size_t(b[9] & 0x7F);
    at = 10 + tagSize + ((b[5] & 0x10) ? 10 : 0);
    // Some writers pad after the tag: look a little further for the first frame.
    size_t end = at + 4096 < b.size() ? at + 4096 : b.size();
    for (; at + 4 <= end; ++at)
      if (IsMpegFrameHeader(&b[at])) return true;
    return false;
  }
  return b.size() >= 4 && IsMpegFrameHeader(b.data());
}

// The first chunk of a RIFF/WAVE file (at least its 12-byte header) whose
// size runs past the end of the file, the RIFF chunk itself first: its
// `name`, the size it `claimed` and the bytes `left` after its header; false
// when every chunk fits. The decoders trust these sizes: a data chunk
// claiming 2 GiB has them ask for 2 GiB.
bool OversizedWavChunk(const std::vector<uint8_t>& b, std::string& name, uint32_t& claimed,
                       size_t& left) {
  auto oversized = [&](size_t at, size_t end) {
    claimed = LittleEndian32(&b[at + 4]);
    left = end - at - 8;
    if (claimed <= left) return false;
    name.clear();
    for (size_t i = at; i < at + 4; ++i) name += b[i] >= 0x20 && b[i] < 0x7F ? char(b[i]) : '?';
    return true;
  };
  if (oversized(0, b.size())) return true;
  const size_t end = 8 + size_t(claimed);
  // A chunk of odd size is followed by a pad byte, which the last one may lack.
  for (size_t at = 12; at + 8 <= end; at += 8 + size_t(claimed) + (claimed & 1))
    if (oversized(at, end)) return true;
  return false;
}

}  // namespace

bool LooksLikePicture(const std::vector<uint8_t>& bytes) {
  return IsWholePng(bytes) || IsSaneBmp(bytes);
}

bool PictureHeaderSize(const std::vector<uint8_t>& bytes, int64_t& width, int64_t& height) {
  if (IsWholePng(bytes)) {
    width = BigEndian32(&bytes[16]);
    height = BigEndian32(&bytes[20]);
    return true;
  }
  if (!IsSaneBmp(bytes)) return false;
  if (LittleEndian32(&bytes[14]) == 12) {  // old header: 16-bit sizes
    width = bytes[18] | bytes[19] << 8;
    height = bytes[20] | bytes[21] << 8;
  } else {
    width = int32_t(LittleEndian32(&bytes[18]));
    height = int32_t(LittleEndian32(&bytes[22]));
    if (height < 0) height = -height;  // rows stored top-down
  }
  return true;
}

std::string PictureProblem(const std::vector<uint8_t>& bytes) {
  if (HasPngSignature(bytes)) return PngProblem(bytes);
  if (StartsWith(bytes, 0, "BM")) return IsSaneBmp(bytes) ? "" : "a BMP with a broken header";
  return bytes.empty() ? "the file is empty" : "neither a PNG nor a BMP picture";
}

bool AcceptPictureForSheet(const char* path, const std::vector<uint8_t>& bytes, int cells,
                           int columns, int rows, int cellW, int cellH) {
  int64_t width = 0, height = 0;
  if (!PictureHeaderSize(bytes, width, height)) {
    std::fprintf(stderr, "kit: picture %s not loaded: %s\n", path ? path : "?",
                 PictureProblem(bytes).c_str());
    return false;
  }
  if (!ValidSheetGrid(cells, columns, rows, cellW, cellH)) return false;
  // Cells past the last row of the grid are cut from further rows.
  const int64_t usedRows = std::max<int64_t>(rows, (int64_t(cells) + columns - 1) / columns);
  const int64_t gridW = int64_t(columns) * cellW, gridH = usedRows * cellH;
  if (width <= PICTURE_GRID_SLACK * gridW && height <= PICTURE_GRID_SLACK * gridH) return true;
  std::fprintf(stderr,
               "kit: picture %s not loaded: %lld x %lld pixels, far larger than its sheet's "
               "%lld x %lld grid\n",
               path ? path : "?", (long long)width, (long long)height, (long long)gridW,
               (long long)gridH);
  return false;
}

bool LooksLikeSound(const std::vector<uint8_t>& bytes) {
  if (StartsWith(bytes, 0, "RIFF")) return StartsWith(bytes, 8, "WAVE");
  if (StartsWith(bytes, 0, "OggS")) return true;
  return IsMp3(bytes);
}

bool AcceptSound(const char* path, const std::vector<uint8_t>& bytes) {
  if (!LooksLikeSound(bytes)) return false;
  if (!StartsWith(bytes, 0, "RIFF")) return true;
  std::string chunk;
  uint32_t claimed = 0;
  size_t left = 0;
  if (!OversizedWavChunk(bytes, chunk, claimed, left)) return true;
  std::fprintf(stderr,
               "kit: sound %s not loaded: its %s chunk claims %lu bytes, more than the %lu left "
               "in the file\n",
               path ? path : "?", chunk.c_str(), (unsigned long)claimed, (unsigned long)left);
  return false;
}

bool ValidSheetGrid(int cells, int columns, int rows, int cellW, int cellH) {
  return cells > 0 && columns > 0 && rows > 0 && cellW > 0 && cellH > 0;
}

namespace {

bool WriteBytes(const char* path, const uint8_t* bytes, size_t size) {
  std::FILE* f = OpenFileUtf8(path, "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes, 1, size, f) == size;
  return std::fclose(f) == 0 && ok;
}

}  // namespace

bool WriteStandInPicture(const char* path) {
  static const uint8_t png[] = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
      0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
      0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0A, 0x49, 0x44, 0x41, 0x54, 0x78,
      0x9C, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01, 0x0D, 0x0A, 0x2D, 0xB4, 0x00,
      0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  return WriteBytes(path, png, sizeof png);
}

bool WriteStandInSound(const char* path) {
  // 8 kHz mono 8-bit PCM, one silent sample.
  static const uint8_t wav[] = {'R',  'I',  'F', 'F', 37,   0,    0, 0, 'W', 'A', 'V', 'E',
                                'f',  'm',  't', ' ', 16,   0,    0, 0, 1,   0,   1,   0,
                                0x40, 0x1F, 0,   0,   0x40, 0x1F, 0, 0, 1,   0,   8,   0,
                                'd',  'a',  't', 'a', 1,    0,    0, 0, 0x80};
  return WriteBytes(path, wav, sizeof wav);
}
