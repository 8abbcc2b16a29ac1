// The SDL2 backend: a real window (or an off-screen software surface), SDL
// rendering, SDL_ttf text, SDL_mixer sound, keyboard and game-controller input.
#pragma once

#include "frame/kit.h"

class SdlKit : public KitBackend {
 public:
  SdlKit();
  ~SdlKit() override;

  int Startup() override;
  int PumpMessages() override;
  int ClearScreen() override;
  void Present() override;
  void Shutdown() override;
  void RequestQuit() override;

  int LoadImageSheet(const char* path, int cells, int columns, int rows, int cellW, int cellH,
                     int* handles) override;
  void DrawImageRotated(float x, float y, double scale, double angle, int handle, int transparent,
                        int flip) override;
  void SetBlendMode(int mode, int param) override;
  void SetDrawBrightness(int r, int g, int b) override;
  void DrawRect(int x1, int y1, int x2, int y2, uint32_t colour, int fill) override;
  void DrawString(int x, int y, const char* sjis, uint32_t colour, int font) override;
  int CreateFont(const char* sjisFace, int size, int thickness, int type, int edgeSize) override;

  int LoadSound(const char* path, int playBuffers) override;
  void PlaySound(int handle, int mode, int fromStart) override;
  int IsSoundPlaying(int handle) override;
  void StopSound(int handle) override;
  void SetSoundVolume(int volume, int handle) override;

  uint32_t ReadJoypad(int pad) override;
  int CountJoypads() override;
  void ReadKeyboard(uint8_t keys[256]) override;
  int64_t NowMs() override;

 private:
  bool quit = false;
};
