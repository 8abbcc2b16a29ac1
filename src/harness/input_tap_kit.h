// A kit backend that forwards everything to another one and keeps what the
// game read as input in the current frame, so any run can be recorded.
#pragma once

#include "frame/kit.h"
#include "harness/replay.h"

// Stands between the game and another backend and passes each call on with its arguments and
// result unchanged. The three input calls, ReadJoypad, CountJoypads and ReadKeyboard, also copy
// what they read into seen_. A recorder should take Seen() after the game has read its input for
// the frame. When the game skips a read, the earlier value stays, which matches what the game
// itself last knew.
class InputTapKit : public KitBackend {
 public:
  // The wrapped backend is held by reference and not owned, so it has to outlive this object.
  explicit InputTapKit(KitBackend& inner) : inner_(inner) {}

  // The input as last read by the game (kept across frames).
  const FrameInput& Seen() const { return seen_; }

  void SetAlwaysRun(int on) override { inner_.SetAlwaysRun(on); }
  void SetWindowTitle(const char* t) override { inner_.SetWindowTitle(t); }
  void SetWindowed(int on) override { inner_.SetWindowed(on); }
  void SetScreenMode(int w, int h, int bits, int hz) override {
    inner_.SetScreenMode(w, h, bits, hz);
  }
  void SetWindowIcon(int id) override { inner_.SetWindowIcon(id); }
  void SetLogOutput(int on) override { inner_.SetLogOutput(on); }
  void SetWindowResizable(int r, int s) override { inner_.SetWindowResizable(r, s); }

  int Startup() override { return inner_.Startup(); }
  int SetDrawTarget() override { return inner_.SetDrawTarget(); }
  void SetDrawFilter(int bilinear) override { inner_.SetDrawFilter(bilinear); }
  void SetFullscreen(int on) override { inner_.SetFullscreen(on); }
  void SetFramePace(int percent) override { inner_.SetFramePace(percent); }
  int PumpMessages() override { return inner_.PumpMessages(); }
  int ClearScreen() override { return inner_.ClearScreen(); }
  void Present() override { inner_.Present(); }
  void Shutdown() override { inner_.Shutdown(); }
  void RequestQuit() override { inner_.RequestQuit(); }

  int LoadImageSheet(const char* path, int cells, int columns, int rows, int cellW, int cellH,
                     int* handles) override {
    return inner_.LoadImageSheet(path, cells, columns, rows, cellW, cellH, handles);
  }
  void DecodeImageFirst(int handle) override { inner_.DecodeImageFirst(handle); }
  void FinishLoading() override { inner_.FinishLoading(); }
  void DrawImageRotated(float x, float y, double scale, double angle, int handle, int transparent,
                        int flip) override {
    inner_.DrawImageRotated(x, y, scale, angle, handle, transparent, flip);
  }
  void SetBlendMode(int mode, int param) override { inner_.SetBlendMode(mode, param); }
  void SetDrawBrightness(int r, int g, int b) override { inner_.SetDrawBrightness(r, g, b); }
  void DrawRect(int x1, int y1, int x2, int y2, uint32_t colour, int fill) override {
    inner_.DrawRect(x1, y1, x2, y2, colour, fill);
  }
  void DrawString(int x, int y, const char* sjis, uint32_t colour, int font) override {
    inner_.DrawString(x, y, sjis, colour, font);
  }
  int CreateFont(const char* face, int size, int thickness, int type, int edge) override {
    return inner_.CreateFont(face, size, thickness, type, edge);
  }

  int LoadSound(const char* path, int playBuffers) override {
    return inner_.LoadSound(path, playBuffers);
  }
  void PlaySound(int handle, int mode, int fromStart) override {
    inner_.PlaySound(handle, mode, fromStart);
  }
  int IsSoundPlaying(int handle) override { return inner_.IsSoundPlaying(handle); }
  void StopSound(int handle) override { inner_.StopSound(handle); }
  void SetSoundVolume(int volume, int handle) override { inner_.SetSoundVolume(volume, handle); }

  uint32_t ReadJoypad(int pad) override {
    const uint32_t bits = inner_.ReadJoypad(pad);
    // Only joypad 1 is kept, as seen_ has a single pad word; reads of other joypads are passed
    // through and leave no trace in a recording.
    if (pad == 1) {
      seen_.pad = bits;
      // The count is taken along with the bits, so the two belong together even in a frame where
      // the game does not ask for the count itself.
      seen_.padCount = inner_.CountJoypads();
    }
    return bits;
  }
  int CountJoypads() override { return seen_.padCount = inner_.CountJoypads(); }
  void ReadKeyboard(uint8_t keys[256]) override {
    inner_.ReadKeyboard(keys);
    // Runs after the inner backend has filled the array. Any nonzero key state is kept as 1, the
    // form the replay format stores, while the game's own array keeps the values as delivered.
    for (int i = 0; i < 256; ++i) seen_.keys[i] = keys[i] != 0 ? 1 : 0;
  }
  // The clock is passed through without being kept: seen_ takes in keys, joypad bits and the
  // joypad count, not time.
  int64_t NowMs() override { return inner_.NowMs(); }

 private:
  KitBackend& inner_;
  // Value-initialised, so Seen() can be called before the game has read any input.
  FrameInput seen_{};
};
