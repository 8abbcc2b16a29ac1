/*
 * Forwards the game's window, drawing, sound and input calls to the one active backend.
 * KitUseBackend has to come first, since most forwarders use the pointer without a test. On the
 * way this layer unifies path separators, drops draw and sound calls for handles of 0 or below,
 * and formats text. Random numbers are made here from a single seeded state, and the archive
 * settings go to the archive cache instead of the backend.
 */
#include "frame/kit.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "frame/archive_cache.h"

namespace {

// Null until KitUseBackend is called. Nothing here deletes the backend, so it must outlive the
// calls made through it.
KitBackend* activeBackend = nullptr;

// splitmix64: small, fast and the same on every machine.
uint64_t randomState = 0x9E3779B97F4A7C15ull;

// The state is a plain counter moved by a fixed step; the mixing touches only the copy in z. One
// 64-bit value therefore holds the whole generator.
uint64_t NextRandom() {
  uint64_t z = (randomState += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The game names one picture with a backslash ("./mydat\\pict/..."); the
// backends keep and print every path with '/', the separator of every system.
std::string WithSlashes(const char* path) {
  // A null path becomes an empty string. Replacing single bytes suits UTF-8, where a backslash
  // byte cannot be part of a longer character.
  std::string p(path ? path : "");
  for (char& c : p)
    if (c == '\\') c = '/';
  return p;
}

}  // namespace

void KitUseBackend(KitBackend* backend) { activeBackend = backend; }
KitBackend* KitActiveBackend() { return activeBackend; }

// Seeding with a value taken from KitRandomState continues the sequence from that point. RandomInt
// and StdRand share this state, so an added or removed call to either shifts the later results of
// both.
void KitSeedRandom(uint64_t seed) { randomState = seed; }
uint64_t KitRandomState() { return randomState; }

void KitSetAlwaysRun(int on) { activeBackend->SetAlwaysRun(on); }
void KitSetWindowTitle(const char* t) { activeBackend->SetWindowTitle(t); }
void KitSetWindowed(int on) { activeBackend->SetWindowed(on); }
void KitSetFullscreen(int on) { activeBackend->SetFullscreen(on); }
void KitSetFramePace(int percent) { activeBackend->SetFramePace(percent); }
void KitSetScreenMode(int w, int h, int bits, int hz) {
  activeBackend->SetScreenMode(w, h, bits, hz);
}
void KitSetWindowIcon(int id) { activeBackend->SetWindowIcon(id); }
void KitSetLogOutput(int on) { activeBackend->SetLogOutput(on); }
void KitSetWindowResizable(int r, int s) { activeBackend->SetWindowResizable(r, s); }
// Reports failure as -1 when no backend has been chosen.
int KitStartup() { return activeBackend ? activeBackend->Startup() : -1; }
int KitSetDrawTarget() { return activeBackend->SetDrawTarget(); }
void SetDrawFilter(int bilinear) { activeBackend->SetDrawFilter(bilinear); }
int KitPumpMessages() { return activeBackend->PumpMessages(); }
int KitClearScreen() { return activeBackend->ClearScreen(); }
void KitPresent() { activeBackend->Present(); }
void KitShutdown() { activeBackend->Shutdown(); }
void KitRequestQuit() { activeBackend->RequestQuit(); }
void KitFilesWritten() {
  // Without a backend this does nothing, so WriteGameFile can be used before one is chosen.
  if (activeBackend) activeBackend->FilesWritten();
}

int LoadImageSheet(const char* path, int cells, int columns, int rows, int cellW, int cellH,
                   int* handles) {
  // The converted path is a temporary that ends with this statement; a backend that needs it later
  // has to copy it.
  return activeBackend->LoadImageSheet(WithSlashes(path).c_str(), cells, columns, rows, cellW,
                                       cellH, handles);
}
void DecodeImageFirst(int handle) { activeBackend->DecodeImageFirst(handle); }
void KitFinishLoading() { activeBackend->FinishLoading(); }
void DrawImageRotated(float x, float y, double scale, double angle, int handle, int transparent,
                      int flip) {
  // Covers both the 0 of an unloaded table entry and the -1 of a failed load, so callers can draw
  // without checking.
  if (handle <= 0) return;
  activeBackend->DrawImageRotated(x, y, scale, angle, handle, transparent, flip);
}
void SetBlendMode(int mode, int param) { activeBackend->SetBlendMode(mode, param); }
void SetDrawBrightness(int r, int g, int b) { activeBackend->SetDrawBrightness(r, g, b); }
void DrawRect(int x1, int y1, int x2, int y2, uint32_t colour, int fill) {
  activeBackend->DrawRect(x1, y1, x2, y2, colour, fill);
}
uint32_t MakeColor(int r, int g, int b) {
  // Each part keeps its low 8 bits, so 256 wraps to 0 instead of stopping at 255. (255, 128, 0)
  // gives 0xFF8000.
  return (uint32_t(r & 255) << 16) | (uint32_t(g & 255) << 8) | uint32_t(b & 255);
}

void DrawText(int x, int y, uint32_t colour, const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  // Longer text is cut to fit the buffer, and the closing zero byte is still written.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  activeBackend->DrawString(x, y, text, colour, KIT_DEFAULT_FONT);
}
void DrawTextWithFont(int x, int y, uint32_t colour, int font, const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  activeBackend->DrawString(x, y, text, colour, font);
}
// The text is passed on unformatted, so a percent sign in it is drawn as it stands.
void DrawStringWithFont(int x, int y, const char* sjis, uint32_t colour, int font) {
  activeBackend->DrawString(x, y, sjis, colour, font);
}
int CreateFont(const char* face, int size, int thickness, int type, int edgeSize) {
  return activeBackend->CreateFont(face, size, thickness, type, edgeSize);
}

int LoadSound(const char* path, int playBuffers) {
  return activeBackend->LoadSound(WithSlashes(path).c_str(), playBuffers);
}
void PlaySound(int handle, int mode, int fromStart) {
  if (handle <= 0) return;
  activeBackend->PlaySound(handle, mode, fromStart);
}
int IsSoundPlaying(int handle) { return handle > 0 ? activeBackend->IsSoundPlaying(handle) : 0; }
void StopSound(int handle) {
  if (handle > 0) activeBackend->StopSound(handle);
}
void SetSoundVolume(int volume, int handle) {
  if (handle > 0) activeBackend->SetSoundVolume(volume, handle);
}

uint32_t ReadJoypad(int pad) { return activeBackend->ReadJoypad(pad); }
int CountJoypads() { return activeBackend->CountJoypads(); }
void ReadKeyboard(uint8_t keys[256]) { activeBackend->ReadKeyboard(keys); }

int64_t KitNowMs() { return activeBackend->NowMs(); }

int RandomInt(int n) {
  // Returns without drawing a number, so the random state does not move. Otherwise the upper 32
  // bits are scaled by n + 1: with n = 5, a draw of 0x80000000 times 6, shifted down by 32, gives
  // 3.
  if (n <= 0) return 0;
  // Lemire's multiply-shift: uniform enough for game use and branch-free.
  return int((NextRandom() >> 32) * uint64_t(uint32_t(n) + 1u) >> 32);
}

// Keeps the top 15 of the 64 bits.
int StdRand() { return int(NextRandom() >> 49); }

void KitSetArchiveExtension(const char* extension) { SetArchiveExtensionSetting(extension); }
void KitSetArchiveKey(const char* keyString) { SetArchiveKeySetting(keyString); }
