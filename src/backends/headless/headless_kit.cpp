/*
 * Implements the kit interface in memory: loads check a file's content and give table indexes as
 * handles, draws append records to a list, and time follows from the number of presented frames.
 * Blend mode and brightness are current state, copied into a record when the draw is made, so they
 * must be set before it. A frame opens with ClearScreen, which empties the recorded calls, and
 * closes with Present, which advances the clock and ends one-shot sounds.
 */
#include "backends/headless/headless_kit.h"

#include <cstring>

#include "backends/common/media_check.h"
#include "frame/kit_files.h"

HeadlessKit::HeadlessKit(uint64_t seed) { KitSeedRandom(seed); }

// Zero, negative and out-of-range handles give the static empty string. A reference into the table
// may not survive a later load, which can reallocate it.
const std::string& HeadlessKit::ImagePath(int handle) const {
  static const std::string none;
  return handle > 0 && size_t(handle) < images.size() ? images[size_t(handle)] : none;
}

const std::string& HeadlessKit::SoundPath(int handle) const {
  static const std::string none;
  return handle > 0 && size_t(handle) < soundTable.size() ? soundTable[size_t(handle)].path : none;
}

int HeadlessKit::Startup() {
  started = true;
  quit = false;
  return 0;
}

// Returns 1 from RequestQuit or Shutdown on, until Startup clears the flag.
int HeadlessKit::PumpMessages() { return quit ? 1 : 0; }

int HeadlessKit::ClearScreen() {
  draws.clear();
  sounds.clear();
  return 0;
}

void HeadlessKit::Present() {
  ++presented;
  // One-shot sounds end within their frame; loops play until stopped.
  for (Sound& s : soundTable)
    if (!s.looping) s.playing = false;
}

void HeadlessKit::Shutdown() {
  started = false;
  quit = true;
}

int HeadlessKit::LoadImageSheet(const char* path, int cells, int columns, int rows, int cellW,
                                int cellH, int* handles) {
  std::vector<uint8_t> bytes;
  // The grid is checked before the file is read. A failure at any step leaves the table as it was,
  // so a refused file uses up no handles.
  if (!ValidSheetGrid(cells, columns, rows, cellW, cellH) || !KitLoadFile(path, bytes) ||
      !AcceptPictureForSheet(path, bytes, cells, columns, rows, cellW, cellH)) {
    for (int i = 0; i < cells; ++i) handles[i] = KIT_INVALID_HANDLE;
    return -1;
  }
  for (int i = 0; i < cells; ++i) {
    // Index 0 is already taken, so a first sheet of 3 cells gets handles 1, 2 and 3, and
    // ImagePath(2) ends in "#1".
    images.push_back(std::string(path) + "#" + std::to_string(i));
    handles[i] = int(images.size() - 1);
  }
  return 0;
}

void HeadlessKit::DrawImageRotated(float x, float y, double scale, double angle, int handle,
                                   int transparent, int flip) {
  if (!recordCalls) return;
  // Value initialisation zeroes the fields an image does not set, such as x2 and font.
  DrawCall c{};
  c.kind = DrawCall::IMAGE;
  c.x = x;
  c.y = y;
  c.scale = scale;
  c.angle = angle;
  c.handle = handle;
  c.flip = flip;
  c.blendMode = blendMode;
  c.blendParam = blendParam;
  c.r = brightR;
  c.g = brightG;
  c.b = brightB;
  draws.push_back(std::move(c));
}

void HeadlessKit::SetBlendMode(int mode, int param) {
  blendMode = mode;
  // Clamped to 0..255: 300 is stored as 255 and -5 as 0.
  blendParam = param < 0 ? 0 : param > 255 ? 255 : param;
}

void HeadlessKit::SetDrawBrightness(int r, int g, int b) {
  brightR = r;
  brightG = g;
  brightB = b;
}

void HeadlessKit::DrawRect(int x1, int y1, int x2, int y2, uint32_t colour, int fill) {
  if (!recordCalls) return;
  DrawCall c{};
  c.kind = DrawCall::RECT;
  c.x = float(x1);
  c.y = float(y1);
  c.x2 = x2;
  c.y2 = y2;
  c.colour = colour;
  c.fill = fill;
  c.blendMode = blendMode;
  c.blendParam = blendParam;
  draws.push_back(std::move(c));
}

void HeadlessKit::DrawString(int x, int y, const char* sjis, uint32_t colour, int font) {
  if (!recordCalls) return;
  DrawCall c{};
  c.kind = DrawCall::TEXT;
  c.x = float(x);
  c.y = float(y);
  c.colour = colour;
  c.font = font;
  c.text = sjis;
  c.blendMode = blendMode;
  c.blendParam = blendParam;
  draws.push_back(std::move(c));
}

// Fonts have no table; the running count is the handle, starting at 1.
int HeadlessKit::CreateFont(const char*, int, int, int, int) { return ++fonts; }

int HeadlessKit::LoadSound(const char* path, int) {
  std::vector<uint8_t> bytes;
  if (!KitLoadFile(path, bytes) || !AcceptSound(path, bytes)) return KIT_INVALID_HANDLE;
  Sound s;
  s.path = path;
  soundTable.push_back(s);
  return int(soundTable.size() - 1);
}

void HeadlessKit::PlaySound(int handle, int mode, int) {
  if (handle <= 0 || size_t(handle) >= soundTable.size()) return;
  soundTable[size_t(handle)].playing = true;
  // Overwritten on each play, so a loop played again in another mode ends at the next Present.
  soundTable[size_t(handle)].looping = mode == PLAY_LOOP;
  if (recordCalls) sounds.push_back({SoundCall::PLAY, handle, mode, 0});
}

int HeadlessKit::IsSoundPlaying(int handle) {
  if (handle <= 0 || size_t(handle) >= soundTable.size()) return 0;
  return soundTable[size_t(handle)].playing ? 1 : 0;
}

void HeadlessKit::StopSound(int handle) {
  if (handle <= 0 || size_t(handle) >= soundTable.size()) return;
  soundTable[size_t(handle)].playing = false;
  soundTable[size_t(handle)].looping = false;
  if (recordCalls) sounds.push_back({SoundCall::STOP, handle, 0, 0});
}

void HeadlessKit::SetSoundVolume(int volume, int handle) {
  if (handle <= 0 || size_t(handle) >= soundTable.size()) return;
  soundTable[size_t(handle)].volume = volume;
}

// Pads other than 1 read as 0, as does pad 1 while padCount is 0, whatever input.pad holds.
uint32_t HeadlessKit::ReadJoypad(int pad) { return pad == 1 && input.padCount > 0 ? input.pad : 0; }

int HeadlessKit::CountJoypads() { return input.padCount; }

void HeadlessKit::ReadKeyboard(uint8_t keys[256]) { std::memcpy(keys, input.keys, 256); }

// Derived from the total, so rounding does not build up: 1, 2 and 3 frames give 16, 33 and 50 ms.
int64_t HeadlessKit::NowMs() { return presented * 1000 / 60; }
