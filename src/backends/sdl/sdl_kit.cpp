#include "backends/sdl/sdl_kit.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

// First cut: starts SDL and paces frames; drawing, sound and input follow.
SdlKit::SdlKit() = default;
SdlKit::~SdlKit() = default;

int SdlKit::Startup() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "cannot start the kit: %s\n", SDL_GetError());
    return -1;
  }
  KitSeedRandom(uint64_t(SDL_GetPerformanceCounter()));
  return 0;
}
int SdlKit::PumpMessages() {
  SDL_Event e;
  while (SDL_PollEvent(&e))
    if (e.type == SDL_QUIT) quit = true;
  return quit ? 1 : 0;
}
int SdlKit::ClearScreen() { return 0; }
void SdlKit::Present() { SDL_Delay(16); }
void SdlKit::Shutdown() { SDL_Quit(); }
void SdlKit::RequestQuit() { quit = true; }
int SdlKit::LoadImageSheet(const char*, int cells, int, int, int, int, int* handles) {
  for (int i = 0; i < cells; ++i) handles[i] = KIT_INVALID_HANDLE;
  return -1;
}
void SdlKit::DrawImageRotated(float, float, double, double, int, int, int) {}
void SdlKit::SetBlendMode(int, int) {}
void SdlKit::SetDrawBrightness(int, int, int) {}
void SdlKit::DrawRect(int, int, int, int, uint32_t, int) {}
void SdlKit::DrawString(int, int, const char*, uint32_t, int) {}
int SdlKit::CreateFont(const char*, int, int, int, int) { return KIT_INVALID_HANDLE; }
int SdlKit::LoadSound(const char*, int) { return KIT_INVALID_HANDLE; }
void SdlKit::PlaySound(int, int, int) {}
int SdlKit::IsSoundPlaying(int) { return 0; }
void SdlKit::StopSound(int) {}
void SdlKit::SetSoundVolume(int, int) {}
uint32_t SdlKit::ReadJoypad(int) { return 0; }
int SdlKit::CountJoypads() { return 0; }
void SdlKit::ReadKeyboard(uint8_t keys[256]) { std::memset(keys, 0, 256); }
int64_t SdlKit::NowMs() { return int64_t(SDL_GetTicks64()); }
