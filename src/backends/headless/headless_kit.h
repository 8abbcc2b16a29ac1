// The headless backend: no window, no audio device, a virtual clock that
// advances 1/60 s per presented frame, input injected per frame, and every
// draw and sound call recorded for tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/kit.h"

struct HeadlessInput {
  uint8_t keys[256] = {};
  uint32_t pad = 0;
  int padCount = 0;
};

struct DrawCall {
  enum Kind { IMAGE, RECT, TEXT } kind;
  float x, y;
  double scale, angle;
  int handle;
  int flip;
  int blendMode, blendParam;
  int r, g, b;  // brightness at the time of the call
  int x2, y2;
  uint32_t colour;
  int fill;
  int font;
  std::string text;  // Shift-JIS bytes as drawn
};

struct SoundCall {
  enum Kind { PLAY, STOP, VOLUME } kind;
  int handle;
  int mode;
  int value;
};

class HeadlessKit : public KitBackend {
 public:
  static constexpr uint64_t DEFAULT_SEED = 20061213;

  explicit HeadlessKit(uint64_t seed = DEFAULT_SEED);

  // Input seen by the next frames, until changed.
  HeadlessInput input;
  // Calls of the current frame; cleared by ClearScreen.
  std::vector<DrawCall> draws;
  std::vector<SoundCall> sounds;
  // Frames presented so far.
  int64_t presented = 0;
  bool recordCalls = true;

  // Convenience for tests.
  void SetKey(int code, bool down) { input.keys[code & 255] = down ? 1 : 0; }
  void ReleaseAll() {
    int pads = input.padCount;
    input = HeadlessInput{};
    input.padCount = pads;
  }

  // Path a handle was loaded from ("" for none).
  const std::string& ImagePath(int handle) const;
  const std::string& SoundPath(int handle) const;

  int Startup() override;
  int PumpMessages() override;
  int ClearScreen() override;
  void Present() override;
  void Shutdown() override;
  void RequestQuit() override { quit = true; }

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
  struct Sound {
    std::string path;
    bool playing = false;
    bool looping = false;
    int volume = 255;
  };
  bool quit = false;
  bool started = false;
  int blendMode = BLEND_NONE, blendParam = 255;
  int brightR = 255, brightG = 255, brightB = 255;
  std::vector<std::string> images{""};  // index = handle; 0 unused
  std::vector<Sound> soundTable{Sound{}};
  int fonts = 0;
};
