// The SDL kit's drawing, sound and input calls: each forwards to its part.
#include <cstring>

#include "backends/sdl/sdl_kit.h"

int SdlKit::LoadImageSheet(const char* path, int cells, int columns, int rows, int cellW, int cellH,
                           int* handles) {
  if (!started || EndAsked()) {
    // Refused before the file is looked at: each cell's handle is made invalid, so the caller
    // keeps no stale number. A null `handles` is skipped.
    for (int i = 0; handles && i < cells; ++i) handles[i] = KIT_INVALID_HANDLE;
    return -1;
  }
  return images.LoadSheet(path, cells, columns, rows, cellW, cellH, handles);
}

void SdlKit::DrawImageRotated(float x, float y, double scale, double angle, int handle, int,
                              int flip) {
  if (started && framesShown) images.Draw(x, y, scale, angle, handle, flip != 0);
}

// Blend mode and brightness pass even while frames are hidden: they are state, and the first frame
// shown again must draw with the latest values.
void SdlKit::SetBlendMode(int mode, int param) { canvas.SetBlend(mode, param); }
void SdlKit::SetDrawBrightness(int r, int g, int b) { canvas.SetBrightness(r, g, b); }

void SdlKit::DrawRect(int x1, int y1, int x2, int y2, uint32_t colour, int fill) {
  if (started && framesShown) canvas.DrawRect(x1, y1, x2, y2, colour, fill != 0);
}

void SdlKit::DrawString(int x, int y, const char* sjis, uint32_t colour, int font) {
  if (started && framesShown) text.Draw(x, y, sjis, colour, font);
}

int SdlKit::CreateFont(const char* face, int size, int thickness, int type, int edgeSize) {
  return text.CreateFont(face, size, thickness, type, edgeSize);
}

int SdlKit::LoadSound(const char* path, int playBuffers) {
  return EndAsked() ? KIT_INVALID_HANDLE : sound.Load(path, playBuffers);
}

bool SdlKit::EndAsked() {
  // SDL_QuitRequested pumps the events and peeks for a quit without removing it, so a window
  // closed between two loads is noticed before the next PumpMessages. `quit` then stays set until
  // Startup clears it.
  if (!quit && started && !options.offscreen && SDL_QuitRequested()) quit = true;
  return quit;
}
void SdlKit::PlaySound(int handle, int mode, int) { sound.Play(handle, mode); }
int SdlKit::IsSoundPlaying(int handle) { return sound.IsPlaying(handle); }
void SdlKit::StopSound(int handle) { sound.Stop(handle); }
void SdlKit::SetSoundVolume(int volume, int handle) { sound.SetVolume(volume, handle); }

uint32_t SdlKit::ReadJoypad(int pad) {
  // Off-screen, only pad 1 can report anything: with padCount 2, pad 2 still reads 0.
  if (options.offscreen) return pad == 1 && input.padCount > 0 ? input.pad : 0;
  return devices.ReadJoypad(pad);
}

int SdlKit::CountJoypads() { return options.offscreen ? input.padCount : devices.CountJoypads(); }

void SdlKit::ReadKeyboard(uint8_t keys[256]) {
  if (options.offscreen)
    std::memcpy(keys, input.keys, 256);
  else
    devices.ReadKeyboard(keys);
}
