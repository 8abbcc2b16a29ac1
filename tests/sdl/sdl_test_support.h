// Shared pieces of the SDL kit tests: small data files written on the spot,
// an off-screen kit, and pixel reads of its back buffer.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/sdl_kit.h"

// A folder of its own under the system temp folder, removed at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  std::string Path(const std::string& name) const;
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) const;

 private:
  std::filesystem::path root;
};

// A picture of columns x rows cells of cellW x cellH; cell n filled with
// CellColour(n), opaque.
std::vector<uint8_t> GridPng(int columns, int rows, int cellW, int cellH);
std::vector<uint8_t> GridBmp(int columns, int rows, int cellW, int cellH);
uint32_t CellColour(int n);  // 0xRRGGBB
// An 8 x 8 PNG whose header claims w x h pixels: a small file with a huge
// header, as a picture bomb is.
std::vector<uint8_t> PngClaiming(uint32_t w, uint32_t h);
// A PNG of one colour (0xAARRGGBB).
std::vector<uint8_t> SolidPng(int w, int h, uint32_t argb);
// A short mono 16-bit WAV of `ms` milliseconds of a tone.
std::vector<uint8_t> ToneWav(int ms);
std::vector<uint8_t> FileBytes(const std::string& path);

// Selects SDL's dummy video and audio drivers for the next start-up.
void UseDummyDrivers();

std::unique_ptr<SdlKit> StartOffscreenKit();

// Plugs SDL's virtual game controller in while `kit` runs and lets the kit
// see it: its joystick (null on failure), to unplug with SDL_JoystickClose
// and SDL_JoystickDetachVirtual(device).
SDL_Joystick* PlugVirtualController(SdlKit& kit, int& device);

// The back buffer pixel at (x, y) as 0xRRGGBB.
uint32_t PixelAt(SdlKit& kit, int x, int y);
// Number of back buffer pixels that are not black.
int LitPixels(SdlKit& kit);
// Number of back buffer pixels (0xRRGGBB) in `area` for which `test` holds.
int CountPixels(SdlKit& kit, SDL_Rect area, bool (*test)(uint32_t rgb));
