/*
 * Provides what the SDL tests share: scratch folders, pictures and sounds made in memory, kits
 * started without a real display, and ways to look at the drawn canvas. Pictures are painted on an
 * SDL surface and passed through a temporary file to get their encoded bytes, which a test can
 * then write to its folder and load by path. CellColour ties both ends together, since it paints
 * the cells and also gives the value that PixelAt should read back.
 */
#include "sdl/sdl_test_support.h"

#include <SDL_image.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

// The process id keeps parallel test runs apart, and the object's address keeps folders alive at
// the same time in one process apart.
TempFolder::TempFolder() {
  root =
      std::filesystem::temp_directory_path() / ("kit_sdl_test_" + std::to_string(::getpid()) + "_" +
                                                std::to_string(reinterpret_cast<uintptr_t>(this)));
  std::filesystem::create_directories(root);
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports failure instead of throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}

std::string TempFolder::Path(const std::string& name) const { return (root / name).string(); }

void TempFolder::Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
  // Names may hold subfolders, such as "se/tone.pkd", and a stream does not create them.
  std::filesystem::create_directories((root / name).parent_path());
  std::ofstream out(root / name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A file that cannot be opened gives an empty vector.
std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Returns 0xRRGGBB without alpha. Colours repeat after eight cells, so cell 8 looks like cell 0; n
// must not be negative.
uint32_t CellColour(int n) {
  static const uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00,
                                     0xFF00FF, 0x00FFFF, 0x808080, 0xFFFFFF};
  return colours[n % 8];
}

namespace {

SDL_Surface* GridSurface(int columns, int rows, int cellW, int cellH) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, columns * cellW, rows * cellH, 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
  for (int n = 0; n < columns * rows; ++n) {
    // Cells are numbered row by row: with 4 columns of 32 by 32, cell 5 lies at column 1, row 1,
    // so at (32, 32).
    SDL_Rect r{n % columns * cellW, n / columns * cellH, cellW, cellH};
    SDL_FillRect(s, &r, 0xFF000000u | CellColour(n));
  }
  return s;
}

// Frees the surface after reading the bytes back, so callers must not use it afterwards. The
// result is empty if no temporary file could be made.
std::vector<uint8_t> Encode(SDL_Surface* s, bool png) {
  std::vector<uint8_t> bytes;
  char path[] = "/tmp/kit_sdl_encodeXXXXXX";
  int fd = mkstemp(path);
  if (fd < 0) return bytes;
  close(fd);
  if (png)
    IMG_SavePNG(s, path);
  else
    SDL_SaveBMP(s, path);
  bytes = FileBytes(path);
  std::remove(path);
  SDL_FreeSurface(s);
  return bytes;
}

}  // namespace

std::vector<uint8_t> GridPng(int columns, int rows, int cellW, int cellH) {
  return Encode(GridSurface(columns, rows, cellW, cellH), true);
}

std::vector<uint8_t> GridBmp(int columns, int rows, int cellW, int cellH) {
  return Encode(GridSurface(columns, rows, cellW, cellH), false);
}

// Width and height are big-endian at bytes 16 and 20, after the 8-byte signature and the header
// chunk's length and type. A width of 300 becomes 0, 0, 1, 44. Everything else, the chunk's
// checksum included, stays as encoded for 8 by 8.
std::vector<uint8_t> PngClaiming(uint32_t w, uint32_t h) {
  std::vector<uint8_t> png = GridPng(1, 1, 8, 8);
  for (int i = 0; i < 4; ++i) {
    png[size_t(16 + i)] = uint8_t(w >> (24 - 8 * i));
    png[size_t(20 + i)] = uint8_t(h >> (24 - 8 * i));
  }
  return png;
}

std::vector<uint8_t> SolidPng(int w, int h, uint32_t argb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, argb);
  return Encode(s, true);
}

std::vector<uint8_t> ToneWav(int ms) {
  // 300 ms give 6615 samples and 13230 bytes. The product is 32 bits wide, so ms must stay below
  // about 194,000.
  const uint32_t rate = 22050, samples = rate * uint32_t(ms) / 1000, dataBytes = samples * 2;
  std::vector<uint8_t> b;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(t[i]));
  };
  tag("RIFF");
  // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the
  // data chunk's header, then the samples.
  u32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(dataBytes);
  for (uint32_t i = 0; i < samples; ++i)
    u16(uint16_t(int16_t(8000 * std::sin(double(i) * 440.0 * 2 * M_PI / rate))));
  return b;
}

// Must run before Startup, when SDL picks its drivers; the 1 replaces values set by an earlier
// test.
void UseDummyDrivers() {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
}

std::unique_ptr<SdlKit> StartOffscreenKit() {
  SdlKitOptions options;
  options.offscreen = true;
  auto kit = std::make_unique<SdlKit>(options);
  if (kit->Startup() != 0) return nullptr;
  kit->ClearScreen();
  return kit;
}

uint32_t PixelAt(SdlKit& kit, int x, int y) {
  SDL_Surface* s = kit.Canvas().ReadBack();
  // No masked 24-bit colour can equal this value, so a failed read never passes for a pixel.
  if (!s) return 0xDEADBEEF;
  uint32_t p = static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFF;
  SDL_FreeSurface(s);
  return p;
}

// The area is cut off at the canvas's right and bottom edges only, so its x and y must not be
// negative. A failed read gives -1, apart from a count of 0.
int CountPixels(SdlKit& kit, SDL_Rect area, bool (*test)(uint32_t rgb)) {
  SDL_Surface* s = kit.Canvas().ReadBack();
  if (!s) return -1;
  int count = 0;
  for (int y = area.y; y < area.y + area.h && y < s->h; ++y)
    for (int x = area.x; x < area.x + area.w && x < s->w; ++x)
      if (test(static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFF)) ++count;
  SDL_FreeSurface(s);
  return count;
}

int LitPixels(SdlKit& kit) {
  return CountPixels(kit, {0, 0, 1 << 16, 1 << 16}, [](uint32_t rgb) { return rgb != 0; });
}

// The caller closes the joystick and detaches the device. The pump lets the kit notice the
// controller before this returns.
SDL_Joystick* PlugVirtualController(SdlKit& kit, int& device) {
  device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                     SDL_CONTROLLER_BUTTON_MAX, 0);
  SDL_Joystick* joystick = device >= 0 ? SDL_JoystickOpen(device) : nullptr;
  kit.PumpMessages();
  return joystick;
}
